// main.cpp: lossless decides whether a decomposition is lossless-join under a set of functional
// dependencies, by the tableau test, and writes the input and the verdict to an output file.
#include "tableau.h"

int main(int argc, char *argv[])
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
    bool trace = false, html = false;
    bool ok = read_options(argc, argv, trace, html);
    // The two file names come from the command line or the prompts.
    ok = ok && get_names(argv);
    // Every cell starts as its row's symbol.
    init_tabla();
    // The component lines fill the header row and mark each component's attributes "0".
    ok = ok && read_decomp();
    if (ok && (trace || html))
        watch_chase();
    // The dependencies are read, echoed as column numbers and chased: 1 lossless, 0 not.
    int verdict = ok ? vm_e() : -1;
    // The output file: the input file copied, then the verdict in words.
    ok = verdict >= 0 && write_report(verdict);
    // The tableau before and after the chase, its steps, and why the verdict holds.
    if (ok && trace)
        print_trace(verdict);
    // On a terminal, the verdict and where it went.
    if (ok)
        show_result(verdict, trace);
    // The same as a page, once the output file is written.
    if (ok && html)
        ok = write_page(verdict);
    step_hook = nullptr;
    // The input is read for the last time: an editor may save it while the window waits.
    close_input();
    // The console window waits for a key, so that the echo and any message can be read.
    pause_console();
    return ok ? 0 : 1;
}
