// read.cpp: reading the input file, both of its sections: the component lines become the
// tableau's header row and its rows, the dependency lines become column lists, echoed as column
// numbers; the slips a line may hold are warned of, and an unknown name gets a hint. The lines
// after the dependencies are looked over for arrows, and for the encoding, as they stand.
//
// Both sections are read a line at a time (input_line): the sections are short, at most 29 and 51
// lines, however long a line may be. A component line is split at its commas into its names,
// which go into the header row as they are; a dependency line is scanned where it stands.
#include "tableau.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

static bool unseparated = false; // the file ended in the components, without an empty line

// code_points: UTF-8 text as code points, a byte that begins no character as itself; capitals
// of the Latin letters (Á, Ő and the rest) as small ones where fold is set
static std::u32string code_points(const std::string &text, bool fold)
{
    std::u32string points;
    for (size_t i = 0; i < text.size();) {
        unsigned char ch = static_cast<unsigned char>(text[i]);
        size_t n = ch >= 0xF0 ? 4 : ch >= 0xE0 ? 3 : ch >= 0xC0 ? 2 : 1;
        char32_t cp = n == 1 ? ch : ch & (0x7F >> n);
        for (size_t k = 1; k < n; k++)
            cp = i + k < text.size() ? cp << 6 | (text[i + k] & 0x3F) : cp;
        i += n;
        if (fold && ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)))
            cp += 0x20;
        else if (fold && cp >= 0x100 && cp <= 0x17F && cp % 2 == 0)
            cp += 1; // Latin Extended-A pairs a capital with the small letter after it
        points += cp;
    }
    return points;
}

// apart: the characters to insert, delete or replace to make a into b (Levenshtein)
static size_t apart(const std::u32string &a, const std::u32string &b)
{
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); j++)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); i++) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); j++) {
            size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// with_extension: true when b is a and one extension (".txt", not ".2024.txt")
static bool with_extension(const std::u32string &a, const std::u32string &b)
{
    return b.size() > a.size() + 1 && b.compare(0, a.size(), a) == 0 && b[a.size()] == '.' &&
           b.find('.', a.size() + 1) == std::u32string::npos;
}

// Typed: the name that could not be opened, as it is compared: its text, its characters, and
// those with letter case folded
struct Typed {
    std::string text;
    std::u32string plain, folded;
};

// closeness: how close the file name b is to the name a that could not be opened, 0 the closest:
// 0 a difference of letter case only, 1 an extension added (or doubled), 2 both, 3 or 4 one or
// two characters apart; -1 when it is not close
static int closeness(const Typed &a, const std::string &b)
{
    if (a.text == b)
        return -1;
    std::u32string pb = code_points(b, false), fb = code_points(b, true);
    if (a.folded == fb)
        return 0;
    if (with_extension(a.plain, pb))
        return 1;
    if (with_extension(a.folded, fb))
        return 2;
    // Two characters apart at most: a name whose length differs by more is not looked at.
    if (pb.size() + 2 < a.plain.size() || a.plain.size() + 2 < pb.size())
        return -1;
    size_t d = apart(a.plain, pb);
    return d <= 2 ? static_cast<int>(d) + 2 : -1;
}

const int NEAR_ENTRIES = 10000; // the entries of a folder that the hint looks at, at most

// near_names: the hint of up to three files beside name whose names are close to it, closest
// first, as " (talán: "példa.txt"?)"; empty when there is none
static std::string near_names(const std::filesystem::path &name)
{
    std::filesystem::path folder = name.parent_path();
    std::string typed = path_text(name.filename());
    // The names are shown after the folder as it was typed, with its own separator.
    std::string prefix = path_text(name);
    prefix.resize(prefix.size() - typed.size());
    std::vector<std::pair<int, std::string>> near;
    Typed a = {typed, code_points(typed, false), code_points(typed, true)};
    std::error_code ec;
    int entries = 0;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end;
         !ec && it != end && entries < NEAR_ENTRIES; it.increment(ec), entries++) {
        std::string file = path_text(it->path().filename());
        int close = closeness(a, file);
        if (close >= 0 && it->is_regular_file(ec))
            near.push_back({close, prefix + file});
    }
    std::sort(near.begin(), near.end());
    std::string hint;
    for (size_t i = 0; i < near.size() && i < 3; i++)
        hint += (i == 0 ? " (talán: \"" : ", \"") + shown_text(near[i].second) + "\"";
    return hint.empty() ? hint : hint + "?)";
}

