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
    "pre{background:#f4f4f4;padding:.5em;border:1px solid #999;white-space:pre-wrap;"
    "overflow-wrap:anywhere}\n"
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
    "p[id^=verdict]{font-size:1.2em;font-weight:bold}\n"
    "section.answers>h2{font-size:1.6em;border-top:2px solid #000;padding-top:.3em}\n"
    "#summary{border:2px solid #000;padding:0 1em;margin:1em 0}\n"
    "#summary p{margin:.3em 0}\n"
    "#summary p:first-child{font-weight:bold}\n"
    "table.forms,table.synthesis,table.bcnf{border-collapse:collapse;margin:.5em 0}\n"
    "table.forms td,table.synthesis th,table.synthesis td,table.bcnf th,table.bcnf td{"
    "border:1px solid #666;padding:.15em .6em;text-align:left}\n"
    "td.nf{font-weight:bold;white-space:nowrap}\n"
    "table.forms td,table.synthesis td,table.bcnf td{overflow-wrap:anywhere}\n"
    "table.tableau.cont{margin-top:-.2em}\n"
    "section.exercise{border-top:1px solid #666;margin:1em 0}\n"
    "ol.questions li{margin:.2em 0 1.5em}\n"
    "@page{size:A4 portrait;margin:15mm}\n"
    "@media print{body{max-width:none;margin:0;padding:0}pre{background:#fff}"
    "section,.step,table.tableau{break-inside:avoid}tr.agree,td.changed,tr.full{background:#fff}"
    "section.answers{break-inside:auto}section.answers+section.answers{break-before:page}}"
    "\n";

// escape_into: appends to s text with the characters that markup gives a meaning written as
// references
static void escape_into(std::string &s, const std::string &text)
{
    size_t from = 0;
    for (size_t at = 0; at < text.size(); at++) {
        const char *ref = text[at] == '&'   ? "&amp;"
                          : text[at] == '<' ? "&lt;"
                          : text[at] == '>' ? "&gt;"
                          : text[at] == '"' ? "&quot;"
                                            : nullptr;
        if (ref != nullptr) {
            s.append(text, from, at - from).append(ref);
            from = at + 1;
        }
    }
    s.append(text, from, std::string::npos);
}

// escaped: text with the characters that markup gives a meaning written as references
static std::string escaped(const std::string &text)
{
    std::string s;
    escape_into(s, text);
    return s;
}

// symbol_html: a symbol as the page writes it: a, or b with its row as a subscript
static std::string symbol_html(const std::string &symbol)
{
    return symbol == "0" ? "a" : "b<sub>" + escaped(shown(symbol)) + "</sub>";
}

// cell_html: appends to s the cell of symbol as the page writes it; a row's number, what nearly
// every cell holds, needs neither decoding nor escaping
static void cell_html(std::string &s, const std::string &symbol)
{
    if (symbol.size() == 1 && symbol[0] == '0')
        s += 'a';
    else if (symbol.size() <= 3 && std::all_of(symbol.begin(), symbol.end(),
                                               [](char ch) { return ch >= '0' && ch <= '9'; }))
        s.append("b<sub>").append(symbol).append("</sub>");
    else
        s += symbol_html(symbol);
}

