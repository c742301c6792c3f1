// main.cpp: lossless decides whether a decomposition is lossless-join under a set of functional
// dependencies, by the tableau test, and writes the input and the verdict to an output file.
#include "tableau.h"

#include <new>

// run: the whole run, from the arguments to the pause; the exit status
static int run(int argc, char *argv[])
{
    if (wants_help(argc, argv)) {
        print_usage();
        return 0;
    }
    if (wants_version(argc, argv)) {
        print_version();
        return 0;
    }
    // With -t (or --tablo) the run shows the tableau and the chase's steps as well; with --html
    // it writes them as a web page beside the output file. Options stand anywhere.
    bool trace = false, html = false, summary = false;
    SheetAsk sheet;
    bool ok = read_options(argc, argv, trace, html, summary, sheet);
    // With --osszesito, a table of the answers of every file named, and nothing else.
    if (ok && summary)
        return write_summary(summary_files(argv));
    // With --feladatsor, a teacher's sheet of exercises, their answers and their table.
    if (ok && sheet.count > 0)
        return write_sheet(sheet);
    // The two file names come from the command line or the prompts.
    ok = ok && get_names(argv);
    // Every cell starts as its row's symbol.
    init_tabla();
    // The component lines fill the header row and mark each component's attributes "0"; the
    // dependencies are read and echoed as column numbers.
    ok = ok && read_input();
    if (ok && (trace || html))
        watch_chase();
    // The tableau is chased: 1 lossless, 0 not.
    int verdict = ok ? vm_e() : -1;
    // The page's name, while the input and the output are the files the user named: a link to
    // either is no name for it. (Named later it would be the same: the output is renamed only
    // with the page, and a link is judged by its target, made yet or not.)
    std::filesystem::path page = html ? page_name() : std::filesystem::path();
    // The output file: the input file copied, then the verdict in words; with --html the same as
    // a page, beside it. Both are written whole before either replaces its old file, and then
    // both do, together. The files come first, so that a reader of the console that stops early
    // (| head) costs no file.
    hold_replacing();
    ok = verdict >= 0 && write_report(verdict);
    bool paged = ok && html && write_page(verdict, page);
    ok = replace_held(ok && (paged || !html));
    // The tableau before and after the chase, its steps, and why the verdict holds.
    if (ok && trace)
        print_trace(verdict);
    // On a terminal, the verdict and where it went; where the page went.
    if (ok)
        show_result(verdict, trace);
    if (ok && paged)
        show_page(page);
    recording = false;
    // The input is read for the last time: an editor may save it while the window waits.
    close_input();
    // What could not be written to standard output is an error, as it is for any file.
    ok = console_written() && ok;
    // The console window waits for a key, so that the echo and any message can be read.
    pause_console();
    return ok ? 0 : 1;
}

int main(int argc, char *argv[])
{
    // Descriptors 0, 1 and 2 that the caller closed are held, so that no file of the run is
    // given their numbers.
    hold_standard_files();
    // Memory that runs out is said, and replaces nothing: the new files are removed.
    std::set_new_handler(out_of_memory);
    return run(argc, argv);
}
