// trace.cpp: the run that shows the chase (-t): the column numbering, the rows' components and
// the notation, the tableau as the decomposition left it, every application of a dependency that
// changed a cell with the rows that agreed and the tableau it left, the final tableau and why the
// verdict holds. It has the chase record its steps and prints after it; the page is made
// from the same record and the same lines.
#include "tableau.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string_view>

std::string start_cells[ROWS][COLS];

const char UNDRAWN_LINE[] = "(A további lépéseknél csak a változások; a végső tabló alább.)";

const char NOTATION_LINE[] =
    "Jelek: a = kitüntetett jel (az attribútum a sor komponensében van), bN = az N. sor saját "
    "jele; oszloponként más-más érték.";

const size_t LINE = 79;           // the longest line of prose, in characters
const size_t OUT_BLOCK = 1 << 16; // the trace goes out in pieces of about this many bytes

std::string notation(const std::string &symbol)
{
    return symbol == "0" ? "a" : "b" + shown(symbol);
}

size_t width(std::string_view text)
{
    size_t n = 0;
    for (unsigned char ch : text)
        n += (ch & 0xC0) != 0x80;
    return n;
}

// listing: the line lists entries ("1 = A, 2 = B", "r1 = A,B; r2 = B,C"), which it breaks only
// between two of them
static bool listing(const std::string &line)
{
    for (const char *label :
         {"Oszlopok:", "Sorok:", "Jelek:", "Minimális fedés:", "Javaslat ", "BCNF-eredmény:"})
        if (line.rfind(label, 0) == 0)
            return true;
    return false;
}

// break_after: where the text's next place to break a line is, from at: a blank, or in a listing
// a blank after a comma or a semicolon; the end of the text where there is none
static size_t break_after(const std::string &text, size_t at, bool entries)
{
    size_t end = text.find(' ', at);
    while (entries && end != std::string::npos && end > 0 && text[end - 1] != ',' &&
           text[end - 1] != ';')
        end = text.find(' ', end + 1);
    return std::min(end, text.size());
}

std::string wrap(const std::string &text)
{
    bool entries = listing(text);
    std::string out;
    size_t line_width = 0; // of the line at the end of out
    for (size_t i = 0; i < text.size();) {
        size_t word = text.find_first_not_of(' ', i);
        word = word == std::string::npos ? text.size() : word;
        size_t end = break_after(text, word, entries);
        size_t w = width(std::string_view(text).substr(word, end - word));
        // A word that would pass the end of the line begins the next one, four blanks in.
        if (line_width > 0 && line_width + (word - i) + w > LINE) {
            out += "\n    ";
            line_width = 4 + w;
        } else {
            out.append(text, i, word - i);
            line_width += (word - i) + w;
        }
        out.append(text, word, end - word);
        i = end;
    }
    return out;
}

// cell_text: the text of a cell of symbol, with a * after it when marked, into out
static void cell_text(const std::string &symbol, bool marked, std::string &out)
{
    // A row's own symbol is its number, which reads as it is: the common cells need no decoding.
    if (symbol.size() == 1 && symbol[0] == '0')
        out = "a";
    else if (symbol.size() <= 3 && std::all_of(symbol.begin(), symbol.end(),
                                               [](char ch) { return ch >= '0' && ch <= '9'; }))
        out.assign(1, 'b').append(symbol);
    else
        out = notation(symbol);
    if (marked)
        out += '*';
}

/* The tableau as drawn: the texts of its cells, the names in row 0 and the row labels in column
   0, with their widths in characters, and each row's line as last written. A tableau is drawn
   after every step, and a step changes few cells: so only the cells that change, and those that
   lose their mark, are drawn anew, the widths taken anew only in their columns, and each line
   written anew only from the first column where a cell or a width changed. The texts of eight bytes
   or less, nearly all of them, are kept again where they can be put down eight bytes at once. */
static std::string drawn[ROWS][COLS];
static size_t drawn_width[ROWS][COLS];
static std::string row_line[ROWS];     // row r's line, its line feed included, in its first bytes
static size_t row_bytes[ROWS];         // how many
static size_t cell_at[ROWS][COLS];     // where in it each cell's text begins
static int row_stale[ROWS];            // the first column it is to be written anew from
static size_t most_width[COLS];        // the width of each column
static size_t most_bytes[COLS];        // the most bytes of a text in it
static bool column_stale[COLS];        // a cell of column c was drawn since its width was taken
const unsigned char LONG = 0xFF;       // a short_bytes for a text of more than eight bytes
static char short_text[ROWS][COLS][8]; // the text, padded with zeros
static unsigned char short_bytes[ROWS][COLS]; // its bytes, or LONG

