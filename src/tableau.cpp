// tableau.cpp: the tableau store, the line reading of the input file and the reader of its
// decomposition section.
#include "tableau.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

std::ifstream inp;
std::string str;
std::filesystem::path inp_name;
std::filesystem::path out_name;
std::string tabla[ROWS][COLS];
int sorm = 0;
int oszlm = 0;

// init_tabla: sets every cell to its row's symbol, the decimal text of the row, and row 0's
// label to "T"; the bounds go back to 0 until the decomposition is read
void init_tabla()
{
    for (int r = 0; r < ROWS; r++)
        for (int c = 0; c < COLS; c++)
            tabla[r][c] = std::to_string(r);
    tabla[0][0] = "T";
    sorm = 0;
    oszlm = 0;
}

// keres: lowest attribute column 1 … oszlm-1 of row whose cell equals name, or -1
int keres(const std::string *row, const std::string &name)
{
    for (int c = 1; c < oszlm; c++)
        if (row[c] == name)
            return c;
    return -1;
}

// read_line: reads the next line of in, without its line feed or a CR before it, into line;
// line is empty at the end of the file; false on a read error
bool read_line(std::istream &in, std::string &line)
{
    if (!std::getline(in, line))
        line.clear();
#ifndef _WIN32
    // Files written on Windows end their lines in CR LF, which Windows reads as LF: they read the
    // same here. Any other CR is part of the line, there and here.
    if (!in.eof() && !line.empty() && line.back() == '\r')
        line.pop_back();
#endif
    return !in.bad();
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
    in.open(inp_name);
    if (!in.is_open()) {
        hiba(inp_name, 0, "nem nyitható meg olvasásra");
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

// plain_name: true when name holds nothing that looks like a slip, as most names do. A comma can
// stand in a name only first (the character after two commas); the characters inside are looked
// at only when inside is set, for a line that may hold a control character.
bool plain_name(std::string_view name, bool inside)
{
    if (name.empty() || blank(name.front()) || blank(name.back()) || name.front() == ',')
        return false;
    return !inside ||
           std::none_of(name.begin(), name.end(), [](unsigned char ch) { return control(ch); });
}

// name_slip: what looks like a slip in a name as read, for a warning; empty when nothing does
std::string name_slip(std::string_view name)
{
    if (plain_name(name))
        return "";
    if (name.empty())
        return "üres név: két vessző egymás után, vagy vessző a sor elején vagy végén";
    std::string quoted = "a \"" + shown(std::string(name)) + "\" név";
    if (trimmed(name).empty())
        return quoted + " csak szóközből vagy tabulátorból áll";
    if (blank(name.front()) || blank(name.back()))
        return quoted + " elején vagy végén szóköz vagy tabulátor áll (talán \"" +
               shown(std::string(trimmed(name))) + "\"?)";
    if (std::any_of(name.begin(), name.end(), [](unsigned char ch) { return control(ch); }))
        return quoted + "ben vezérlőkarakter áll";
    return quoted + "ben vessző áll: két vessző egymás után?";
}

// warn_component: warns of the first likely slip in component line r (in str), whose names are
// names[0 … k]
static void warn_component(int r, const std::string *names, int k)
{
    std::string slip;
    if (trimmed(str).empty())
        slip = "a csak szóközt vagy tabulátort tartalmazó sor komponens lett; üres sort akart?";
    else if (str.find("->") != std::string::npos)
        slip = "a \"" + shown(str) +
               "\" sor komponens lett, nem függőség; hiányzik előtte az üres sor?";
    for (int l = 0; slip.empty() && l <= k; l++)
        slip = name_slip(names[l]);
    if (!slip.empty())
        figyelmeztet(inp_name, r, slip);
}

// mark_component: enters the names of component line r (in str) in the header row and marks
// them "0" in row r; false past the limits of a line or of the header row
static bool mark_component(int r)
{
    std::string names[NAMES];
    int k = 0;
    for (char ch : str) {
        if (ch != ',') {
            names[k] += ch;
        } else if (++k == NAMES) {
            hiba(inp_name, r, "egy sorban legfeljebb " + std::to_string(NAMES) + " név lehet");
            return false;
        }
    }
    warn_component(r, names, k);
    for (int l = 0; l <= k; l++) {
        int c = keres(tabla[0], names[l]);
        if (c < 0 && oszlm == COLS) {
            hiba(inp_name, r,
                 "legfeljebb " + std::to_string(COLS - 1) + " különböző attribútum lehet");
            return false;
        }
        if (c < 0) {
            c = oszlm++;
            tabla[0][c] = names[l];
        }
        tabla[r][c] = "0";
    }
    return true;
}

// read_decomp: opens inp and reads the component lines up to the first empty line, or the end
// of the file, into the tableau; sets sorm and oszlm; false when refused
bool read_decomp()
{
    if (!open_input(inp))
        return false;
    detect_encoding();
    if (input_bom)
        inp.ignore(3);
    oszlm = 1; // grows with every new name, so that keres serves while the header fills
    // Every line read takes a row, the empty one that ends the section too; line r is row r.
    for (int r = 1;; r++) {
        tabla[r][0] = "r";
        if (!read_line(inp, str)) {
            hiba(inp_name, r, "olvasási hiba");
            return false;
        }
        if (str.empty()) {
            sorm = r;
            return true;
        }
        if (r == ROWS - 1) {
            hiba(inp_name, r, "legfeljebb " + std::to_string(ROWS - 2) + " komponens lehet");
            return false;
        }
        if (!mark_component(r))
            return false;
    }
}