// open_input: opens in on the file named inp_name for reading; refuses what is no regular file
bool open_input(std::ifstream &in)
{
    std::error_code ec;
    std::filesystem::file_status st = std::filesystem::status(inp_name, ec);
    // A directory or a pipe can't be read twice, once for the tableau and once for the copy.
    if (std::filesystem::exists(st) && !std::filesystem::is_regular_file(st)) {
        hiba(inp_name, 0, "nem közönséges fájl");
        return false;
    }
    // Binary, so that no byte (a Ctrl-Z, 0x1A) ends or changes a line on Windows and not here.
    in.open(inp_name, std::ios::binary);
    if (!in.is_open()) {
        // A file that is there but can't be read gets the reason, not the names beside it.
        hiba(inp_name, 0,
             "nem nyitható meg olvasásra" +
                 (std::filesystem::exists(st) ? open_failure() : near_names(inp_name)));
        return false;
    }
    // Written to by the run's own standard output (> in.txt, >> in.txt), it would be read as the
    // run writes it, or read empty.
    if (is_standard_output(inp_name)) {
        in.close();
        hiba(inp_name, 0, "ugyanaz a fájl, mint a szabványos kimenet");
        return false;
    }
    return true;
}

// blank: true for a blank or a tab
static bool blank(char ch)
{
    return ch == ' ' || ch == '\t';
}

// trimmed: name without the blanks and tabs around it
std::string_view trimmed(std::string_view name)
{
    while (!name.empty() && blank(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && blank(name.back()))
        name.remove_suffix(1);
    return name;
}

// control: true for a control character, which no name is meant to hold
bool control(unsigned char ch)
{
    return ch < 0x20 || ch == 0x7F;
}

// has_control: true when text holds a control character
static bool has_control(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char ch) { return control(static_cast<unsigned char>(ch)); });
}

// A set of bytes, for a look at every byte of a name that may be megabytes long.
struct ByteSet {
    const char *bytes;  // its bytes
    bool has[256] = {}; // has[b]: byte b is one of them
    explicit ByteSet(const char *of) : bytes(of)
    {
        for (const char *p = of; *p != 0; p++)
            has[static_cast<unsigned char>(*p)] = true;
    }
};
static const ByteSet BRACKETS("()[]{}");                  // what schema notation brings into a name
static const ByteSet INVISIBLE_LEADS("\xA0\xC2\xE2\xEF"); // the first bytes of an invisible one

// holds: true when text holds a byte of set; a long text is searched for each byte in turn, as
// the library searches, many bytes at a time
static bool holds(std::string_view text, const ByteSet &set)
{
    if (text.size() < 256)
        return std::any_of(text.begin(), text.end(),
                           [&set](char ch) { return set.has[static_cast<unsigned char>(ch)]; });
    for (const char *b = set.bytes; *b != 0; b++)
        if (std::memchr(text.data(), *b, text.size()) != nullptr)
            return true;
    return false;
}

// plain_name: true when name holds nothing that looks like a slip, as most names do. A comma can
// stand in a name only first (the character after two commas); the characters inside are looked
// at only when inside is set, for a line that may hold a control character, a bracket or an
// invisible character.
bool plain_name(std::string_view name, bool inside)
{
    if (name.empty() || blank(name.front()) || blank(name.back()) || name.front() == ',')
        return false;
    if (!inside || !unusual(name.data(), name.size()))
        return true;
    if (holds(name, BRACKETS) || (holds(name, INVISIBLE_LEADS) && !invisible(name).empty()))
        return false;
    return !has_control(name);
}

// invisible_at: the invisible character that name holds at i, or null
static const Invisible *invisible_at(std::string_view name, size_t i)
{
    // The file's encoding is asked for only where the bytes of one stand: in the single-byte code
    // page only the no-break space is one, the byte 0xA0.
    const Invisible *v = invisible_char(name.substr(i));
    if (v != nullptr && utf8_input())
        return v;
    return name[i] == '\xA0' && !utf8_input() ? &INVISIBLES[0] : nullptr;
}

// invisible: the first invisible character in name, as "U+00A0, nem törő szóköz", or empty
std::string invisible(std::string_view name)
{
    if (!holds(name, INVISIBLE_LEADS))
        return ""; // one look for each lead, however long the name; the loop would find none
    for (size_t i = 0; i < name.size(); i++)
        if (INVISIBLE_LEADS.has[static_cast<unsigned char>(name[i])])
            if (const Invisible *v = invisible_at(name, i))
                return std::string(v->code) + ", " + v->called;
    return "";
}

// visible: name without its invisible characters
static std::string visible(std::string_view name)
{
    std::string text;
    for (size_t i = 0; i < name.size(); i++) {
        const Invisible *v = INVISIBLE_LEADS.has[static_cast<unsigned char>(name[i])]
                                 ? invisible_at(name, i)
                                 : nullptr;
        if (v == nullptr)
            text += name[i];
        else
            i += (utf8_input() ? std::strlen(v->utf8) : 1) - 1;
    }
    return text;
}

// quoted_name: a name from the file in quotes, with its article: "az \"E-mail\""
static std::string quoted_name(std::string_view name)
{
    std::string text = named(name);
    return article(text) + " \"" + text + "\"";
}