// set_cell: gives cell (r, c) of the drawing text
static void set_cell(int r, int c, const std::string &text)
{
    drawn[r][c] = text;
    drawn_width[r][c] = width(text);
    short_bytes[r][c] = text.size() <= 8 ? static_cast<unsigned char>(text.size()) : LONG;
    if (text.size() <= 8)
        std::copy(text.begin(), text.end(), short_text[r][c]);
    row_stale[r] = std::min(row_stale[r], c);
    column_stale[c] = true;
}

// draw: gives cell (r, c) of the drawing the text of symbol, marked or not
static void draw(int r, int c, const std::string &symbol, bool marked)
{
    static std::string text;
    cell_text(symbol, marked, text);
    set_cell(r, c, text);
}

bool numbered_columns()
{
    // The widest tableau the run could draw: the last row's label, then each column two blanks
    // from the one before, as wide as its header or its widest cell (b, a row's number, the
    // mark); headed by the names, and headed by the numbers, which are worth it only where they
    // are narrower.
    size_t cell = 1 + std::to_string(std::max(sorm - 1, 1)).size() + 1;
    size_t named = width("r" + std::to_string(std::max(sorm - 1, 1))), numbered = named;
    for (int c = 1; c < oszlm; c++) {
        named += 2 + std::max(width(shown(tabla[0][c])), cell);
        numbered += 2 + std::max(std::to_string(c).size(), cell);
    }
    return named > LINE && numbered < named;
}

static bool numbered = false; // the run's tableaux have the column numbers as their headers

// draw_all: the drawing of the tableau of cells, no cell marked
static void draw_all(const std::string (*cells)[COLS])
{
    for (int r = 0; r < std::max(sorm, 1); r++) {
        for (int c = 0; c < std::max(oszlm, 1); c++) {
            if (c == 0)
                set_cell(r, c, r == 0 ? "" : "r" + std::to_string(r));
            else if (r == 0)
                set_cell(r, c, numbered ? std::to_string(c) : shown(tabla[0][c]));
            else
                draw(r, c, cells[r][c], false);
        }
    }
}

// write_row: writes row r's line anew from column from on, into at least room bytes
static void write_row(int r, int from, int columns, size_t room)
{
    static const char BLANKS[] = "        "; // eight, put down at once
    std::string &line = row_line[r];
    if (line.size() < room)
        line.resize(room);
    char *p = &line[from > 0 ? cell_at[r][from] : 0];
    for (int c = from; c < columns; c++) {
        cell_at[r][c] = p - line.data();
        if (short_bytes[r][c] != LONG) {
            std::memcpy(p, short_text[r][c], 8);
            p += short_bytes[r][c];
        } else {
            p = std::copy(drawn[r][c].begin(), drawn[r][c].end(), p);
        }
        if (c + 1 == columns)
            break;
        size_t blanks = most_width[c] - drawn_width[r][c] + 2;
        for (; blanks > 8; blanks -= 8, p += 8)
            std::memcpy(p, BLANKS, 8);
        std::memcpy(p, BLANKS, 8);
        p += blanks;
    }
    *p++ = '\n';
    row_bytes[r] = p - line.data();
    row_stale[r] = COLS;
}