// symbol_text: a symbol as plain text with its row as subscript digits (b₂), for prose that the
// page escapes whole
static std::string symbol_text(const std::string &symbol)
{
    static const char *const SUBSCRIPTS[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    if (symbol == "0")
        return "a";
    std::string s = "b";
    for (char ch : symbol)
        s += ch >= '0' && ch <= '9' ? SUBSCRIPTS[ch - '0'] : shown(std::string(1, ch));
    return s;
}

// lines_html: prose lines as a paragraph each
static std::string lines_html(const std::vector<std::string> &lines, const char *cls = nullptr)
{
    std::string s;
    for (const std::string &line : lines) {
        s.append("<p");
        if (cls)
            s.append(" class=\"").append(cls).append("\"");
        s.append(">");
        escape_into(s, line);
        s.append("</p>\n");
    }
    return s;
}

/* A tableau fits the width of a printed page (A4 upright, 180 mm between the margins, about 42
   em of the page's letters). Where its columns headed by their names would be too wide for the
   console, they are headed by their numbers, the names in each header's title and in the line of
   the columns. Where it is wider still, its columns come in parts, one under the other, each as
   wide as the page takes and with the row labels again. Widths are reckoned from the characters of
   the widest texts: a header, or a changed cell with its old symbol beside it. */
const double PAGE_EMS = 38;   // the width a part may take, in the page's em
const double CHAR_EMS = 0.6;  // a character's width, in em
const double CELL_EMS = 1.3;  // a cell's padding and borders, in em
const double SUB_CHARS = 0.8; // a digit of a subscript, in characters

static bool numbered = false;       // the page's tableaux are headed by the column numbers
static std::vector<int> parts_from; // the first column of each part, and oszlm after the last
static std::vector<std::string> part_heads; // the opening and the header row of each part

// header_text: the header of column c, as the page's tableaux show it
static std::string header_text(int c)
{
    return numbered ? std::to_string(c) : shown(tabla[0][c]);
}

// split_columns: the parts of the page's tableaux, as wide as the page takes each
static void split_columns()
{
    numbered = numbered_columns();
    parts_from = {1};
    // A cell is b and a row's number, or in a column that a drawn step changes, two of them
    // and the space between.
    std::string last = std::to_string(std::max(sorm - 1, 1));
    double cell = 1 + SUB_CHARS * last.size(), changed = 2 * cell + 1;
    // The columns that each drawn step changes: a part is as wide as its columns' widest cells
    // and, of the tableaux the steps draw, the one whose changed cells widen it most.
    std::vector<Attrs> stepped;
    for (size_t k = 0; k < steps.size() && k < DRAWN_STEPS; k++) {
        stepped.push_back(0);
        for (const Change &ch : steps[k].changes)
            stepped.back() |= Attrs(1) << ch.c;
    }
    std::vector<double> widened(stepped.size(), 0); // by each step, in the part at hand
    double label = width("r" + last) * CHAR_EMS + CELL_EMS;
    double ems = label;
    for (int c = 1; c < oszlm; c++) {
        double header = width(header_text(c));
        double column = std::max(header, cell) * CHAR_EMS + CELL_EMS;
        double wider = (std::max(header, changed) - std::max(header, cell)) * CHAR_EMS;
        // The part's widening by its widest step, column c in it.
        double most = 0;
        for (size_t k = 0; k < stepped.size(); k++)
            most = std::max(most, widened[k] + (stepped[k] >> c & 1 ? wider : 0));
        if (ems + column + most > PAGE_EMS && c > parts_from.back()) {
            parts_from.push_back(c);
            ems = label;
            std::fill(widened.begin(), widened.end(), 0);
        }
        ems += column;
        for (size_t k = 0; k < stepped.size(); k++)
            widened[k] += stepped[k] >> c & 1 ? wider : 0;
    }
    parts_from.push_back(std::max(oszlm, 1));
    // Every tableau has the same headers: they are written once.
    part_heads.clear();
    for (size_t p = 0; p + 1 < parts_from.size(); p++) {
        // A part after the first goes on with the same tableau.
        std::string s =
            std::string("<table class=\"tableau") + (p > 0 ? " cont" : "") + "\">\n<tr><th></th>";
        for (int c = parts_from[p]; c < parts_from[p + 1]; c++) {
            std::string name = escaped(shown(tabla[0][c]));
            s += numbered ? "<th title=\"" + name + "\">" + std::to_string(c) + "</th>"
                          : "<th>" + name + "</th>";
        }
        part_heads.push_back(s + "</tr>\n");
    }
}

// The cells of each row of each part as the page's last tableau wrote them, without marks, ""
// where not known: a step changes a few rows, and the rest of its tableau is written as the one
// before it was. Filled from the start tableau, used by the steps' tableaux that follow it.
static std::vector<std::string> kept_rows;

// row_cells: appends to s the cells of row r in the columns from … to, those that differ from was
// (where given) marked changed with their old symbol
static void row_cells(std::string &s, const std::string (*cells)[COLS],
                      const std::string (*was)[COLS], int r, int from, int to)
{
    for (int c = from; c < to; c++) {
        if (was && was[r][c] != cells[r][c]) {
            s += "<td class=\"changed\">";
            cell_html(s, cells[r][c]);
            s += "<del>";
            cell_html(s, was[r][c]);
            s += "</del></td>";
        } else {
            s += "<td>";
            cell_html(s, cells[r][c]);
            s += "</td>";
        }
    }
}

// table_html: writes onto out the tableau of cells as a table, or as tables of its parts; where
// was is given, the cells that differ from it are marked changed with their old symbol; rows in
// agree are marked agree, row full full. Where kept is set, the rows are those of the tableau that
// the last call with kept set wrote, or of none (was not given): what did not change is taken as
// it was written
static void table_html(std::ostream &out, const std::string (*cells)[COLS],
                       const std::string (*was)[COLS] = nullptr, uint32_t agree = 0, int full = 0,
                       bool kept = false)
{
    if (kept && was == nullptr)
        kept_rows.assign(parts_from.size() * ROWS, "");
    // Made in one string whose room stays from one tableau to the next.
    static std::string s;
    s.clear();
    for (size_t p = 0; p + 1 < parts_from.size(); p++) {
        s += part_heads[p];
        int from = parts_from[p], to = parts_from[p + 1];
        for (int r = 1; r < sorm; r++) {
            const char *cls = r == full        ? " class=\"full\""
                              : agree >> r & 1 ? " class=\"agree\""
                                               : "";
            s.append("<tr").append(cls).append("><th>r").append(std::to_string(r)).append("</th>");
            bool changed = was && !std::equal(cells[r] + from, cells[r] + to, was[r] + from);
            std::string *row = kept ? &kept_rows[p * ROWS + r] : nullptr;
            if (row && !changed) {
                if (row->empty())
                    row_cells(*row, cells, nullptr, r, from, to);
                s += *row;
            } else {
                row_cells(s, cells, was, r, from, to);
                if (row)
                    row->clear();
            }
            s += "</tr>\n";
        }
        s += "</table>\n";
    }
    out << s;
}

// parts_table: the components of a decomposition as a table of class cls, by number
static std::string parts_table(const char *cls, const std::vector<Attrs> &parts)
{
    std::string s = std::string("<table class=\"") + cls + "\">\n";
    for (size_t k = 0; k < parts.size(); k++)
        s += "<tr><th>(" + std::to_string(k + 1) + ")</th><td>" + escaped(set_text(parts[k])) +
             "</td></tr>\n";
    return s + "</table>\n";
}

// exam_html: the keys, the forms, each also as its short name, the cover, the suggestion where
// due, and the BCNF decomposition; the suggestion and the decomposition's result also as tables
// of their components. The section's id ends in suffix.
static std::string exam_html(const Exam &e, const std::string &suffix)
{
    std::vector<std::vector<std::string>> parts = exam_parts(e);
    std::string s = "<section id=\"exam" + suffix + "\">\n<h2>Kulcsok és normálformák</h2>\n" +
                    lines_html(parts[0]) + lines_html({parts[1][0]}) + "<table class=\"forms\">\n";
    for (int r = 1; r < sorm; r++) {
        const Form &f = e.forms[r - 1];
        s += "<tr><td>" + escaped(parts[1][r]) + "</td><td class=\"nf\">" +
             (f.known ? form_name(f.nf) : "?") + "</td></tr>\n";
    }
    s += "</table>\n";
    for (const std::string &line : parts[2]) {
        s += lines_html({line});
        if (e.suggested && line.rfind("Javaslat", 0) == 0)
            s += parts_table("synthesis", e.parts);
    }
    for (const std::string &line : parts[3]) {
        s += lines_html({line});
        if (line.rfind("BCNF-eredmény", 0) == 0)
            s += parts_table("bcnf", e.bcnf_parts);
    }
    return s + "</section>\n";
}

// summary_html: the answers first, one line each: the verdict, preservation and, where there are
// components, the form of each
static std::string summary_html(int verdict)
{
    std::vector<std::string> lines = {verdict_line(verdict),
                                      std::string("Függőségőrzés: ") +
                                          (run_exam(verdict).kept ? "igen" : "nem")};
    for (int r = 1; r < sorm; r++) {
        const Form &f = run_exam(verdict).forms[r - 1];
        lines.push_back(component_text(r) + ": " + (f.known ? form_name(f.nf) : "nem vizsgálható"));
    }
    return "<div id=\"summary\">\n" + lines_html(lines) + "</div>\n";
}

// The lines after the sections that the page shows at most, and their bytes: the rest are
// counted.
const int TAIL_LINES = 200;
const size_t TAIL_BYTES = 64 << 10;

// whole_characters: a line cut at a byte without the UTF-8 character that the cut split, where
// the text is UTF-8
static void whole_characters(std::string &line)
{
    if (!input_utf16 && !utf8_input())
        return;
    size_t i = line.size();
    while (i > 0 && (static_cast<unsigned char>(line[i - 1]) & 0xC0) == 0x80)
        i--;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(line.data());
    if (i > 0 && p[i - 1] >= 0xC0 && utf8_length(p + i - 1, p + line.size()) == 0)
        line.resize(i - 1);
}

// input_html: the input file's lines as the readers see them, decoded, control characters shown
// as the messages show them: the sections whole and the first lines after them, as many as
// TAIL_LINES and TAIL_BYTES allow, a line that they cut ending in …
static std::string input_html()
{
    rewind_input(true);
    std::string text, one;
    int sections = sorm + 1 + fd_count;
    size_t room = TAIL_BYTES;
    for (int n = 0; n < sections + TAIL_LINES && room > 0 && !input_ended(); n++) {
        bool cut = false;
        if (!input_line(one, n < sections ? std::string::npos : room, &cut))
            break;
        room -= n < sections ? 0 : one.size();
        if (cut)
            whole_characters(one);
        if (!(input_ended() && one.empty()))
            text += escaped(decoded(one, std::string::npos)) + (cut ? "…" : "") + "\n";
    }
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

std::string page_head(const std::string &title)
{
    std::string shown = escaped(title);
    return "<!DOCTYPE html>\n<html lang=\"hu\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
           shown + "</title>\n<style>\n" + STYLE + "</style>\n</head>\n<body>\n<h1>" + shown +
           "</h1>\n";
}

std::string html_text(const std::string &text)
{
    return escaped(text);
}

void answers_html(std::ostream &out, int verdict, const Exam &e, const std::string &suffix)
{
    split_columns();
    out << "<section>\n<h2>" + escaped(final_header()) + "</h2>\n";
    table_html(out, tabla, nullptr, 0, verdict == 1 ? proof_row() : 0);
    out << "</section>\n";
    out << "<p id=\"verdict" + suffix + "\">" + verdict_line(verdict) + "</p>\n" +
               lines_html({proof(verdict)});
    if (sorm == 3)
        out << lines_html({two_part_line()});
    out << lines_html(preservation_lines());
    if (sorm > 1)
        out << exam_html(e, suffix);
}

// page: the whole page, in UTF-8, onto out as it is made: a long chase makes megabytes
static void page(std::ostream &out, int verdict)
{
    split_columns();
    std::string s = page_head("lossless: " + shown_path(inp_name)) + summary_html(verdict) +
                    "<section>\n<h2>A bemenet</h2>\n<pre class=\"input\">" + input_html() +
                    "</pre>\n</section>\n";
    out << s;
    out << lines_html({columns_line(), rows_line(), NOTATION_LINE});
    out << "<section>\n<h2>Kezdő tabló</h2>\n";
    table_html(out, start_cells, nullptr, 0, 0, true);
    out << "</section>\n";
    static std::string cells[ROWS][COLS], before[ROWS][COLS];
    static bool marked[ROWS][COLS];
    for (int r = 0; r < ROWS; r++) {
        std::copy(start_cells[r], start_cells[r] + COLS, cells[r]);
        std::copy(start_cells[r], start_cells[r] + COLS, before[r]);
    }
    if (steps.empty())
        out << "<p>Egyik függőség sem változtat a tablón.</p>\n";
    for (size_t k = 0; k < steps.size(); k++) {
        const Step &st = steps[k];
        if (k == DRAWN_STEPS)
            out << lines_html({UNDRAWN_LINE});
        out << "<section class=\"step\">\n<h3>" + escaped(step_header(st)) + "</h3>\n" +
                   lines_html(change_lines(st, symbol_text), "change");
        // After the first steps, only what changed, as on the console.
        if (k < DRAWN_STEPS) {
            uint32_t agree = 0;
            for (uint32_t g : st.groups)
                agree |= g;
            // The tableau before this step: the one before the last, with the last step's changes.
            if (k > 0)
                for (const Change &ch : steps[k - 1].changes)
                    before[ch.r][ch.c] = ch.now;
            replay(cells, st, marked);
            table_html(out, cells, before, agree, 0, true);
        }
        out << "</section>\n";
    }
    answers_html(out, verdict, run_exam(verdict), "");
    out << "</body>\n</html>\n";
}

// from_root: name as it is found from the root, what exists of it resolved; empty where it can't
// be named so. (A name relative to here of which nothing exists stays as written otherwise, and
// would not meet the same file named through a link.)
static std::filesystem::path from_root(const std::filesystem::path &name)
{
    std::error_code ec;
    std::filesystem::path whole = std::filesystem::absolute(name, ec);
    if (!ec)
        whole = std::filesystem::weakly_canonical(whole, ec);
    return ec ? std::filesystem::path() : whole;
}

// taken: true when name is the input or the output file, by any name or link (on Windows in any
// letter case), or the output's own name
static bool taken(const std::filesystem::path &name)
{
    // A link is judged by the file it writes, whether that exists yet or not.
    std::filesystem::path page = written_file(name), a = from_root(page);
    std::error_code ec;
    return name == out_name || (!a.empty() && a == from_root(written_file(out_name))) ||
           std::filesystem::equivalent(page, inp_name, ec) ||
           std::filesystem::equivalent(page, out_name, ec);
}

// page_name: the output's name with .html for its last extension, or added to it where that
// would name the input or the output file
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
    // Kept past the call: the new file waits to be renamed with the output's.
    static Whole whole;
    if (!open_whole(name, std::ios::out, whole)) {
        hiba(name, 0, whole.why);
        return false;
    }
    page(whole.out, verdict);
    return close_whole(name, whole);
}

void show_page(const std::filesystem::path &name)
{
    std::error_code ec;
    put_text(std::cout,
             "A lépések weblapja: " + shown_path(std::filesystem::absolute(name, ec)) + "\n");
}