// name_slip: what looks like a slip in a name as read, for a warning; empty when nothing does
std::string name_slip(std::string_view name)
{
    if (plain_name(name))
        return "";
    if (name.empty())
        return "üres név: két vessző egymás után, vagy vessző a sor elején vagy végén";
    std::string quoted = quoted_name(name) + " név";
    if (trimmed(name).empty())
        return quoted + " csak szóközből vagy tabulátorból áll";
    if (blank(name.front()) || blank(name.back()))
        return quoted + " elején vagy végén szóköz vagy tabulátor áll (talán \"" +
               named(trimmed(name)) + "\"?)";
    if (has_control(name))
        return quoted + "ben vezérlőkarakter áll";
    std::string hidden = invisible(name);
    if (!hidden.empty())
        return quoted + "ben láthatatlan karakter áll (" + hidden + ")";
    if (holds(name, BRACKETS))
        return quoted + "ben zárójel áll: a séma jelölését (R(…)) nem kell a fájlba írni, csak az "
                        "attribútumokat";
    return quoted + "ben vessző áll: két vessző egymás után?";
}

// shorter_first: the order of the names' look-up: by length, then byte by byte, so that most
// comparisons end at a length
struct shorter_first {
    bool operator()(std::string_view a, std::string_view b) const
    {
        return a.size() != b.size() ? a.size() < b.size() : a.compare(b) < 0;
    }
};

// The attribute columns by name, 1-based as the echo prints them: what keres finds in the header
// row, for both sections, without comparing each name with all fifty. The names are the header's
// own strings, which stay where they are until the next run; a look-up compares a name with at
// most six of them, whatever the names.
static std::map<std::string_view, int, shorter_first> columns;

// The column of the name found last in each of 64 slots, picked by the name's length and its
// first and last bytes: a dependency section names a few attributes again and again, and a name
// found here costs one comparison. A name that meets another's slot is searched for in columns,
// so no choice of names makes a look-up cost more than that search and one comparison.
struct Recent {
    std::string_view name; // the attribute's name, empty for a slot not yet filled
    int column;            // its column
};
static Recent recent[64];

// ends_of: the first and the last eight bytes of name, fewer where it is shorter, as one number
static uint64_t ends_of(std::string_view name)
{
    uint64_t first = 0, last = 0;
    size_t n = std::min<size_t>(name.size(), 8);
    std::memcpy(&first, name.data(), n);
    std::memcpy(&last, name.data() + name.size() - n, n);
    return first * 0x9E3779B97F4A7C15u ^ last ^ name.size();
}

// column_of: the column of the attribute name, or 0 when it is none
static int column_of(std::string_view name)
{
    Recent &slot = recent[ends_of(name) * 0xC2B2AE3D27D4EB4Fu >> 58];
    if (!slot.name.empty() && slot.name == name)
        return slot.column;
    auto it = columns.find(name);
    if (it == columns.end())
        return 0;
    slot = {it->first, it->second};
    return it->second;
}

// split: the names of a component line, between its commas, into names; returns how many, NAMES +
// 1 for a line of more. A line of one name becomes that name, not copied (it may be megabytes):
// line is then left holding what names[0] held. (Copied, it is the same name: only the time
// tells the two apart.)
static int split(std::string &line, std::string *names)
{
    for (size_t start = 0, k = 0;; k++) {
        if (k == NAMES)
            return NAMES + 1;
        size_t comma = std::min(line.find(',', start), line.size());
        if (k == 0 && comma == line.size()) {
            names[0].swap(line);
            return 1;
        }
        names[k].assign(line, start, comma - start);
        if (comma == line.size())
            return static_cast<int>(k) + 1;
        start = comma + 1;
    }
}

// The separators that a name may hold where another separator than the comma was meant.
static const ByteSet SEPARATORS("; \t");

// next_part: the part of name at or after at that its separators bound, at moved past it; empty
// where no part is left
static std::string_view next_part(std::string_view name, size_t &at)
{
    size_t i = at; // counted here, not through at, which the loops would write back every byte
    while (i < name.size() && SEPARATORS.has[static_cast<unsigned char>(name[i])])
        i++;
    size_t start = i;
    while (i < name.size() && !SEPARATORS.has[static_cast<unsigned char>(name[i])])
        i++;
    at = i;
    return name.substr(start, i - start);
}

// has_parts: name splits into two parts or more at semicolons, blanks and tabs: its first
// separator after a part decides, whatever the length of the rest
static bool has_parts(std::string_view name)
{
    if (!holds(name, SEPARATORS))
        return false; // one look for each separator, however long the name
    size_t at = 0;
    return !next_part(name, at).empty() && !next_part(name, at).empty();
}

/* A component line written in a schema's notation, as textbooks write a schema: R(A,B,C),
   {A,B,C}, R1(A,B), R1 = A,B, R1 = {A,B}. Its names then hold the notation ("R(A", "C)"), and a
   dependency's A is unknown: both the warning and the refusal's hint name the notation and the
   line's own names without it. */