// table: appends to text the drawing as lines of left-aligned columns two blanks apart
static void table(std::string &text)
{
    int rows = std::max(sorm, 1), columns = std::max(oszlm, 1);
    int resized = COLS; // the first column whose width changed
    for (int c = 0; c < columns; c++) {
        if (!column_stale[c])
            continue;
        size_t width = 0, bytes = 0;
        for (int r = 0; r < rows; r++) {
            width = std::max(width, drawn_width[r][c]);
            bytes = std::max(bytes, drawn[r][c].size());
        }
        if (width != most_width[c])
            resized = std::min(resized, c);
        most_width[c] = width;
        most_bytes[c] = bytes;
        column_stale[c] = false;
    }
    // A line holds at most its texts, the blanks that pad them to their widths, two blanks
    // between columns and the line feed; eight bytes more take what is put down past its end.
    size_t room = 2 * columns + 8;
    for (int c = 0; c < columns; c++)
        room += most_bytes[c] + most_width[c];
    for (int r = 0; r < rows; r++) {
        // The line's start, up to the first column that changed in it or in its width, stays.
        int from = std::min(row_stale[r], resized);
        if (from < columns)
            write_row(r, from, columns, room);
        text.append(row_line[r], 0, row_bytes[r]);
    }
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
        s.append(s.empty() ? "r" : ", r").append(std::to_string(__builtin_ctz(rows)));
    return s;
}

std::string columns_line()
{
    std::string text = "Oszlopok:";
    for (int c = 1; c < oszlm; c++)
        text += (c > 1 ? ", " : " ") + std::to_string(c) + " = " + shown(tabla[0][c]);
    return oszlm <= 1 ? text + " nincsenek" : text;
}

std::string component_text(int r)
{
    return "r" + std::to_string(r) + " = " + names(comp_cols[r]);
}

std::string rows_line()
{
    std::string text = "Sorok:";
    for (int r = 1; r < sorm; r++)
        text += (r > 1 ? "; " : " ") + component_text(r);
    return sorm <= 1 ? text + " nincsenek" : text;
}

static std::vector<std::string> dep_texts; // each dependency's "L->R" as named, once made

std::string step_header(const Step &s)
{
    // A dependency is named in many steps, by up to a hundred names: its text is made once.
    if (dep_texts.size() < static_cast<size_t>(fd_count))
        dep_texts.resize(fd_count);
    std::string &dep = dep_texts[s.d];
    if (dep.empty())
        dep = names(left[s.d]) + "->" + names(right[s.d]);
    std::string text = std::to_string(s.pass) + ". kör, " + std::to_string(s.d + 1) +
                       ". függőség (" + dep + "), a bal oldalon egyező sorok: ";
    for (size_t g = 0; g < s.groups.size(); g++)
        text += (g > 0 ? "; " : "") + row_list(s.groups[g]);
    return text;
}

std::vector<std::string> change_lines(const Step &s, std::string (*symbol)(const std::string &))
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
            line += (p > 0 ? ", " : "") + symbol(pairs[p].first->was) + " -> " +
                    symbol(pairs[p].first->now) + " (" + row_list(pairs[p].second) + ")";
        lines.push_back(line);
    }
    return lines;
}

static bool examined = false; // the exam of this run is made
static Exam examined_exam;    // and what it found

const Exam &run_exam(int verdict)
{
    if (!examined)
        examined_exam = exam(verdict);
    examined = true;
    return examined_exam;
}

void watch_chase()
{
    examined = false;
    for (int r = 0; r < ROWS; r++)
        for (int c = 0; c < COLS; c++)
            start_cells[r][c] = tabla[r][c];
    steps.clear();
    dep_texts.clear();
    recording = true;
}

std::string final_header()
{
    // The chase ends with the first pass that changes nothing: the one after the last step.
    if (steps.empty())
        return "Végső tabló (1 kör):";
    return "Végső tabló (" + std::to_string(steps.back().pass + 1) +
           " kör; az utolsó már nem változtatott):";
}

int proof_row()
{
    int r = full_row(start_cells);
    return r > 0 ? r : full_row();
}

