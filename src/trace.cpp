// trace.cpp: the run that shows the chase (-t): the column numbering, the rows' components and
// the notation, the tableau as the decomposition left it, every application of a dependency that
// changed a cell with the rows that agreed and the tableau it left, the final tableau and why the
// verdict holds. It records the chase through step_hook and prints after it; the page is made
// from the same record and the same lines.
#include "tableau.h"

#include <algorithm>
#include <cctype>
#include <iostream>

std::string start_cells[ROWS][COLS];
std::vector<Step> steps;

const char NOTATION_LINE[] =
    "Jelek: a = kitüntetett jel (az attribútum a sor komponensében van), bN = az N. sor saját "
    "jele; oszloponként más-más érték.";

static std::string seen[ROWS][COLS]; // the cells as the last step left them
const size_t LINE = 79;              // the longest line of prose, in characters

std::string notation(const std::string &symbol)
{
    return symbol == "0" ? "a" : "b" + shown(symbol);
}

// width: the characters of UTF-8 text, every byte but the continuation bytes
static size_t width(const std::string &text)
{
    size_t n = 0;
    for (unsigned char ch : text)
        n += (ch & 0xC0) != 0x80;
    return n;
}

std::string wrap(const std::string &text)
{
    std::string out, line;
    for (size_t i = 0; i < text.size();) {
        size_t word = text.find_first_not_of(' ', i);
        word = word == std::string::npos ? text.size() : word;
        size_t end = std::min(text.find(' ', word), text.size());
        std::string blanks = text.substr(i, word - i), w = text.substr(word, end - word);
        // A word that would pass the end of the line begins the next one, four blanks in.
        if (!line.empty() && width(line) + width(blanks) + width(w) > LINE) {
            out += line + "\n";
            line = "    " + w;
        } else {
            line += blanks + w;
        }
        i = end;
    }
    return out + line;
}

// cell_text: the text of a cell of symbol, with a * after it when marked, into out
static void cell_text(const std::string &symbol, bool marked, std::string &out)
{
    // A row's own symbol is its number, which reads as it is: the common cells need no decoding.
    if (symbol.size() == 1 && symbol[0] == '0')
        out = "a";
    else if (symbol.size() <= 3 && std::all_of(symbol.begin(), symbol.end(), ::isdigit))
        out.assign(1, 'b').append(symbol);
    else
        out = notation(symbol);
    if (marked)
        out += '*';
}

/* The tableau as drawn: the texts of its cells, the names in row 0 and the row labels in column
   0, with their widths in characters. A tableau is drawn after every step, and a step changes few
   cells: so only the cells that change, and those that lose their mark, are drawn anew. */
static std::string drawn[ROWS][COLS];
static size_t drawn_width[ROWS][COLS];

// draw: gives cell (r, c) of the drawing the text of symbol, marked or not
static void draw(int r, int c, const std::string &symbol, bool marked)
{
    cell_text(symbol, marked, drawn[r][c]);
    drawn_width[r][c] = width(drawn[r][c]);
}

// draw_all: the drawing of the tableau of cells, no cell marked
static void draw_all(const std::string (*cells)[COLS])
{
    for (int r = 0; r < std::max(sorm, 1); r++) {
        for (int c = 0; c < std::max(oszlm, 1); c++) {
            if (c == 0)
                drawn[r][c] = r == 0 ? "" : "r" + std::to_string(r);
            else if (r == 0)
                drawn[r][c] = shown(tabla[0][c]);
            else
                cell_text(cells[r][c], false, drawn[r][c]);
            drawn_width[r][c] = width(drawn[r][c]);
        }
    }
}

// table: appends to text the drawing as lines of left-aligned columns two blanks apart
static void table(std::string &text)
{
    int rows = std::max(sorm, 1), columns = std::max(oszlm, 1);
    size_t most[COLS] = {}, bytes = 0;
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < columns; c++) {
            most[c] = std::max(most[c], drawn_width[r][c]);
            bytes += drawn[r][c].size();
        }
    }
    // At most a line's texts, the blanks that pad them to their widths, two blanks between
    // columns and the line feed.
    size_t line = 2 * (columns - 1) + 1;
    for (int c = 0; c + 1 < columns; c++)
        line += most[c];
    size_t at = text.size();
    text.resize(at + bytes + rows * line);
    char *p = &text[at];
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < columns; c++) {
            p = std::copy(drawn[r][c].begin(), drawn[r][c].end(), p);
            if (c + 1 < columns)
                p = std::fill_n(p, most[c] - drawn_width[r][c] + 2, ' ');
        }
        *p++ = '\n';
    }
    text.resize(p - text.data());
}

// names: the names of the columns of a list, up to its 0, joined by commas
static std::string names(const int *columns)
{
    std::string s;
    for (int i = 0; columns[i] != 0; i++)
        s += (i > 0 ? "," : "") + shown(tabla[0][columns[i]]);
    return s;
}