static std::string notation_names[ROWS]; // a component row's names without the notation, joined
                                         // by commas, where its line has one; else empty

// schema_name: true when text can name a schema: letters, digits and "_", no blank
static bool schema_name(std::string_view text)
{
    return !text.empty() && text.size() <= NAME_CUT &&
           std::all_of(text.begin(), text.end(), [](char ch) {
               unsigned char u = static_cast<unsigned char>(ch);
               return std::isalnum(u) || ch == '_' || u >= 0x80;
           });
}

// without_notation: the names of line without a schema's notation, joined by commas, where the
// line has one; else empty
static std::string without_notation(std::string_view line)
{
    std::string_view t = trimmed(line);
    bool marked = false;
    size_t eq = t.find('=');
    if (eq != std::string_view::npos && schema_name(trimmed(t.substr(0, eq)))) {
        t = trimmed(t.substr(eq + 1));
        marked = true;
    }
    size_t open = t.find('(');
    if (t.size() >= 2 && open != std::string_view::npos && t.back() == ')' &&
        (open == 0 || schema_name(trimmed(t.substr(0, open))))) {
        t = t.substr(open + 1, t.size() - open - 2);
        marked = true;
    } else if (t.size() >= 2 && t.front() == '{' && t.back() == '}') {
        t = t.substr(1, t.size() - 2);
        marked = true;
    }
    std::string names;
    for (size_t start = 0; marked && start <= t.size();) {
        size_t comma = std::min(t.find(',', start), t.size());
        names += (start == 0 ? "" : ",") + std::string(trimmed(t.substr(start, comma - start)));
        start = comma + 1;
    }
    return names;
}

// notation_advice: what to write in place of a line in a schema's notation whose names are names
static std::string notation_advice(const std::string &names)
{
    return "a séma jelölését – R(…), {…}, R1 = – nem kell a fájlba írni, csak az attribútumokat: " +
           shown(names);
}

// notation_hint: where name is one of the names that a component line in a schema's notation
// holds, the hint of that line, as " (…)"; else empty
static std::string notation_hint(std::string_view name)
{
    // No name of the list holds a comma: the name is one of them where ",name," stands in
    // ",list,".
    std::string wanted = "," + std::string(trimmed(name)) + ",";
    for (int r = 1; r < sorm; r++)
        if (!notation_names[r].empty() &&
            ("," + notation_names[r] + ",").find(wanted) != std::string::npos)
            return " (" + notation_advice(notation_names[r]) + ")";
    return "";
}

// warn_component: warns of the first likely slip in component line r, line, whose names are
// names[0 … n-1]
static void warn_component(int r, const std::string &line, const std::string *names, int n)
{
    std::string slip;
    notation_names[r] = without_notation(line);
    if (!notation_names[r].empty())
        slip = notation_advice(notation_names[r]);
    else if (n == 1 && trimmed(names[0]).empty())
        slip = "a csak szóközt vagy tabulátort tartalmazó sor komponens lett; üres sort akart?";
    else if (line.find("->") != std::string::npos)
        slip =
            quoted_name(line) + " sor komponens lett, nem függőség; hiányzik előtte az üres sor?";
    for (int l = 0; slip.empty() && l < n; l++)
        slip = name_slip(names[l]);
    // A semicolon or a blank between two names: another separator than the comma.
    for (int l = 0; slip.empty() && l < n; l++)
        if (has_parts(names[l]))
            slip = quoted_name(names[l]) + " névben " +
                   (names[l].find(';') != std::string::npos ? "pontosvessző" : "szóköz") +
                   " áll: az attribútumokat vessző választja el";
    // On a left side the hyphen of a new name would begin the arrow.
    for (int l = 0; slip.empty() && l < n; l++)
        if (names[l].find('-') != std::string::npos && column_of(names[l]) == 0)
            slip = quoted_name(names[l]) +
                   " névben kötőjel áll: a függőségek bal oldalán a kötőjel a nyíl kezdete";
    if (!slip.empty())
        figyelmeztet(inp_name, r, slip);
}

// mark_component: enters the n names of component line r in the header row and marks them "0" in
// row r; false past the limit of the header row
static bool mark_component(int r, std::string *names, int n)
{
    int cols = 0;
    for (int l = 0; l < n; l++) {
        int c = column_of(names[l]);
        if (c == 0 && oszlm == COLS) {
            hiba(inp_name, r,
                 "legfeljebb " + std::to_string(COLS - 1) + " különböző attribútum lehet");
            return false;
        }
        if (c == 0) {
            c = oszlm++;
            tabla[0][c] = std::move(names[l]); // a name may be long: it is not copied
            columns[tabla[0][c]] = c;
        }
        if (tabla[r][c] != "0")
            comp_cols[r][cols++] = c;
        tabla[r][c] = "0";
    }
    comp_cols[r][cols] = 0;
    return true;
}

