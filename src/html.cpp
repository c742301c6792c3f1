// html.cpp: the chase as one web page beside the output file (--html): the input, the numbering,
// every tableau as a table with the step's changed cells and agreeing rows marked, the verdict
// and its proof, and what -t prints after it. It is made from the record of the steps and the
// lines that the console trace prints, so that the two can't disagree. The page is one file with
// its style inside: no script and nothing fetched, so it opens offline and prints as it is.
#include "tableau.h"

#include <algorithm>
#include <iostream>
#include <sstream>

// The style: on screen the marks are colours with a bold border, so that they read in grey too;
// on paper black on white, each tableau kept on one page with its heading.
static const char STYLE[] =
    "body{font-family:sans-serif;max-width:60em;margin:1em auto;padding:0 1em;color:#000;"
    "background:#fff}\n"
    "pre{background:#f4f4f4;padding:.5em;border:1px solid #999}\n"
    "table.tableau{border-collapse:collapse;margin:.5em 0}\n"
    "table.tableau th,table.tableau td{border:1px solid #666;padding:.15em .6em;"
    "text-align:left}\n"
    "tr.agree{background:#dbe6ff}\n"
    "tr.agree th{border-left:4px solid #000}\n"
    "td.changed{background:#ffd966;border:3px solid #000;font-weight:bold}\n"
    "td.changed del{font-weight:normal;color:#555;margin-left:.4em}\n"
    "tr.full{background:#c6efce;font-weight:bold}\n"
    "tr.full th{border-left:4px double #000}\n"
    ".step{margin:1.2em 0}\n"
    "#verdict{font-size:1.2em;font-weight:bold}\n"
    "table.forms,table.synthesis{border-collapse:collapse;margin:.5em 0}\n"
    "table.forms td,table.synthesis th,table.synthesis td{border:1px solid #666;"
    "padding:.15em .6em;text-align:left}\n"
    "td.nf{font-weight:bold;white-space:nowrap}\n"
    "@media print{body{max-width:none;margin:0}pre{background:#fff}"
    "section,.step,table.tableau{break-inside:avoid}tr.agree,td.changed,tr.full{background:#fff}}"
    "\n";

// escaped: text with the characters that markup gives a meaning written as references
static std::string escaped(const std::string &text)
{
    std::string s;
    for (char ch : text) {
        switch (ch) {
        case '&':
            s += "&amp;";
            break;
        case '<':
            s += "&lt;";
            break;
        case '>':
            s += "&gt;";
            break;
        case '"':
            s += "&quot;";
            break;
        default:
            s += ch;
        }
    }
    return s;
}

// symbol_html: a symbol as the page writes it: a, or b with its row as a subscript
static std::string symbol_html(const std::string &symbol)
{
    return symbol == "0" ? "a" : "b<sub>" + escaped(shown(symbol)) + "</sub>";
}

// lines_html: prose lines as a paragraph each
static std::string lines_html(const std::vector<std::string> &lines, const char *cls = nullptr)
{
    std::string s;
    for (const std::string &line : lines)
        s += std::string("<p") + (cls ? std::string(" class=\"") + cls + "\"" : "") + ">" +
             escaped(line) + "</p>\n";
    return s;
}

// table_html: the tableau of cells as a table; where was is given, the cells that differ from
// it are marked changed with their old symbol; rows in agree are marked agree, row full full
static std::string table_html(const std::string (*cells)[COLS],
                              const std::string (*was)[COLS] = nullptr, uint32_t agree = 0,
                              int full = 0)
{
    std::string s = "<table class=\"tableau\">\n<tr><th></th>";
    for (int c = 1; c < oszlm; c++)
        s += "<th>" + escaped(shown(tabla[0][c])) + "</th>";
    s += "</tr>\n";
    for (int r = 1; r < sorm; r++) {
        const char *cls = r == full ? " class=\"full\"" : agree >> r & 1 ? " class=\"agree\"" : "";
        s += std::string("<tr") + cls + "><th>r" + std::to_string(r) + "</th>";
        for (int c = 1; c < oszlm; c++) {
            if (was && was[r][c] != cells[r][c])
                s += "<td class=\"changed\">" + symbol_html(cells[r][c]) + "<del>" +
                     symbol_html(was[r][c]) + "</del></td>";
            else
                s += "<td>" + symbol_html(cells[r][c]) + "</td>";
        }
        s += "</tr>\n";
    }
    return s + "</table>\n";
}

// exam_html: the keys, the forms, each also as its short name, and the suggestion, where due, also
// as a table of its components
static std::string exam_html(const Exam &e)
{
    std::vector<std::vector<std::string>> parts = exam_parts(e);
    std::string s = "<section id=\"exam\">\n<h2>Kulcsok és normálformák</h2>\n" +
                    lines_html(parts[0]) + lines_html({parts[1][0]}) + "<table class=\"forms\">\n";
    for (int r = 1; r < sorm; r++) {
        const Form &f = e.forms[r - 1];
        s += "<tr><td>" + escaped(parts[1][r]) + "</td><td class=\"nf\">" +
             (f.known ? form_name(f.nf) : "?") + "</td></tr>\n";
    }
    s += "</table>\n";
    for (size_t i = 0; parts.size() > 2 && i < parts[2].size(); i++) {
        s += lines_html({parts[2][i]});
        if (!e.suggested || parts[2][i].rfind("Javaslat", 0) != 0)
            continue;
        s += "<table class=\"synthesis\">\n";
        for (size_t k = 0; k < e.parts.size(); k++)
            s += "<tr><th>r" + std::to_string(k + 1) + "</th><td>" + escaped(set_text(e.parts[k])) +
                 "</td></tr>\n";
        s += "</table>\n";
    }
    return s + "</section>\n";
}