// row_list: the rows of a row set, "r3, r4, r5"
static std::string row_list(uint32_t rows)
{
    std::string s;
    for (; rows != 0; rows &= rows - 1)
        s += (s.empty() ? "r" : ", r") + std::to_string(__builtin_ctz(rows));
    return s;
}

std::string columns_line()
{
    std::string text = "Oszlopok:";
    for (int c = 1; c < oszlm; c++)
        text += (c > 1 ? ", " : " ") + std::to_string(c) + " = " + shown(tabla[0][c]);
    return oszlm <= 1 ? text + " nincsenek" : text;
}

std::string rows_line()
{
    std::string text = "Sorok:";
    for (int r = 1; r < sorm; r++)
        text += (r > 1 ? "; r" : " r") + std::to_string(r) + " = " + names(comp_cols[r]);
    return sorm <= 1 ? text + " nincsenek" : text;
}

std::string step_header(const Step &s)
{
    std::string text = std::to_string(s.pass) + ". kör, " + std::to_string(s.d + 1) +
                       ". függőség (" + names(left[s.d]) + "->" + names(right[s.d]) +
                       "), a bal oldalon egyező sorok: ";
    for (size_t g = 0; g < s.groups.size(); g++)
        text += (g > 0 ? "; " : "") + row_list(s.groups[g]);
    return text;
}

std::vector<std::string> change_lines(const Step &s)
{
    std::vector<std::string> lines;
    for (int i = 0; right[s.d][i] != 0; i++) {
        int c = right[s.d][i];
        // The pairs of old and new symbol, in the order of their first rows, with their rows.
        std::vector<std::pair<const Change *, uint32_t>> pairs;
        for (const Change &ch : s.changes) {
            if (ch.c != c)
                continue;
            auto same = std::find_if(pairs.begin(), pairs.end(), [&ch](const auto &p) {
                return p.first->was == ch.was && p.first->now == ch.now;
            });
            if (same == pairs.end())
                pairs.push_back({&ch, 1u << ch.r});
            else
                same->second |= 1u << ch.r;
        }
        if (pairs.empty())
            continue;
        std::string line = shown(tabla[0][c]) + ": ";
        for (size_t p = 0; p < pairs.size(); p++)
            line += (p > 0 ? ", " : "") + notation(pairs[p].first->was) + " -> " +
                    notation(pairs[p].first->now) + " (" + row_list(pairs[p].second) + ")";
        lines.push_back(line);
    }
    return lines;
}

// disagree: true when the rows of group do not all hold the same symbol, before the step, in
// some column of the right side of d
static bool disagree(uint32_t group, int d)
{
    int first = __builtin_ctz(group);
    for (int i = 0; right[d][i] != 0; i++)
        for (uint32_t rest = group; rest != 0; rest &= rest - 1)
            if (seen[__builtin_ctz(rest)][right[d][i]] != seen[first][right[d][i]])
                return true;
    return false;
}

// note_step: records the application of dependency d in pass: the groups that it equated and
// the cells where the tableau now differs from what the last step left
static void note_step(int pass, int d)
{
    Step s{pass, d, {}, {}};
    uint32_t groups[ROWS];
    int n = left_groups(d, groups);
    for (int g = 0; g < n; g++)
        if (disagree(groups[g], d))
            s.groups.push_back(groups[g]);
    for (int r = 1; r < sorm; r++) {
        for (int c = 1; c < oszlm; c++) {
            if (tabla[r][c] == seen[r][c])
                continue;
            s.changes.push_back({r, c, seen[r][c], tabla[r][c]});
            seen[r][c] = tabla[r][c];
        }
    }
    steps.push_back(s);
}

void watch_chase()
{
    for (int r = 0; r < ROWS; r++)
        for (int c = 0; c < COLS; c++)
            start_cells[r][c] = seen[r][c] = tabla[r][c];
    steps.clear();
    step_hook = note_step;
}

std::string final_header()
{
    // The chase ends with the first pass that changes nothing: the one after the last step.
    if (steps.empty())
        return "Végső tabló (1 kör):";
    return "Végső tabló (" + std::to_string(steps.back().pass + 1) +
           " kör; az utolsó már nem változtatott):";
}

// start_full: the first row that held only "0" in the tableau as read, or 0
static int start_full()
{
    for (int r = 1; r < sorm; r++)
        if (std::all_of(start_cells[r] + 1, start_cells[r] + oszlm,
                        [](const std::string &s) { return s == "0"; }))
            return r;
    return 0;
}

int proof_row()
{
    int r = start_full();
    return r > 0 ? r : full_row();
}

std::string proof(int verdict)
{
    if (verdict != 1)
        return "A végső tabló relációnak tekintve (minden jel egy-egy érték) teljesíti az összes "
               "függőséget, a komponensekre vett vetületeinek természetes összekapcsolása "
               "viszont tartalmazza a csupa „a” jelből álló sort, amely nincs a tablóban: ez "
               "ellenpélda.";
    // A component that holds every attribute needs no dependency: say so, rather than credit them.
    int r = proof_row();
    if (r == start_full())
        return "Az r" + std::to_string(r) +
               " sor már a kezdő tablóban csupa „a” jelből áll: a komponense tartalmazza az "
               "összes attribútumot, így a felbontás a függőségektől függetlenül veszteségmentes.";
    return "Az r" + std::to_string(r) +
           " sor csupa „a” jelből áll, ezért bármely, a függőségeket teljesítő relációban a "
           "komponensekre vett vetületek természetes összekapcsolásának minden sora benne van "
           "az eredeti relációban is.";
}