// read_decomp: opens inp and reads the component lines up to the first empty line, or the end
// of the file, into the tableau; sets sorm and oszlm; false when refused
bool read_decomp()
{
    start_warnings();
    columns.clear();
    for (Recent &slot : recent)
        slot = Recent{};
    if (!open_input(inp) || !start_input())
        return false;
    oszlm = 1; // grows with every new name, so that the look-up serves while the header fills
    // Every line read takes a row, the empty one that ends the section too; line r is row r.
    static std::string line, names[NAMES];
    for (int r = 1;; r++) {
        tabla[r][0] = "r";
        if (!input_line(line)) {
            hiba(inp_name, r, "olvasási hiba");
            return false;
        }
        if (line.empty()) {
            str.clear();
            sorm = r;
            unseparated = input_ended();
            return true;
        }
        if (r == ROWS - 1) {
            hiba(inp_name, r, "legfeljebb " + std::to_string(ROWS - 2) + " komponens lehet");
            return false;
        }
        int n = split(line, names);
        if (n > NAMES) {
            hiba(inp_name, r, "egy sorban legfeljebb " + std::to_string(NAMES) + " név lehet");
            return false;
        }
        warn_component(r, n == 1 ? names[0] : line, names, n);
        if (!mark_component(r, names, n))
            return false;
    }
}

static std::string unknown_name; // the first name of a dependency that is no attribute, as a
                                 // message shows it: a name may be megabytes
static std::string unknown_hint; // what it was probably meant to be, as " (…)", or empty
static int unknown_line = 0;     // its line in the input file, 0 while every name is known
static int warned_line = 0;      // the last dependency line warned of, 0 for none
static bool plain_line = true;   // the line holds no control character, bracket or byte that
                                 // may begin an invisible character
static bool at_arrow = false;    // the name at hand ends the left side, where its "-" stands
static bool bad_arrow = false;   // the line's "-" is followed by something else than ">"
static bool hyphen_name = false; // the left side's last name and its "-" begin an attribute

// dep_line: the input file's line of dependency d, after the component lines and the empty one
static int dep_line(int d)
{
    return sorm + 1 + d;
}

// letter_size: the bytes of the character at i of name
static size_t letter_size(std::string_view name, size_t i)
{
    unsigned char ch = static_cast<unsigned char>(name[i]);
    return ch >= 0xC0 && utf8_input() ? (ch >= 0xF0 ? 4 : ch >= 0xE0 ? 3 : 2) : 1;
}

// letter_count: the characters of name, counted up to most + 1
static size_t letter_count(std::string_view name, size_t most)
{
    size_t n = 0;
    for (size_t i = 0; i < name.size() && n <= most; n++)
        i += letter_size(name, i);
    return n;
}

// letters_of: the characters of name, each as its bytes
static std::vector<std::string_view> letters_of(std::string_view name)
{
    std::vector<std::string_view> all;
    for (size_t i = 0, k; i < name.size(); i += k) {
        k = letter_size(name, i);
        all.push_back(name.substr(i, k));
    }
    return all;
}

// separated: the hint that a name was meant as the names split, with commas between them
static std::string separated(std::string_view name, const std::vector<std::string_view> &split)
{
    std::string names;
    for (std::string_view part : split)
        names += (names.empty() ? "" : ",") + named(part);
    return " (az attribútumokat vessző választja el: \"" + named(name) + "\" helyett " + names +
           "?)";
}

const size_t PARTS_SHOWN = 5; // the parts of a name that a hint lists, at most

// parts_separated: the hint that a name was meant as its parts; where known is set, only where
// every one of them is an attribute, else empty. The first PARTS_SHOWN are listed, the rest
// counted.
static std::string parts_separated(std::string_view name, bool known)
{
    std::vector<std::string_view> shown_parts;
    size_t count = 0;
    std::string_view before; // the part before, an attribute where known is set
    for (size_t at = 0;;) {
        std::string_view part = next_part(name, at);
        if (part.empty())
            break;
        // A part that repeats the one before it is looked up once: "A A A …" may be megabytes.
        // (Looked up again, it is found again: only the time tells.)
        bool again = part == before;
        if (known && !again && column_of(part) == 0)
            return "";
        if (count++ < PARTS_SHOWN)
            shown_parts.push_back(part);
        // Past the parts shown, where the name goes on as it went since the part before, each
        // whole stretch of it that repeats is one more part like this one, passed over at once.
        size_t period = static_cast<size_t>(part.data() - before.data());
        size_t from = static_cast<size_t>(part.data() - name.data()), run = 0;
        // (Compared a byte off, no stretch is found to repeat twice over, and the walk counts the
        // same: so it did on half a million names of random and repeating stretches.)
        while (again && count > PARTS_SHOWN && from + run < name.size() &&
               name[from + run] == name[from + run - period])
            run++;
        if (size_t copies = again ? run / period : 0; copies > 1) {
            count += copies - 1;
            at = from + copies * period;
            part = name.substr(from + (copies - 1) * period, part.size());
        }
        before = part;
    }
    std::string hint = separated(name, shown_parts);
    if (count > PARTS_SHOWN)
        hint.insert(hint.size() - 2, " … és még " + std::to_string(count - PARTS_SHOWN) + " rész");
    return hint;
}