std::string verdict_line(int verdict)
{
    return std::string("Eredmény: ") + (verdict == 1 ? "" : "nem ") + "veszteségmentes";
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
    if (r == full_row(start_cells))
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

std::string set_text(Attrs set)
{
    return "{" + set_names(set) + "}";
}

std::string two_part_line()
{
    Attrs r1 = component(1), r2 = component(2), common = r1 & r2, reach = closure(common);
    std::string text = "Kétrészes teszt: ";
    if (common == 0)
        text += "a két komponensnek nincs közös attribútuma";
    else
        text += std::string("a két komponens közös attribútum") +
                (__builtin_popcountll(common) == 1 ? "a " : "ai ") + set_names(common);
    text += "; " + set_text(common) + "⁺ = " + set_text(reach);
    Attrs rest[2] = {r1 & ~r2, r2 & ~r1};
    if (int k = two_part_side() - 1; k >= 0) {
        std::string row = "r" + std::to_string(k + 1);
        if (rest[k] == 0)
            return text + ", és az " + row + " minden attribútuma a másik komponensben is " +
                   "megvan, tehát veszteségmentes.";
        return text + ", amely tartalmazza az " + row + " többi attribútumát (" +
               set_names(rest[k]) + "), tehát veszteségmentes.";
    }
    return text + ", amely sem az r1 többi attribútumát (" + set_names(rest[0]) +
           "), sem az r2 többi attribútumát (" + set_names(rest[1]) +
           ") nem tartalmazza, tehát nem veszteségmentes.";
}

const int GROWTH_NAMES = 10; // the names of a set of Z's growth that its line writes out

// growth_text: a set of Z's growth as set_text writes it, or where that leaves out one name at
// least, its first GROWTH_NAMES names, "…" and its last
static std::string growth_text(Attrs set)
{
    if (__builtin_popcountll(set) <= GROWTH_NAMES + 1)
        return set_text(set);
    std::string text;
    int written = 0, last = 0;
    for (int c = 1; c < oszlm; c++) {
        if ((set >> c & 1) == 0)
            continue;
        if (written++ < GROWTH_NAMES)
            text += (written > 1 ? "," : "") + shown(tabla[0][c]);
        last = c;
    }
    return "{" + text + ",…," + shown(tabla[0][last]) + "}";
}

std::vector<std::string> preservation_lines()
{
    if (fd_count == 0)
        return {"Függőségőrzés: igen (nincs függőség)."};
    // Each dependency's Z, from its left side, component by component as it grows.
    std::vector<std::string> lines = {"Függőségőrzés: igen"};
    std::vector<std::vector<std::pair<Attrs, int>>> growths = z_growths();
    for (int d = 0; d < fd_count; d++) {
        Attrs z = side_set(lhs_cols[d]), rhs = side_set(rhs_cols[d]);
        std::string line = std::to_string(d + 1) + ". függőség (" + names(left[d]) + "->" +
                           names(right[d]) + "): " + growth_text(z);
        // Once Z is larger than the line can show, a step shows what it adds, and the last
        // step the whole Z.
        for (size_t i = 0; i < growths[d].size(); i++) {
            const auto &[grown, r] = growths[d][i];
            bool whole = __builtin_popcountll(grown) <= GROWTH_NAMES || i + 1 == growths[d].size();
            line += " → " + std::string(whole ? "" : "+") +
                    growth_text(whole ? grown : grown & ~z) + " (r" + std::to_string(r) + ")";
            z = grown;
        }
        if ((rhs & ~z) == 0) {
            line += "; megvan.";
        } else {
            line += "; nincs benne: " + set_names(rhs & ~z) + ", elvész.";
            lines[0] = "Függőségőrzés: nem";
        }
        lines.push_back(line);
    }
    if (lines[0] == "Függőségőrzés: igen")
        lines.push_back("Minden függőség következik a komponensekre vetített függőségekből.");
    return lines;
}

// sets_text: sets in braces, joined by ", "
static std::string sets_text(const std::vector<Attrs> &sets)
{
    std::string s;
    for (Attrs set : sets)
        s += (s.empty() ? "" : ", ") + set_text(set);
    return s;
}

// dep_text: the dependency X->Y of two sets
static std::string dep_text(Attrs x, Attrs y)
{
    return set_names(x) + "->" + set_names(y);
}

// cover_text: dependency i of the cover with the names in the order the file wrote them: its
// left side as what is left of its dependency's, its right side one name of it
static std::string cover_text(const Exam &e, size_t i)
{
    const auto &[x, a] = e.cover[i];
    std::string text;
    Attrs named = 0;
    for (const int *c = lhs_cols[e.cover_from[i]]; *c != 0; c++) {
        if ((x >> *c & 1) == 0 || (named >> *c & 1) != 0)
            continue;
        named |= Attrs(1) << *c;
        text += (text.empty() ? "" : ",") + shown(tabla[0][*c]);
    }
    return text + "->" + shown(tabla[0][a]);
}

// untold: in place of an answer that the budget could not pay for, why
static std::string untold(int span)
{
    return "nem vizsgálható: túl sok részhalmaz (" + std::to_string(span) + " attribútum)";
}

const char *form_name(int nf)
{
    static const char *const NAMES[] = {"", "1NF", "2NF", "3NF", "BCNF"};
    return NAMES[nf];
}

std::string form_line(int r, const Form &f)
{
    std::string text = component_text(r) + ": ";
    if (!f.known)
        return text + untold(f.span);
    text +=
        (f.keys.size() == 1 ? "kulcs: " : "kulcsok: ") + sets_text(f.keys) + "; " + form_name(f.nf);
    if (f.nf == 4)
        return text + ".";
    text += std::string(", de nem ") + form_name(f.nf + 1) + ": " + dep_text(f.x, f.y) +
            " sérti, mert " + set_text(f.x);
    if (f.nf == 1)
        return text + " valódi része egy kulcsnak (" + set_text(f.key) + "), és " + set_names(f.y) +
               " másodlagos attribútum.";
    text += " nem szuperkulcs";
    return f.nf == 2 ? text + ", és " + set_names(f.y) + " másodlagos attribútum." : text + ".";
}

// parts_text: the components of a suggestion by number: "(1) B,C; (2) C,D,E"
static std::string parts_text(const std::vector<Attrs> &parts)
{
    std::string text;
    for (size_t i = 0; i < parts.size(); i++)
        text += (i > 0 ? "; (" : "(") + std::to_string(i + 1) + ") " + set_names(parts[i]);
    return text;
}

// bcnf_lines: the BCNF decomposition, a line a step, and its result with what it keeps
static std::vector<std::string> bcnf_lines(const Exam &e)
{
    if (!e.bcnf_due)
        return {"BCNF-felbontás: a séma BCNF-ben van, nem kell bontani."};
    if (!e.bcnf_known)
        return {"BCNF-felbontás: " + untold(e.bcnf_span)};
    std::vector<std::string> lines = {"BCNF-felbontás:"};
    for (size_t k = 0; k < e.bcnf_steps.size(); k++) {
        const BcnfStep &s = e.bcnf_steps[k];
        std::string dep = dep_text(s.x, s.y);
        lines.push_back(std::to_string(k + 1) + ". lépés: " + set_names(s.s) + " szétbontva " +
                        article(dep) + " " + dep + " mentén (" + set_text(s.x) +
                        " nem szuperkulcs): " + set_names(s.first) + " és " + set_names(s.second) +
                        ".");
    }
    std::string result = "BCNF-eredmény: " + parts_text(e.bcnf_parts);
    if (!e.bcnf_lossless || !e.bcnf_all) {
        lines.push_back(result);
        lines.push_back("Ez a felbontás hibás: nem teljesíti a BCNF-felbontás ígéretét.");
        return lines;
    }
    if (e.bcnf_lost.empty()) {
        lines.push_back(result + "; veszteségmentes, függőségőrző.");
        return lines;
    }
    result += "; veszteségmentes, de nem függőségőrző: elvész ";
    for (size_t k = 0; k < e.bcnf_lost.size(); k++)
        result += (k > 0 ? "; " : "") + cover_text(e, e.bcnf_lost[k]);
    lines.push_back(result + ".");
    return lines;
}

// keys_line: the schema's keys, the first KEYS_SHOWN of them where there are more, and how many
// more there are, or at least, where their search stopped
static std::string keys_line(const Exam &e)
{
    std::vector<Attrs> shown(
        e.keys.begin(), e.keys.begin() + static_cast<long>(std::min(e.keys.size(), KEYS_SHOWN)));
    std::string line = (e.keys.size() == 1 ? "Kulcs: " : "Kulcsok: ") + sets_text(shown);
    size_t more = e.keys.size() - shown.size();
    if (e.keys_stopped)
        return line + " … és legalább " + std::to_string(more) + " további kulcs";
    return more > 0 ? line + " … és még " + std::to_string(more) + " kulcs" : line;
}

std::vector<std::vector<std::string>> exam_parts(const Exam &e)
{
    std::vector<std::vector<std::string>> parts;
    if (!e.keys_known)
        parts.push_back({"Kulcsok: " + untold(e.key_span)});
    else
        parts.push_back({keys_line(e)});
    std::vector<std::string> forms = {"Normálformák:"};
    for (int r = 1; r < sorm; r++)
        forms.push_back(form_line(r, e.forms[r - 1]));
    parts.push_back(forms);
    std::vector<std::string> better;
    // A cover that the budget stopped is no cover: what it held on the way is not shown.
    std::string cover = "Minimális fedés: ";
    if (!e.cover_known)
        cover += untold(__builtin_popcountll(every_attribute()));
    else if (e.cover.empty())
        cover += "nincs függőség";
    for (size_t i = 0; e.cover_known && i < e.cover.size(); i++)
        cover += (i > 0 ? "; " : "") + cover_text(e, i);
    better.push_back(cover);
    std::string synthesis = "Javaslat (3NF-szintézis): ";
    if (e.asked && !e.suggested) {
        better.push_back(synthesis + untold(e.span));
    } else if (e.asked) {
        // Its components by number, so that no line mixes them with the file's r1, r2, ….
        better.push_back(synthesis + parts_text(e.parts));
        // The program's own suggestion is checked as the file's decomposition is.
        better.push_back(e.lossless && e.preserving && e.third
                             ? "Ez a felbontás veszteségmentes, függőségőrző, és minden "
                               "komponense 3NF-ben van."
                             : "Ez a felbontás hibás: nem teljesíti a szintézis ígéretét.");
    }
    parts.push_back(better);
    parts.push_back(bcnf_lines(e));
    return parts;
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

// spill: sends the trace made so far out once it holds a piece's worth: thousands of tableaux,
// or fifty long lines of Z's growth, are megabytes that are never held whole. (Held, the trace
// comes out the same at the end: only the memory tells.)
static void spill(std::string &text)
{
    if (text.size() >= OUT_BLOCK) {
        put_text(std::cout, text);
        text.clear();
    }
}

void print_trace(int verdict)
{
    // Without a component there is no tableau to draw, and nothing to prove.
    if (sorm == 1) {
        put_text(std::cout, "Nincs komponens: a tabló üres, nincs mit vizsgálni.\n");
        return;
    }
    std::string text = wrap(columns_line()) + "\n" + wrap(rows_line()) + "\n" +
                       wrap(NOTATION_LINE) + "\n\nKezdő tabló:\n";
    // Names too wide for the console: the tableaux are headed by the column numbers, all alike.
    numbered = numbered_columns();
    draw_all(start_cells);
    table(text);
    text += "\n";
    static std::string cells[ROWS][COLS];
    static bool marked[ROWS][COLS];
    for (int r = 0; r < ROWS; r++)
        std::copy(start_cells[r], start_cells[r] + COLS, cells[r]);
    const Step *last = nullptr;
    for (size_t k = 0; k < steps.size(); k++) {
        const Step &s = steps[k];
        if (k == DRAWN_STEPS)
            text += std::string(UNDRAWN_LINE) + "\n\n";
        text += wrap(step_header(s)) + "\n";
        for (const std::string &line : change_lines(s))
            text += "    " + line + "\n";
        // After the first steps, only what changed: the final tableau shows where it ends.
        if (k >= DRAWN_STEPS) {
            text += "\n";
            continue;
        }
        replay(cells, s, marked);
        for (const Change &ch : last != nullptr ? last->changes : std::vector<Change>())
            draw(ch.r, ch.c, cells[ch.r][ch.c], false); // its mark gone
        for (const Change &ch : s.changes)
            draw(ch.r, ch.c, ch.now, true);
        table(text);
        text += "\n";
        last = &s;
        spill(text);
    }
    if (steps.empty())
        text += "Egyik függőség sem változtat a tablón.\n\n";
    text += final_header() + "\n";
    draw_all(tabla);
    table(text);
    text += "\n";
    text += verdict_line(verdict) + "\n" + wrap(proof(verdict)) + "\n\n";
    // Two components have a shorter test, by closures alone: a second proof of the verdict.
    if (sorm == 3)
        text += wrap(two_part_line()) + "\n\n";
    for (const std::string &line : preservation_lines()) {
        text += wrap(line) + "\n";
        spill(text);
    }
    text += "\n";
    for (const std::vector<std::string> &part : exam_parts(run_exam(verdict))) {
        for (const std::string &line : part) {
            text += wrap(line) + "\n";
            spill(text);
        }
        text += "\n";
    }
    put_text(std::cout, text);
}