// The lines after the sections that the page shows at most: the rest are counted.
const int TAIL_LINES = 200;

// input_html: the input file's lines as the readers see them, decoded, control characters shown
// as the messages show them, nothing cut: the sections whole and the first lines after them
static std::string input_html()
{
    rewind_input(true);
    std::string text, one;
    int most = sorm + 1 + fd_count + TAIL_LINES;
    for (int n = 0; n < most && !input_ended() && input_line(one); n++)
        if (!(input_ended() && one.empty()))
            text += escaped(decoded(one, std::string::npos)) + "\n";
    // The rest only counted, a line without its line break too.
    long more = 0;
    bool open = false;
    const char *p;
    size_t n;
    while (!input_ended() && input_rest(p, n)) {
        more += static_cast<long>(std::count(p, p + n, '\n'));
        open = p[n - 1] != '\n';
    }
    more += open ? 1 : 0;
    if (more > 0)
        text += "… (további " + std::to_string(more) + " sor a fájlban)\n";
    return text;
}

// page: the whole page, in UTF-8
static std::string page(int verdict)
{
    std::string title = escaped("lossless: " + shown_path(inp_name));
    std::string s = "<!DOCTYPE html>\n<html lang=\"hu\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<title>" +
                    title + "</title>\n<style>\n" + STYLE + "</style>\n</head>\n<body>\n<h1>" +
                    title + "</h1>\n<section>\n<h2>A bemenet</h2>\n<pre class=\"input\">" +
                    input_html() + "</pre>\n</section>\n";
    s += lines_html({columns_line(), rows_line(), NOTATION_LINE});
    s += "<section>\n<h2>Kezdő tabló</h2>\n" + table_html(start_cells) + "</section>\n";
    static std::string cells[ROWS][COLS], before[ROWS][COLS];
    static bool marked[ROWS][COLS];
    for (int r = 0; r < ROWS; r++)
        std::copy(start_cells[r], start_cells[r] + COLS, cells[r]);
    if (steps.empty())
        s += "<p>Egyik függőség sem változtat a tablón.</p>\n";
    for (const Step &st : steps) {
        uint32_t agree = 0;
        for (uint32_t g : st.groups)
            agree |= g;
        for (int r = 0; r < ROWS; r++)
            std::copy(cells[r], cells[r] + COLS, before[r]);
        replay(cells, st, marked);
        s += "<section class=\"step\">\n<h3>" + escaped(step_header(st)) + "</h3>\n" +
             lines_html(change_lines(st), "change") + table_html(cells, before, agree) +
             "</section>\n";
    }
    s += "<section>\n<h2>" + escaped(final_header()) + "</h2>\n" +
         table_html(tabla, nullptr, 0, verdict == 1 ? proof_row() : 0) + "</section>\n";
    s += std::string("<p id=\"verdict\">Eredmény: ") + (verdict == 1 ? "" : "nem ") +
         "veszteségmentes</p>\n" + lines_html({proof(verdict)});
    if (sorm == 3)
        s += lines_html({two_part_line()});
    s += lines_html(preservation_lines());
    if (sorm > 1)
        s += exam_html(run_exam(verdict));
    return s + "</body>\n</html>\n";
}

// page_name: the output's name with .html for its last extension, or added to it where that
// would name the input or the output file
// taken: true when name is the input or the output file, by any name or link (on Windows in any
// letter case), or the output's own name
static bool taken(const std::filesystem::path &name)
{
    std::error_code ec;
    return name == out_name || std::filesystem::equivalent(name, inp_name, ec) ||
           std::filesystem::equivalent(name, out_name, ec);
}

std::filesystem::path page_name()
{
    std::filesystem::path name = out_name;
    name.replace_extension(".html");
    // The page must not take the place of the files it is about: .html is added to the output's
    // name, and again, until it names neither.
    if (taken(name))
        name = std::filesystem::path(out_name.native() + std::filesystem::path(".html").native());
    while (taken(name))
        name += ".html";
    return name;
}

bool write_page(int verdict, const std::filesystem::path &name)
{
    std::ofstream out;
    Whole whole;
    if (!open_whole(name, out, std::ios::out, whole)) {
        hiba(name, 0, "nem nyitható meg írásra");
        return false;
    }
    out << page(verdict);
    return close_whole(name, out, whole);
}

void show_page(const std::filesystem::path &name)
{
    put_text(std::cout, "A lépések weblapja: " + shown_path(name) + "\n");
}