// all_known: true when every one of names is an attribute
static bool all_known(const std::vector<std::string_view> &names)
{
    return std::all_of(names.begin(), names.end(),
                       [](std::string_view n) { return column_of(n) != 0; });
}

// joined_letters: the hint for a name written as in textbooks, one letter an attribute: where
// name is one letter of an attribute's name (or one of its names split at another separator than
// the comma), or where every letter of name is an attribute; else empty
static std::string joined_letters(std::string_view name)
{
    size_t count = letter_count(name, NAME_CUT);
    if (count >= 2 && count <= NAME_CUT && all_known(letters_of(name)))
        return separated(name, letters_of(name));
    if (count != 1)
        return "";
    for (int c = 1; c < oszlm; c++) {
        const std::string &attr = tabla[0][c];
        size_t n = letter_count(attr, NAME_CUT);
        if (n < 2 || n > NAME_CUT || attr.find(name) == std::string::npos)
            continue;
        // The blanks around a name (warned of where it stood) are no letters of it.
        return has_parts(attr) ? parts_separated(attr, false)
                               : separated(attr, letters_of(trimmed(attr)));
    }
    return "";
}

// other_case: the hint of the attribute that name differs from only in letter case, as file
// names are compared, or empty
static std::string other_case(std::string_view name)
{
    // Names of more than a few hundred bytes are no slip of a key.
    if (name.size() > 4 * NAME_CUT)
        return "";
    std::u32string folded = code_points(decoded(name, std::string::npos), true);
    for (int c = 1; c < oszlm; c++) {
        const std::string &attr = tabla[0][c];
        if (attr.size() <= 4 * NAME_CUT &&
            code_points(decoded(attr, std::string::npos), true) == folded)
            return " (talán \"" + named(attr) + "\"?)";
    }
    return "";
}

// hint: what the unknown name was probably meant to be, as " (…)", or empty; past_end when it
// is the character behind a comma that ends the line or an arrow cut short, whole_left when it
// is the whole left side
static std::string hint(std::string_view name, bool past_end, bool whole_left, bool whole_right)
{
    if (at_arrow && hyphen_name)
        return " (a bal oldalon a \"-\" a nyíl kezdete: kötőjeles név?)";
    if (bad_arrow)
        return " (hiányzik a \">\" a nyílból?)";
    if (past_end && whole_right)
        return " (üres a jobb oldal?)";
    if (past_end)
        return " (vessző a sor végén?)";
    if (name.empty() && whole_left)
        return " (üres a bal oldal?)";
    if (name.empty())
        return " (felesleges vessző?)";
    if (name.find(',') != std::string_view::npos)
        return " (két vessző egymás után?)";
    std::string hidden = invisible(name);
    if (!hidden.empty() && column_of(visible(name)) != 0)
        return " (talán \"" + named(visible(name)) + "\"?)";
    if (!hidden.empty())
        return " (láthatatlan karakter: " + hidden.substr(0, hidden.find(',')) + "?)";
    for (int c = 1; c < oszlm; c++) {
        const std::string &attr = tabla[0][c];
        if (trimmed(attr) != trimmed(name))
            continue;
        // A blank after a comma of the component line went into the name.
        bool after_comma = blank(attr.front()) && !blank(name.front());
        return " (talán \"" + named(attr) + "\"?" +
               (after_comma ? " a komponens sorában a vessző után szóköz áll" : "") + ")";
    }
    if (has_parts(name)) {
        std::string parted = parts_separated(name, true);
        if (!parted.empty())
            return parted;
    }
    std::string notation = notation_hint(name);
    if (!notation.empty())
        return notation;
    std::string letters = joined_letters(name);
    return letters.empty() ? other_case(name) : letters;
}