// set_names: the names of the columns of a set, in column order, joined by commas
static std::string set_names(Attrs set)
{
    std::string s;
    for (int c = 1; c < oszlm; c++)
        if (set >> c & 1)
            s += (s.empty() ? "" : ",") + shown(tabla[0][c]);
    return s;
}

std::string two_part_line()
{
    Attrs r1 = component(1), r2 = component(2), common = r1 & r2, reach = closure(common);
    std::string text = "Kétrészes teszt: ";
    if (common != 0)
        text += "a két komponens közös attribútumai " + set_names(common) + "; ezek lezártja ";
    else
        text += "a két komponensnek nincs közös attribútuma; az üres halmaz lezártja ";
    text += reach != 0 ? set_names(reach) : "az üres halmaz";
    Attrs rest[2] = {r1 & ~r2, r2 & ~r1};
    for (int k = 0; k < 2; k++) {
        std::string row = "r" + std::to_string(k + 1);
        if (rest[k] == 0)
            return text + ", és az " + row + " minden attribútuma a másik komponensben is " +
                   "megvan, tehát veszteségmentes.";
        if ((rest[k] & ~reach) == 0)
            return text + ", amely tartalmazza az " + row + " többi attribútumát (" +
                   set_names(rest[k]) + "), tehát veszteségmentes.";
    }
    return text + ", amely sem az r1 többi attribútumát (" + set_names(rest[0]) +
           "), sem az r2 többi attribútumát (" + set_names(rest[1]) +
           ") nem tartalmazza, tehát nem veszteségmentes.";
}

std::vector<std::string> preservation_lines()
{
    if (fd_count == 0)
        return {"Függőségőrzés: igen (nincs függőség)."};
    std::vector<std::string> lines = {"Függőségőrzés: nem"};
    for (int d = 0; d < fd_count; d++) {
        if (preserved(d))
            continue;
        Attrs reach = projected_closure(side_set(lhs_cols[d]));
        lines.push_back("Elvész: " + std::to_string(d + 1) + ". függőség (" + names(left[d]) +
                        "->" + names(right[d]) + "): " + names(left[d]) +
                        " lezártja a vetített függőségekkel " + set_names(reach) +
                        ", nincs benne: " + set_names(side_set(rhs_cols[d]) & ~reach) + ".");
    }
    if (lines.size() == 1)
        return {"Függőségőrzés: igen",
                "Minden függőség következik a komponensekre vetített függőségekből."};
    return lines;
}

void replay(std::string (*cells)[COLS], const Step &s, bool (*marked)[COLS])
{
    for (int r = 0; r < ROWS; r++)
        std::fill(marked[r], marked[r] + COLS, false);
    for (const Change &ch : s.changes) {
        cells[ch.r][ch.c] = ch.now;
        marked[ch.r][ch.c] = true;
    }
}

void print_trace(int verdict)
{
    std::string text = wrap(columns_line()) + "\n" + wrap(rows_line()) + "\n" +
                       wrap(NOTATION_LINE) + "\n\nKezdő tabló:\n";
    draw_all(start_cells);
    table(text);
    text += "\n";
    // Every step draws a tableau of about the same size: room for them all at once.
    text.reserve(text.size() * (steps.size() + 3));
    static std::string cells[ROWS][COLS];
    static bool marked[ROWS][COLS];
    for (int r = 0; r < ROWS; r++)
        std::copy(start_cells[r], start_cells[r] + COLS, cells[r]);
    const Step *last = nullptr;
    for (const Step &s : steps) {
        text += wrap(step_header(s)) + "\n";
        for (const std::string &line : change_lines(s))
            text += "    " + line + "\n";
        replay(cells, s, marked);
        for (const Change &ch : last != nullptr ? last->changes : std::vector<Change>())
            draw(ch.r, ch.c, cells[ch.r][ch.c], false); // its mark gone
        for (const Change &ch : s.changes)
            draw(ch.r, ch.c, ch.now, true);
        table(text);
        text += "\n";
        last = &s;
    }
    if (steps.empty())
        text += "Egyik függőség sem változtat a tablón.\n\n";
    text += final_header() + "\n";
    draw_all(tabla);
    table(text);
    text += "\n";
    text += std::string("Eredmény: ") + (verdict == 1 ? "" : "nem ") + "veszteségmentes\n" +
            wrap(proof(verdict)) + "\n\n";
    // Two components have a shorter test, by closures alone: a second proof of the verdict.
    if (sorm == 3)
        text += wrap(two_part_line()) + "\n\n";
    for (const std::string &line : preservation_lines())
        text += wrap(line) + "\n";
    text += "\n";
    put_text(std::cout, text);
}
