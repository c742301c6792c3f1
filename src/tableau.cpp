// tableau.cpp: the tableau store: the definitions of the program's globals, the tableau's
// start-up and the column look-up.
#include "tableau.h"

#include <filesystem>
#include <string>

std::ifstream inp;
std::string str;
std::filesystem::path inp_name;
std::filesystem::path out_name;
std::string tabla[ROWS][COLS];
int sorm = 0;
int oszlm = 0;
int comp_cols[ROWS][COLS];
int lhs_cols[FDS][SIDE];
int rhs_cols[FDS][SIDE];
int fd_count = 0;
int left[FDS][COLS];
int right[FDS][COLS];
bool input_bom = false;
int input_utf16 = 0;

// init_tabla: sets every cell to its row's symbol, the decimal text of the row, and row 0's
// label to "T"; the bounds go back to 0 until the decomposition is read
void init_tabla()
{
    for (int r = 0; r < ROWS; r++) {
        for (int c = 0; c < COLS; c++)
            tabla[r][c] = std::to_string(r);
        comp_cols[r][0] = 0;
    }
    tabla[0][0] = "T";
    sorm = 0;
    oszlm = 0;
}

// fresh_run: the globals as a run of the input file starts with them: the input closed, no line
// read, no dependency, nothing watching the chase, every cell its row's symbol
void fresh_run()
{
    close_input();
    inp.clear();
    str.clear();
    fd_count = 0;
    recording = false;
    init_tabla();
}

// keres: lowest attribute column 1 … oszlm-1 of row whose cell equals name, or -1
int keres(const std::string *row, const std::string &name)
{
    for (int c = 1; c < oszlm; c++)
        if (row[c] == name)
            return c;
    return -1;
}