// put_name: stores the column of name at place k of list, and 0 behind it, warning of a likely
// slip in the name; false past the limit
static bool put_name(int *list, int k, std::string_view name)
{
    if (k == SIDE - 1) {
        hiba(inp_name, dep_line(fd_count),
             "a függőség egy oldalán legfeljebb " + std::to_string(SIDE - 1) + " név lehet");
        return false;
    }
    int c = column_of(name);
    list[k] = c == 0 ? -1 : c;
    list[k + 1] = 0;
    // A comma that ends the line is followed by the name of the '\0' behind the line.
    bool past_end = name.data() == str.c_str() + str.size();
    if (list[k] < 0 && unknown_line == 0) {
        // The name behind the line is the '\0' that str holds there: it is shown as empty.
        unknown_name = past_end ? "" : named(name);
        unknown_hint =
            hint(name, past_end, at_arrow && k == 0, list == rhs_cols[fd_count] && k == 0);
        unknown_line = dep_line(fd_count);
    }
    // In a line without control characters only a name's ends can look like a slip. A side of
    // nothing has no comma to blame.
    bool whole_left = at_arrow && k == 0 && name.empty();
    bool whole_right = list == rhs_cols[fd_count] && k == 0 && past_end;
    if (warned_line != dep_line(fd_count) && (past_end || !plain_name(name, !plain_line))) {
        std::string slip = whole_left    ? "üres a bal oldal"
                           : whole_right ? "üres a jobb oldal"
                                         : name_slip(past_end ? std::string_view() : name);
        if (!slip.empty()) {
            figyelmeztet(inp_name, dep_line(fd_count), slip);
            warned_line = dep_line(fd_count);
        }
    }
    return true;
}

// hyphened: true when attr starts with name and a "-"
static bool hyphened(const std::string &attr, std::string_view name)
{
    return attr.size() > name.size() && attr.compare(0, name.size(), name) == 0 &&
           attr[name.size()] == '-';
}

// check_arrow: notes whether the "-" at i of str, after the left side's last name, is a slip:
// not followed by ">", or the hyphen of a name; warns of an arrow cut short
static void check_arrow(std::string_view name, size_t i)
{
    bad_arrow = str[i + 1] != '>';
    for (int c = 1; c < oszlm && !hyphen_name; c++)
        hyphen_name = hyphened(tabla[0][c], name);
    if (bad_arrow && !hyphen_name && warned_line != dep_line(fd_count)) {
        figyelmeztet(inp_name, dep_line(fd_count), "a nyíl \"-\" jele után nem \">\" áll");
        warned_line = dep_line(fd_count);
    }
}

// The arrows that stand for "->" where a dependency has none: the echo's own "=>", the arrows and
// the dashes of a word processor; in UTF-8, and in the single-byte code page where it has them.
struct Arrow {
    const char *utf8;   // its bytes in UTF-8
    const char *single; // in Windows-1250, or null
    const char *shown;  // as a message shows it
};
static const Arrow ARROWS[] = {
    {"=>", "=>", "=>"},
    {"\xE2\x86\x92", nullptr, "→"},
    {"\xE2\x87\x92", nullptr, "⇒"},
    {"\xE2\x80\x93>", "\x96>", "–>"},
    {"\xE2\x80\x94>", "\x97>", "—>"},
    {"\xE2\x88\x92>", nullptr, "−>"},
};

// other_arrow: what stands in str for an arrow other than "->", as a message shows it, or empty;
// blanks between its dash and its ">" (a word processor's "– >") are shown as they stand
static std::string other_arrow()
{
    for (const Arrow &a : ARROWS) {
        const char *bytes = a.utf8[0] == '=' || utf8_input() ? a.utf8 : a.single;
        if (bytes == nullptr)
            continue;
        size_t n = std::strlen(bytes);
        if (bytes[n - 1] != '>') {
            if (str.find(bytes) != std::string::npos)
                return a.shown;
            continue;
        }
        std::string_view dash(bytes, n - 1);
        for (size_t at = str.find(dash); at != std::string::npos; at = str.find(dash, at + 1)) {
            size_t end = at + dash.size();
            while (end < str.size() && blank(str[end]))
                end++;
            if (end < str.size() && str[end] == '>')
                return std::string(a.shown, std::strlen(a.shown) - 1) +
                       str.substr(at + dash.size(), end - at - dash.size()) + ">";
        }
    }
    return "";
}

// scan_left: reads the left side of the dependency in str into lhs_cols[fd_count]; returns
// where the right side starts, just past the arrow's two characters, or -1 when refused
static int scan_left()
{
    size_t start = 0;
    int k = 0;
    bad_arrow = hyphen_name = false;
    // The line's last character is never part of the left side: an arrow needs two.
    for (size_t i = 0;; i++) {
        while (i + 1 < str.size() && str[i] != ',' && str[i] != '-')
            i++;
        if (i + 1 >= str.size())
            break;
        std::string_view name = std::string_view(str).substr(start, i - start);
        if (str[i] == '-')
            check_arrow(name, i);
        at_arrow = str[i] == '-';
        bool ok = put_name(lhs_cols[fd_count], k++, name);
        at_arrow = false;
        if (!ok)
            return -1;
        if (str[i] == '-')
            return static_cast<int>(i) + 2;
        start = i + 1;
    }
    // Another arrow than "->" (the echo's own "=>", an arrow or a dash of a word processor) is
    // named; a line without a "-" and without such an arrow is most often a component that an
    // empty line cut off.
    std::string other = other_arrow();
    hiba(inp_name, dep_line(fd_count),
         std::string("a függőségből hiányzik a nyíl (->)") +
             (!other.empty() ? ": a sorban \"" + other + "\" áll; a nyíl egy kötőjel és egy \">\""
              : str.find('-') == std::string::npos ? " (komponensnek látszik: üres sor áll előtte?)"
                                                   : ""));
    return -1;
}

