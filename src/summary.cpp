// summary.cpp: the answers of many input files as one table (--osszesito), for a teacher's pile
// of exercises: a line a file, fields separated by ";", in UTF-8, which a spreadsheet opens as
// CSV. Each file is read and chased as a plain run reads it; no output file and no page is
// written, and the console never waits.
#include "tableau.h"

#include <cstring>
#include <iostream>
#include <sstream>

// csv: a field as a spreadsheet takes it for text: one that starts as a formula would with a '
// before it, one that holds a ";", a quote or a line break in quotes, its quotes doubled
static std::string csv(std::string field)
{
    if (!field.empty() && std::string("=+-@").find(field[0]) != std::string::npos)
        field = "'" + field;
    if (field.find_first_of(";\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (char ch : field)
        quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return quoted + "\"";
}

const size_t REFUSAL_FIELD = 200; // the bytes of a refusal's field, at most

// refusal_field: the run's refusal, cut where it is longer than its field at a character's start,
// with a … in place of the rest
static std::string refusal_field()
{
    std::string text = last_refusal();
    if (text.size() <= REFUSAL_FIELD)
        return text;
    size_t cut = REFUSAL_FIELD - std::strlen("…");
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        cut--;
    return text.substr(0, cut) + "…";
}

std::string summary_line(const std::filesystem::path &file, const std::string &label, bool &refused)
{
    fresh_run();
    inp_name = file;
    // The echo of the dependencies is the plain run's: here the table is the output.
    std::ostringstream echo;
    std::streambuf *console = std::cout.rdbuf(echo.rdbuf());
    int verdict = read_input() ? vm_e() : -1;
    // The lines after the sections are looked over, as the copy of a plain run reads them.
    if (verdict >= 0)
        finish_input();
    std::cout.rdbuf(console);
    std::string line = csv(label) + ";";
    if (verdict < 0) {
        refused = true;
        line += ";;;;;" + std::to_string(warnings_given()) + ";" + csv(refusal_field());
    } else {
        line += std::string(verdict == 1 ? "igen" : "nem") + ";" +
                (all_preserved() ? "igen" : "nem") + ";" + std::to_string(sorm - 1) + ";" +
                std::to_string(oszlm - 1) + ";" + std::to_string(fd_count) + ";" +
                std::to_string(warnings_given()) + ";" + (empty_file() ? "üres fájl" : "");
    }
    close_input();
    return line + "\n";
}

std::string summary_head(bool console)
{
    // A spreadsheet reads the accents of a file only by UTF-8's mark.
    return std::string(console ? "" : "\xEF\xBB\xBF") +
           "fájl;veszteségmentes;függőségőrző;komponensek;attribútumok;függőségek;"
           "figyelmeztetések;hiba\n";
}

int write_summary(const std::vector<std::filesystem::path> &files)
{
    put_text(std::cout, summary_head(on_console(true)));
    bool refused = false;
    for (const std::filesystem::path &file : files)
        put_text(std::cout, summary_line(file, shown_path(file), refused));
    std::cout.flush();
    return console_written() && !refused ? 0 : 1;
}
