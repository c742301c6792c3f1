// trace.cpp: the run that shows the chase (-t): the column numbering, the tableau as the
// decomposition left it, every application of a dependency that changed a cell, the final
// tableau and why the verdict holds. It watches the chase through step_hook and prints after it.
#include "tableau.h"

#include <algorithm>
#include <iostream>
#include <vector>

static std::string start[ROWS][COLS];  // the cells as the decomposition reader left them
static std::string seen[ROWS][COLS];   // the cells as the last step left them
static std::vector<std::string> steps; // one line for each step that changed a cell
static int last_pass;                  // the pass of the last such step, 0 while there is none

// notation: a symbol as the textbooks write it: "a" for the distinguished "0", b and its text
// for the others
static std::string notation(const std::string &symbol)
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

// table: the tableau of cells as lines of left-aligned columns two blanks apart: the attribute
// names over the component rows r1, r2, …
static std::string table(const std::string (*cells)[COLS])
{
    std::vector<std::vector<std::string>> lines(1, std::vector<std::string>(1));
    for (int c = 1; c < oszlm; c++)
        lines[0].push_back(shown(tabla[0][c]));
    for (int r = 1; r < sorm; r++) {
        lines.push_back({"r" + std::to_string(r)});
        for (int c = 1; c < oszlm; c++)
            lines.back().push_back(notation(cells[r][c]));
    }
    std::vector<size_t> widths(static_cast<size_t>(oszlm > 0 ? oszlm : 1), 0);
    for (const auto &line : lines)
        for (size_t i = 0; i < line.size(); i++)
            widths[i] = std::max(widths[i], width(line[i]));
    std::string text;
    for (const auto &line : lines) {
        std::string s;
        for (size_t i = 0; i < line.size(); i++) {
            s += line[i];
            if (i + 1 < line.size())
                s += std::string(widths[i] - width(line[i]) + 2, ' ');
        }
        text += s + "\n";
    }
    return text;
}

// side: the names of the columns of a side, each once, joined by commas
static std::string side(const int *columns)
{
    std::string s;
    for (int i = 0; columns[i] != 0; i++)
        s += (i > 0 ? "," : "") + shown(tabla[0][columns[i]]);
    return s;
}

// note_step: the line of the application of dependency d in pass that changed the cells where
// the tableau now differs from what the last step left
static void note_step(int pass, int d)
{
    std::string line = std::to_string(pass) + ". kör, " + std::to_string(d + 1) + ". függőség (" +
                       side(left[d]) + "->" + side(right[d]) + "):";
    const char *sep = " ";
    for (int r = 1; r < sorm; r++) {
        for (int c = 1; c < oszlm; c++) {
            if (tabla[r][c] == seen[r][c])
                continue;
            line += sep + ("r" + std::to_string(r)) + "." + shown(tabla[0][c]) + ": " +
                    notation(seen[r][c]) + " -> " + notation(tabla[r][c]);
            seen[r][c] = tabla[r][c];
            sep = ", ";
        }
    }
    steps.push_back(line);
    last_pass = pass;
}

// watch_chase: keeps the tableau as read and has the chase step, noting each step that
// changes a cell
void watch_chase()
{
    for (int r = 0; r < ROWS; r++)
        for (int c = 0; c < COLS; c++)
            start[r][c] = seen[r][c] = tabla[r][c];
    steps.clear();
    last_pass = 0;
    step_hook = note_step;
}

// proof: why the verdict holds, in a sentence or two
static std::string proof(int verdict)
{
    if (verdict == 1)
        return "Az r" + std::to_string(full_row()) +
               " sor csupa a: a függőségek miatt a komponensekre vett vetületek "
               "összekapcsolásának minden sora benne van a relációban.";
    return "A végső tabló relációként teljesíti az összes függőséget, a komponensekre vett "
           "vetületeinek összekapcsolása viszont tartalmazza a csupa a sort, amely nincs a "
           "tablóban: ez ellenpélda.";
}

// print_trace: prints the numbering, the tableaux, the steps and the verdict with its proof
void print_trace(int verdict)
{
    std::string text = "Oszlopok:";
    for (int c = 1; c < oszlm; c++)
        text += (c > 1 ? ", " : " ") + std::to_string(c) + " = " + shown(tabla[0][c]);
    if (oszlm <= 1)
        text += " nincsenek";
    text += "\n\nKezdő tabló:\n" + table(start) + "\n";
    for (const std::string &line : steps)
        text += line + "\n";
    if (steps.empty())
        text += "Egyik függőség sem változtat a tablón.\n";
    // The chase ends with the first pass that changes nothing: the one after the last step.
    text += "\nVégső tabló (" + std::to_string(last_pass + 1) + " kör):\n" + table(tabla) + "\n";
    text += std::string("Eredmény: ") + (verdict == 1 ? "" : "nem ") + "veszteségmentes\n" +
            proof(verdict) + "\n\n";
    step_hook = nullptr;
    put_text(std::cout, text);
}
