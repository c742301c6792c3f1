// fuzz_run.cpp: whole runs in-process on the fuzzer's bytes as the input file: the
// decomposition, the dependencies and the chase, and the report into a temporary output file;
// once plain and once showing the chase (-t) and writing its page (--html), the input read
// another way, which must agree; the bytes typed at the prompts; and the first line's words as a
// command line, with the sheet of exercises that it may ask for, each exercise run with -t.
#include "tableau.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// bytes_of: the whole of file
static std::string bytes_of(const std::string &file)
{
    std::ifstream f(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// run: one whole run in-process on the input file, with the trace and the page or without either;
// false when refused
static bool run(bool trace, int &verdict)
{
    fresh_run();
    bool ok = read_input();
    if (ok && trace)
        watch_chase();
    verdict = ok ? vm_e() : -1;
    ok = verdict >= 0 && write_report(verdict);
    if (ok && trace)
        print_trace(verdict);
    if (ok && trace && !write_page(verdict, page_name()))
        std::abort(); // the folder is ours: the page can always be written
    recording = false;
    return ok;
}

// own_markup: true when every tag of page is one that the page writer makes
static bool own_markup(const std::string &page)
{
    static const std::set<std::string> tags = {"!DOCTYPE html",
                                               "html lang=\"hu\"",
                                               "/html",
                                               "head",
                                               "/head",
                                               "meta charset=\"utf-8\"",
                                               "title",
                                               "/title",
                                               "style",
                                               "/style",
                                               "body",
                                               "/body",
                                               "h1",
                                               "/h1",
                                               "h2",
                                               "/h2",
                                               "h3",
                                               "/h3",
                                               "section",
                                               "section class=\"step\"",
                                               "/section",
                                               "pre class=\"input\"",
                                               "/pre",
                                               "p",
                                               "p class=\"change\"",
                                               "p id=\"verdict\"",
                                               "div id=\"summary\"",
                                               "/div",
                                               "section id=\"exam\"",
                                               "table class=\"forms\"",
                                               "table class=\"synthesis\"",
                                               "table class=\"bcnf\"",
                                               "table class=\"tableau cont\"",
                                               "td class=\"nf\"",
                                               "/p",
                                               "table class=\"tableau\"",
                                               "/table",
                                               "tr",
                                               "tr class=\"agree\"",
                                               "tr class=\"full\"",
                                               "/tr",
                                               "th",
                                               "/th",
                                               "td",
                                               "td class=\"changed\"",
                                               "/td",
                                               "sub",
                                               "/sub",
                                               "del",
                                               "/del"};
    // A header of a column number holds the column's name in its title, escaped: no quote in it.
    const std::string titled = "th title=\"";
    for (size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
        size_t end = page.find('>', at);
        if (end == std::string::npos)
            return false;
        std::string tag = page.substr(at + 1, end - at - 1);
        bool title = tag.compare(0, titled.size(), titled) == 0 && tag.back() == '"' &&
                     tag.find('"', titled.size()) == tag.size() - 1;
        if (!title && tags.count(tag) == 0)
            return false;
    }
    return true;
}

// twins_agree: aborts where a loop that looks at many bytes at once and its twin of one byte at
// a time disagree on bytes, in pieces of sizes taken from the bytes themselves (the copy and
// UTF-16 a byte a unit on the bytes whole)
static void twins_agree(const std::string &bytes)
{
    Utf8Scan wide, narrow;
    TailScan at, at_bytes;
    long found[4], found_bytes[4];
    static char w[1 << 17], w_bytes[1 << 17];
    size_t piece = 1 + bytes.size() % 97;
    for (size_t i = 0; i < bytes.size(); i += piece) {
        const char *p = bytes.data() + i;
        size_t n = std::min(piece, bytes.size() - i);
        scan_utf8(wide, p, n);
        scan_utf8_bytes(narrow, p, n);
        if (unusual(p, n) != unusual_bytes(p, n))
            std::abort();
        long k = arrow_lines(at, p, n, found, 4),
             k_bytes = arrow_lines_bytes(at_bytes, p, n, found_bytes, 4);
        if (k != k_bytes || at.line != at_bytes.line || at.fresh != at_bytes.fresh ||
            !std::equal(found, found + std::min(k, 4L), found_bytes))
            std::abort();
    }
    end_scan(wide);
    end_scan(narrow);
    if (wide.bad != narrow.bad || (!wide.bad && wide.multibyte != narrow.multibyte))
        std::abort();
    size_t n = std::min(bytes.size(), sizeof w - 64);
    size_t put = copy_without_crlf(bytes.data(), n, w);
    if (put != copy_without_crlf_bytes(bytes.data(), n, w_bytes) ||
        std::memcmp(w, w_bytes, put) != 0)
        std::abort();
    // The bytes as UTF-16 both ways, a byte a unit.
    for (bool big : {false, true})
        if (ascii_units(bytes.data(), n, big, w) !=
                ascii_units_bytes(bytes.data(), n, big, w_bytes) ||
            std::memcmp(w, w_bytes, n / 2) != 0)
            std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Each worker process has a folder of its own.
    static const fs::path dir = [] {
        std::string d = (fs::temp_directory_path() / "lossless-fuzz-XXXXXX").string();
        if (mkdtemp(d.data()) == nullptr)
            std::abort();
        return fs::path(d);
    }();
    static std::ostringstream console;
    std::cout.rdbuf(console.rdbuf());
    std::cerr.rdbuf(console.rdbuf());
    console.str("");

    const std::string input(reinterpret_cast<const char *>(data), size);
    inp_name = (dir / "in.txt").string();
    out_name = (dir / "out.txt").string();
    {
        std::ofstream f(inp_name, std::ios::binary | std::ios::trunc);
        f << input;
    }
    fs::remove(out_name);
    int verdict;
    bool ok = run(false, verdict);

    // What a run promises whatever the bytes: the input stays as it was, a refused run leaves no
    // output file, and a finished one ends its output file with the verdict.
    if (bytes_of(inp_name) != input)
        std::abort();
    if (!ok && fs::exists(out_name))
        std::abort();
    // The verdict is in the file's encoding: UTF-8 where it starts with the mark, the single
    // byte 0xE9 for the é where it is pure ASCII.
    bool ascii = std::all_of(input.begin(), input.end(),
                             [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    if (ok &&
        ((input.compare(0, 3, "\xEF\xBB\xBF") == 0 && !utf8_input()) || (ascii && utf8_input())))
        std::abort();
    // A UTF-16 input gets it in its UTF-16.
    const std::string e = utf8_input() ? "\xC3\xA9" : "\xE9";
    std::string tail = (verdict == 1 ? "vesztes" : "nem vesztes") + e + "gmentes";
    if (input_utf16)
        tail = utf16_bytes(tail);
    std::string out = ok ? bytes_of(out_name) : tail;
    if (out.size() < tail.size() || out.compare(out.size() - tail.size(), tail.size(), tail) != 0)
        std::abort();

    // The run with the trace steps through the chase that the plain run skips: it must come to
    // the same verdict and output file, and print the plain run's console text first. It reads
    // the input another way too: in blocks of a few hundred bytes rather than the plain run's
    // one block, and looks at every byte of the encoding, of the tail's arrows and of the copy
    // one by one beside the loops that look at many at once, which must agree.
    const std::string plain = console.str();
    console.str("");
    fs::remove(out_name);
    int traced_verdict;
    input_block = 1 + size % 500;
    bool traced_ok = run(true, traced_verdict);
    input_block = BLOCK;
    twins_agree(input);
    if (traced_ok != ok || traced_verdict != verdict || (ok && bytes_of(out_name) != out))
        std::abort();
    if (console.str().compare(0, plain.size(), plain) != 0)
        std::abort();

    // The table of many files reads the file as the plain run does: refused where it is, else
    // its verdict in the second field; it writes no file.
    fs::remove(out_name);
    std::ostringstream table_out, table_err; // the table, and the messages apart from it
    std::cout.rdbuf(table_out.rdbuf());
    std::cerr.rdbuf(table_err.rdbuf());
    int summary_status = write_summary({inp_name});
    std::cout.rdbuf(console.rdbuf());
    std::cerr.rdbuf(console.rdbuf());
    std::string table = table_out.str();
    size_t row = table.find('\n') + 1;
    std::string field = table.substr(row);
    field = field.substr(field.find(';') + 1);
    field = field.substr(0, field.find(';'));
    if (summary_status != (ok ? 0 : 1) || fs::exists(out_name) ||
        field != (!ok            ? ""
                  : verdict == 1 ? "igen"
                                 : "nem"))
        std::abort();

    // No byte of a name reaches the page as markup: every < opens one of the page's own tags.
    if (ok && !own_markup(bytes_of(page_name().string())))
        std::abort();

    // The same bytes typed at the prompts, from a pipe and from a terminal, where a line without
    // a word is an empty answer: every answer is one name, and none spans two lines.
    for (bool one_line : {false, true}) {
        std::istringstream typed(input);
        std::streambuf *keyboard = std::cin.rdbuf(typed.rdbuf());
        std::cin.clear();
        // On a terminal the rest of an unquoted answer's line is looked at too: it holds no line
        // break either, and starts with the answer.
        fs::path name, line;
        while (read_answer(name, one_line, one_line ? &line : nullptr))
            if (name.native().find('\n') != std::string::npos ||
                line.native().find('\n') != std::string::npos ||
                (!line.empty() &&
                 line.native().compare(0, name.native().size(), name.native()) != 0))
                std::abort();
        std::cin.rdbuf(keyboard);
    }

    // The first line's words as the command line: the options are taken or refused, wherever. A
    // command line's argument ends at its first NUL, as the program sees it.
    std::istringstream line(input.substr(0, input.find('\n')));
    std::vector<std::string> words = {"lossless"};
    for (std::string w; words.size() < 9 && line >> w;)
        words.push_back(w.substr(0, w.find('\0')));
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    bool trace = false, page = false, summary = false;
    SheetAsk sheet;
    int argc = static_cast<int>(words.size());
    auto options_end = std::find(words.begin() + 1, words.end(), "--");
    bool taken = !wants_help(argc, argv.data()) && !wants_version(argc, argv.data()) &&
                 read_options(argc, argv.data(), trace, page, summary, sheet);
    if (taken && std::find(words.begin() + 1, options_end, "-x") != options_end)
        std::abort(); // an argument that is no option is refused, before a "--"

    // A sheet that the options ask for, of a few exercises, in a folder of this worker's own
    // (never one the bytes name): every file written, each exercise read as a run reads it.
    if (taken && sheet.count > 0) {
        sheet.count = 1 + sheet.count % 3;
        sheet.folder = dir / "sheet";
        sheet.seed = sheet.seeded ? sheet.seed : size;
        sheet.seeded = true;
        fs::remove_all(sheet.folder);
        if (write_sheet(sheet) != 0)
            std::abort();
        size_t files = 0;
        for (const fs::directory_entry &e : fs::directory_iterator(sheet.folder))
            files += e.is_regular_file() && e.file_size() > 0;
        if (files != static_cast<size_t>(sheet.count) + 3)
            std::abort();
        // Every exercise, run with -t as a student would run it, comes to the answers the sheet
        // gives it: the verdict and the preservation of its table's line, the verdict of its
        // answer in the key; no warning and no refusal.
        std::string table = bytes_of((sheet.folder / "osszesito.csv").string());
        std::string key = bytes_of((sheet.folder / "megoldasok.html").string());
        std::istringstream rows(table.substr(table.find('\n') + 1));
        for (int k = 1; k <= sheet.count; k++) {
            std::string number = (k < 10 ? "0" : "") + std::to_string(k), row;
            inp_name = sheet.folder / ("feladat-" + number + ".txt");
            out_name = dir / "exercise.out.txt";
            console.str("");
            int answer;
            if (!run(true, answer) || warnings_given() != 0 || !std::getline(rows, row))
                std::abort();
            std::string want = "feladat-" + number + ".txt;" + (answer == 1 ? "igen;" : "nem;") +
                               (all_preserved() ? "igen;" : "nem;");
            if (row.compare(0, want.size(), want) != 0 ||
                console.str().find(verdict_line(answer) + "\n") == std::string::npos ||
                key.find("<p id=\"verdict-" + std::to_string(k) + "\">" + verdict_line(answer) +
                         "</p>") == std::string::npos)
                std::abort();
        }
        fs::remove_all(sheet.folder);
    }
    return 0;
}
