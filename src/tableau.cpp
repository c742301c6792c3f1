// tableau.cpp: the tableau store, the line reading of the input file and the reader of its
// decomposition section.
#include "tableau.h"

#include <filesystem>

std::ifstream inp;
std::string str;
std::string inp_name;
std::string out_name;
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
    // Files written on Windows end their lines in CR LF; they read the same everywhere.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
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