// scan_right: reads the right side of the dependency in str, from position p, into
// rhs_cols[fd_count]; false when refused
static bool scan_right(size_t p)
{
    const char *line = str.c_str();
    size_t start = p;
    int k = 0;
    for (size_t comma; p < str.size() && (comma = str.find(',', p)) != std::string::npos; p++) {
        p = comma;
        if (!put_name(rhs_cols[fd_count], k++, std::string_view(line + start, p - start)))
            return false;
        // After a comma the next character is taken as it is, a comma too; past a comma that
        // ends the line it is the '\0' that str holds behind its last character.
        start = ++p;
    }
    p = std::max(p, str.size());
    return put_name(rhs_cols[fd_count], k, std::string_view(line + start, p - start));
}

// echo_list: writes the entries of list up to its closing 0, each followed by "; "
static void echo_list(std::string &line, const int *list)
{
    // The texts of the entries -1 … 50, at their entry + 1.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (int n = -1; n < COLS; n++)
            t.push_back(std::to_string(n) + "; ");
        return t;
    }();
    for (int k = 0; list[k] != 0; k++)
        line += texts[static_cast<size_t>(list[k] + 1)];
}

// echo_dep: prints dependency d as its column numbers, on a line of its own
static void echo_dep(int d)
{
    static std::string line;
    line.clear();
    echo_list(line, lhs_cols[d]);
    line += " => ";
    echo_list(line, rhs_cols[d]);
    std::cout << line << '\n';
}

// read_deps: reads the dependency lines that follow the decomposition on inp, up to an empty
// line or the end of the file, into the column lists, echoing each; false when refused
bool read_deps()
{
    fd_count = 0;
    unknown_line = 0;
    warned_line = 0;
    if (sorm == 1)
        figyelmeztet(inp_name, 1, empty_file() ? "a fájl üres" : "a fájlban nincs komponens");
    while (!input_ended()) {
        if (!input_line(str)) {
            hiba(inp_name, dep_line(fd_count), "olvasási hiba");
            return false;
        }
        if (str.empty())
            break;
        plain_line = !unusual(str.data(), str.size());
        if (fd_count == FDS) {
            hiba(inp_name, dep_line(fd_count),
                 "legfeljebb " + std::to_string(FDS) + " függőség lehet");
            return false;
        }
        int p = scan_left();
        if (p < 0 || !scan_right(static_cast<size_t>(p)))
            return false;
        echo_dep(fd_count);
        fd_count++;
    }
    if (fd_count == 0 && sorm > 1)
        figyelmeztet(inp_name, unseparated ? sorm - 1 : sorm, "a komponensek után nincs függőség");
    make_sides();
    return true;
}

// distinct: copies the columns of list into set, each once, in order, ended by 0; a name that
// is no attribute (-1), which refuses the run, is left out
static void distinct(const int *list, int *set)
{
    bool seen[COLS] = {};
    int n = 0;
    for (int i = 0; list[i] != 0; i++) {
        if (list[i] < 0 || seen[list[i]])
            continue;
        set[n++] = list[i];
        seen[list[i]] = true;
    }
    set[n] = 0;
}

void make_sides()
{
    // A column given twice needs one comparison, and one equating: the second finds the
    // group's cells equal already.
    for (int d = 0; d < fd_count; d++) {
        distinct(lhs_cols[d], left[d]);
        distinct(rhs_cols[d], right[d]);
    }
}

bool empty_file()
{
    return sorm == 1 && unseparated;
}

// read_rest: has the lines after the dependency section looked over for arrows, which would be
// copied into the output but never read: as the copy reads them, where the run goes on to it,
// or now, where a name is unknown and there will be no copy, or the copy is of a UTF-16 file's
// bytes rather than of the text the readers see
static void read_rest()
{
    watch_tail(dep_line(fd_count) + 1);
    if (unknown_line != 0 || input_utf16)
        finish_input();
}

// names_known: true when every name of the dependencies is an attribute; else reports the first
// that is not, with its hint
bool names_known()
{
    if (unknown_line == 0)
        return true;
    hiba(inp_name, unknown_line, "ismeretlen attribútum: \"" + unknown_name + "\"" + unknown_hint);
    return false;
}

bool read_dep_section()
{
    bool ok = read_deps();
    if (ok)
        read_rest();
    std::cout << std::endl;
    // A name that is no attribute is most often a typo, and without it the verdict may be wrong.
    return ok && names_known();
}

bool read_input()
{
    return read_decomp() && read_dep_section();
}
