// e2e_files_test.cpp: whole runs of the program: the files the program writes and what it may not
// do to the student's: the output replaced whole or not at all, links, descriptors, permissions,
// signals, memory, the longest names.
#include "e2e.h"

namespace e2e
{
namespace
{

// The rows of this area's table
const std::vector<Row> &files_rows()
{
    static const std::vector<Row> table = {
        // The output file.
        {.name = "not_lossless",
         .args = io,
         .input = "A,B\nB,C\n\nA->B\n",
         .out = "1;  => 2; \n\n",
         .output = "A,B\nB,C\n\nA->B\n\n\n" + NOT_OK},
        // Hostile names and files.
        {.name = "input_name_of_1_mb",
         .in = std::string(1 << 20, 'x') + "\nout.txt\n",
         .input = OVERVIEW,
         .out = "Input neve:\n",
         .err = "lossless: " + std::string(1 << 20, 'x') + ": nem nyitható meg olvasásra\n",
         .status = 1},
        {.name = "output_name_of_1_mb",
         .args = {"in.txt"},
         .in = std::string(1 << 20, 'x') + "\n",
         .input = OVERVIEW,
         .out = "Output neve:\n" + OVERVIEW_ECHO,
         .err = "lossless: " + std::string(1 << 20, 'x') + ": nem nyitható meg írásra\n",
         .status = 1},
        {.name = "attribute_name_of_1_mb",
         .args = io,
         .input = std::string(1 << 20, 'x') + ",B\nB,C\n\nB->C\n",
         .out = OVERVIEW_ECHO,
         .output = std::string(1 << 20, 'x') + ",B\nB,C\n\nB->C\n\n\n" + OK},
        {.name = "nul_and_high_bytes_in_names",
         .args = io,
         .input = bytes("A\0B,\xE9\n\n\xE9->A\0B\n"),
         .out = "2;  => 1; \n\n",
         .err = warning(1, "az \"A\\0B\" névben vezérlőkarakter áll") +
                warning(3, "az \"A\\0B\" névben vezérlőkarakter áll"),
         .output = bytes("A\0B,\xE9\n\n\xE9->A\0B\n\n\n") + OK},
        {.name = "unknown_name_of_nul_and_high_bytes",
         .args = io,
         .input = bytes("A,B\n\n\xE9\0->A\n"),
         .out = "-1;  => 1; \n\n",
         // 0xE9 is an é in the single-byte code page; the message shows it in UTF-8.
         .err = warning(3, "az \"\xC3\xA9\\0\" névben vezérlőkarakter áll") +
                "lossless: in.txt:3: ismeretlen attribútum: \"\xC3\xA9\\0\"\n",
         .status = 1},
        {.name = "nothing_but_line_breaks",
         .args = io,
         .input = "\n\n\n\n",
         .out = "\n",
         .err = NO_COMPONENT,
         .output = "\n\n\n\n\n\n" + NOT_OK},
    };
    return table;
}

INSTANTIATE_TEST_SUITE_P(Files, E2e, ::testing::ValuesIn(files_rows()), row_name);

// leftovers: the files of dir that the program made for itself and left behind
std::vector<std::string> leftovers(const fs::path &dir)
{
    std::vector<std::string> found;
    for (const auto &e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".lossless-") != std::string::npos)
            found.push_back(e.path().filename().string());
    return found;
}

// Nothing of the student's is lost: files beside the run, named or not, by their bytes before and
// after it. A page never lands on the input or the output, by any name or link (on Windows in any
// letter case): .html goes on the name again until it names neither.
TEST(Files, ThePageNeverLandsOnTheInputOrTheOutput)
{
    const std::string PAGE = "<!DOCTYPE html>"; // a file that starts so is a page
    const std::string COPY = eol(OVERVIEW + "\n\n") + OK;
    struct Case {
        const char *what;
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> before, after;
        std::pair<std::string, std::string> link = {}; // a hard link made, to a file of before
    };
    // Under Wine the files are on a Linux folder, seen as Windows sees it: X.HTML is x.html.
    const std::string big = windows() ? "x.html.html" : "x.html";
    const std::vector<Case> cases = {
        {"an exercise saved as .html, the output without an extension",
         {"--html", "x.html", "x"},
         {{"x.html", OVERVIEW}},
         {{"x.html", OVERVIEW}, {"x", COPY}, {"x.html.html", PAGE}}},
        {"the same, the output named by a path",
         {"--html", "x.html", "./x"},
         {{"x.html", OVERVIEW}},
         {{"x.html", OVERVIEW}, {"x", COPY}, {"x.html.html", PAGE}}},
        {"the output's own name, and the input after it",
         {"--html", "z.html.html", "z.html"},
         {{"z.html.html", OVERVIEW}},
         {{"z.html.html", OVERVIEW}, {"z.html", COPY}, {"z.html.html.html", PAGE}}},
        {"a page name hard-linked to the output",
         {"--html", "in.txt", "o"},
         {{"in.txt", OVERVIEW}, {"o", "old"}},
         {{"in.txt", OVERVIEW}, {"o", COPY}, {"o.html", "old"}, {"o.html.html", PAGE}},
         {"o.html", "o"}},
        {"the input, and a name hard-linked to it",
         {"--html", "x.html", "x"},
         {{"x.html", OVERVIEW}},
         {{"x.html", OVERVIEW}, {"x.html.html", OVERVIEW}, {"x", COPY}, {"x.html.html.html", PAGE}},
         {"x.html.html", "x.html"}},
        {"the input in capitals",
         {"--html", "X.HTML", "x"},
         {{"X.HTML", OVERVIEW}},
         {{"X.HTML", OVERVIEW}, {"x", COPY}, {big, PAGE}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = fresh_dir("lossless-page-name");
        for (const auto &f : c.before)
            spit(dir / f.first, f.second);
        if (!c.link.first.empty())
            fs::create_hard_link(dir / c.link.second, dir / c.link.first);
        std::string out, err;
        EXPECT_EQ(run_program(dir, c.args, "", out, err), 0) << err;
        for (const auto &f : c.after) {
            SCOPED_TRACE(f.first);
            std::string got = slurp(dir / f.first);
            if (f.second == PAGE)
                EXPECT_EQ(got.substr(0, PAGE.size()), PAGE);
            else
                EXPECT_TRUE(got == f.second) << got.substr(0, 200);
        }
        EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
        fs::remove_all(dir);
    }
}

// notes: numbered lines of notes, at least bytes of them: a tail that takes the copy a while
std::string notes(size_t bytes)
{
    std::string tail;
    for (int i = 0; tail.size() < bytes; i++)
        tail += "line " + std::to_string(i) + " of notes\n";
    return tail;
}

// The output is replaced whole or not at all: a write cut by the limit of a file's size (the
// signal, or with the signal ignored the failed write), a kill in the middle of the copy, a full
// standard output, two runs at once, an allocation that fails. The old output stays byte for byte
// where the run doesn't finish it, and no file of the run's own is left where it lives to remove
// it.
TEST(Files, TheOutputIsReplacedWholeOrNotAtAll)
{
    if (windows())
        GTEST_SKIP() << "limits and signals of Linux";
    const std::string OLD = "the old output\n";
    const std::string tail = notes(4u << 20);
    const std::string input = OVERVIEW + "\n" + tail;
    struct Case {
        const char *what;
        std::vector<std::string> args;
        void (*set)();   // in the child, before the program starts
        const char *out; // its standard output
        int status;      // how it ends
        std::string err; // its standard error
        bool replaced;   // the output is the new one, else the old
    };
    static auto small_files = [] {
        rlimit r = {1 << 20, 1 << 20};
        setrlimit(RLIMIT_FSIZE, &r);
    };
    const std::vector<Case> cases = {
        {"a write past the size limit",
         {"in.txt", "out.txt"},
         [] { small_files(); },
         ".stdout",
         128 + SIGXFSZ,
         "",
         false},
        {"a write past the size limit, the signal ignored",
         {"in.txt", "out.txt"},
         [] {
             small_files();
             signal(SIGXFSZ, SIG_IGN);
         },
         ".stdout",
         1,
         "lossless: out.txt: írási hiba\n",
         false},
        {"a page past the size limit, the signal ignored: neither file replaced",
         {"--html", "small.txt", "out.txt"},
         [] {
             rlimit r = {17000, 17000};
             setrlimit(RLIMIT_FSIZE, &r);
             signal(SIGXFSZ, SIG_IGN);
         },
         ".stdout",
         1,
         "lossless: out.html: írási hiba\n",
         false},
        {"standard output full",
         {"-t", "in.txt", "out.txt"},
         nullptr,
         "/dev/full",
         1,
         "lossless: írási hiba a szabványos kimeneten\n",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = fresh_dir("lossless-whole");
        spit(dir / "in.txt", input);
        spit(dir / "small.txt", OVERVIEW + "\n" + std::string(15000, 'x') + "\n");
        spit(dir / "out.txt", OLD);
        spit(dir / "out.html", "the old page\n");
        int status = ended(started(dir, c.args, c.out, c.set));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(slurp(dir / ".stderr"), c.err);
        std::string copy = c.replaced ? slurp(dir / (c.args[c.args.size() - 2])) : "";
        EXPECT_TRUE(slurp(dir / "out.txt") == (c.replaced ? copy + "\n\n" + OK : OLD));
        EXPECT_EQ(slurp(dir / "out.html"), "the old page\n");
        EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
        fs::remove_all(dir);
    }
    // A new output that the limit cuts, the signal ignored, is not left behind in part.
    {
        fs::path dir = fresh_dir("lossless-whole-new");
        spit(dir / "in.txt", input);
        int status = ended(started(dir, {"in.txt", "new.txt"}, ".stdout", [] {
            small_files();
            signal(SIGXFSZ, SIG_IGN);
        }));
        EXPECT_EQ(status, 1);
        EXPECT_EQ(slurp(dir / ".stderr"), "lossless: new.txt: írási hiba\n");
        EXPECT_FALSE(fs::exists(dir / "new.txt"));
        EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
        fs::remove_all(dir);
    }
    // Killed, or interrupted, in the middle of the copy, whenever that is: the old output, or the
    // new one whole; an interrupt leaves no file of the run's own.
    std::string big;
    while (big.size() < (48u << 20))
        big += tail;
    for (int sig : {SIGKILL, SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig);
        fs::path dir = fresh_dir("lossless-killed");
        spit(dir / "in.txt", OVERVIEW + "\n" + big);
        spit(dir / "out.txt", OLD);
        pid_t pid = started(dir, {"in.txt", "out.txt"}, ".stdout");
        for (int i = 0; i < 5000 && leftovers(dir).empty(); i++)
            usleep(200);
        kill(pid, sig);
        ended(pid);
        std::string after = slurp(dir / "out.txt");
        EXPECT_TRUE(after == OLD || after == OVERVIEW + "\n" + big + "\n\n" + OK) << after.size();
        if (sig != SIGKILL) {
            EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
        }
        fs::remove_all(dir);
    }
    // Two runs at once, of two inputs, into one output: one of the two whole outputs.
    {
        fs::path dir = fresh_dir("lossless-two-runs");
        const std::string other = "A,B\n\nA->B\n\n" + tail;
        spit(dir / "in.txt", input);
        spit(dir / "other.txt", other);
        for (int round = 0; round < 5; round++) {
            pid_t a = started(dir, {"in.txt", "out.txt"}, ".stdout");
            pid_t b = started(dir, {"other.txt", "out.txt"}, ".stdout2");
            EXPECT_EQ(ended(a), 0);
            EXPECT_EQ(ended(b), 0);
            std::string after = slurp(dir / "out.txt");
            EXPECT_TRUE(after == input + "\n\n" + OK || after == other + "\n\n" + OK)
                << after.size();
        }
        EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
        fs::remove_all(dir);
    }
}

// What can't be had: memory. A component name of 64 MB with little address space to hold it is
// refused in words, the old output as it was.
TEST(Files, OutOfMemoryIsSaidAndReplacesNothing)
{
#ifdef LOSSLESS_SANITIZED
    GTEST_SKIP() << "the sanitizers' shadow memory needs more address space than is left here";
#endif
    if (windows())
        GTEST_SKIP() << "limits of Linux";
    fs::path dir = fresh_dir("lossless-memory");
    spit(dir / "in.txt", std::string(64u << 20, 'N') + ",B\nB,C\n\nB->C\n");
    spit(dir / "out.txt", "the old output\n");
    int status = ended(started(dir, {"in.txt", "out.txt"}, ".stdout", [] {
        rlimit r = {100u << 20, 100u << 20};
        setrlimit(RLIMIT_AS, &r);
    }));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(slurp(dir / ".stderr"), "lossless: nincs elég memória\n");
    EXPECT_EQ(slurp(dir / "out.txt"), "the old output\n");
    fs::remove_all(dir);
    // From the very first allocation on, and at the page after the output was written: said in
    // words, the old output and the old page as they were and no new file left. Below the
    // limits where the program starts at all the system's loader refuses (127); the limits are
    // found, not assumed, as they differ by build.
    dir = fresh_dir("lossless-memory-anywhere");
    spit(dir / "small.txt", OVERVIEW);
    // A long name: the page costs several times the memory that the output does.
    spit(dir / "big.txt", std::string(4u << 20, 'N') + ",B\nB,C\n\nB->C\n");
    static rlim_t limit;
    auto run_at = [&](rlim_t at, const char *input, bool html) {
        limit = at;
        spit(dir / "out.txt", "old\n");
        spit(dir / "out.html", "old page\n");
        std::vector<std::string> args = {input, "out.txt"};
        if (html)
            args.insert(args.begin(), "--html");
        return ended(started(dir, args, ".stdout", [] {
            rlimit r = {limit, limit};
            setrlimit(RLIMIT_AS, &r);
        }));
    };
    // refused: the run at that limit ran out of memory, said so and replaced nothing; false
    // where it succeeded
    auto refused = [&](int status) {
        EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
        if (status == 0)
            return false;
        EXPECT_EQ(status, 1);
        EXPECT_EQ(slurp(dir / ".stderr"), "lossless: nincs elég memória\n");
        EXPECT_EQ(slurp(dir / "out.txt"), "old\n");
        EXPECT_EQ(slurp(dir / "out.html"), "old page\n");
        return true;
    };
    // From the least limit at which the program starts: the first allocations.
    int refusals = 0;
    rlim_t at = 4u << 20;
    while (at < (64u << 20) && run_at(at, "small.txt", false) == 127)
        at += 16u << 10;
    for (int step = 0; step < 32; step++, at += 16u << 10) {
        SCOPED_TRACE(at);
        refusals += refused(run_at(at, "small.txt", true));
    }
    EXPECT_GT(refusals, 0);
    // least: the least limit (to 64 KB) at which the run of big.txt succeeds
    auto least = [&](bool html) {
        rlim_t low = 1u << 20, high = 1u << 30;
        while (high - low > (64u << 10)) {
            rlim_t mid = (low + high) / 2;
            (run_at(mid, "big.txt", html) == 0 ? high : low) = mid;
        }
        return high;
    };
    // Between them the output is written whole and the page runs out.
    rlim_t plain = least(false), paged = least(true);
    ASSERT_GT(paged, plain + (8u << 20));
    refusals = 0;
    for (at = plain; at < paged - (1u << 20); at += (paged - plain) / 16) {
        SCOPED_TRACE(at);
        refusals += refused(run_at(at, "big.txt", true));
    }
    EXPECT_GT(refusals, 8);
    fs::remove_all(dir);
}

// The output's permission bits are kept; a read-only output is refused, not replaced; one that is
// a symbolic link has its target replaced and stays a link; a device is written as it is.
TEST(Files, WhatTheOutputIsStaysSo)
{
    if (windows())
        GTEST_SKIP() << "modes and links of Linux";
    fs::path dir = fresh_dir("lossless-modes");
    spit(dir / "in.txt", OVERVIEW);
    const std::string COPY = OVERVIEW + "\n\n" + OK;
    std::string out, err;
    spit(dir / "kept.txt", "old\n");
    fs::permissions(dir / "kept.txt", fs::perms(0640));
    EXPECT_EQ(run_program(dir, {"in.txt", "kept.txt"}, "", out, err), 0) << err;
    EXPECT_EQ(fs::status(dir / "kept.txt").permissions(), fs::perms(0640));
    EXPECT_EQ(slurp(dir / "kept.txt"), COPY);
    // A new output gets the bits a new file gets.
    mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(run_program(dir, {"in.txt", "new.txt"}, "", out, err), 0) << err;
    EXPECT_EQ(fs::status(dir / "new.txt").permissions(), fs::perms(0666 & ~mask));
    // Under a mask of another group, the bits it leaves, the output's and the page's alike.
    mode_t caller = umask(027);
    EXPECT_EQ(run_program(dir, {"--html", "in.txt", "masked.txt"}, "", out, err), 0) << err;
    umask(caller);
    EXPECT_EQ(fs::status(dir / "masked.txt").permissions(), fs::perms(0640));
    EXPECT_EQ(fs::status(dir / "masked.html").permissions(), fs::perms(0640));
    // Refused for every user, root too, who could write it.
    spit(dir / "ro.txt", "old\n");
    fs::permissions(dir / "ro.txt", fs::perms(0444));
    EXPECT_EQ(run_program(dir, {"in.txt", "ro.txt"}, "", out, err), 1);
    EXPECT_EQ(err, "lossless: ro.txt: nem nyitható meg írásra\n");
    EXPECT_EQ(slurp(dir / "ro.txt"), "old\n");
    fs::create_directories(dir / "sub");
    spit(dir / "sub" / "target.txt", "old\n");
    fs::create_symlink("sub/target.txt", dir / "link.txt");
    EXPECT_EQ(run_program(dir, {"in.txt", "link.txt"}, "", out, err), 0) << err;
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(slurp(dir / "sub" / "target.txt"), COPY);
    EXPECT_EQ(run_program(dir, {"in.txt", "/dev/null"}, "", out, err), 0) << err;
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
    EXPECT_EQ(leftovers(dir / "sub"), std::vector<std::string>{});
    fs::remove_all(dir);
}

// A file name is shown as names from the file are: its control characters written out, so that
// no name beside a mistyped one reaches the terminal as a control sequence.
TEST(Files, FileNamesAreShownSafely)
{
    if (windows())
        GTEST_SKIP() << "Windows takes no control character in a file name";
    fs::path dir = fresh_dir("lossless-names");
    spit(dir / "k\x1b", OVERVIEW);
    spit(dir / "in\x9b.txt", OVERVIEW);
    std::string out, err;
    EXPECT_EQ(run_program(dir, {"ki", "out.txt"}, "", out, err), 1);
    EXPECT_EQ(err, "lossless: ki: nem nyitható meg olvasásra (talán: \"k\\x1B\"?)\n");
    EXPECT_EQ(run_program(dir, {"in\x9b.tx", "out.txt"}, "", out, err), 1);
    EXPECT_EQ(err, "lossless: in\\x9B.tx: nem nyitható meg olvasásra (talán: \"in\\x9B.txt\"?)\n");
    fs::remove_all(dir);
}

// As a user who may not read or write them (root reads and writes every file, so the run drops
// its privileges where it has them): an input that is there but can't be read is refused with the
// reason and without names beside it; a read-only output is refused and left as it was.
TEST(Files, WhatAUserMayNotReadOrWrite)
{
    if (windows())
        GTEST_SKIP() << "modes of Linux";
    fs::path dir = fresh_dir("lossless-as-another");
    fs::permissions(dir, fs::perms(0777));
    spit(dir / "in.txt", OVERVIEW);
    spit(dir / "locked.txt", OVERVIEW);
    spit(dir / "ro.txt", "old\n");
    fs::permissions(dir / "locked.txt", fs::perms::none);
    fs::permissions(dir / "ro.txt", fs::perms(0444));
    auto as_nobody = [] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(125);
    };
    EXPECT_EQ(ended(started(dir, {"locked.txt", "out.txt"}, ".stdout", as_nobody)), 1);
    EXPECT_EQ(slurp(dir / ".stderr"), "lossless: locked.txt: nem nyitható meg olvasásra: nincs "
                                      "jogosultság\n");
    EXPECT_EQ(ended(started(dir, {"in.txt", "ro.txt"}, ".stdout", as_nobody)), 1);
    EXPECT_EQ(slurp(dir / ".stderr"), "lossless: ro.txt: nem nyitható meg írásra\n");
    EXPECT_EQ(slurp(dir / "ro.txt"), "old\n");
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
    fs::remove_all(dir);
}

// The file that a name writes, whatever stands between: a link followed to its target whether
// that exists yet or not, and the link kept; the page's name judged by its link's target; a
// descriptor of the run's own written through, after what the run wrote there, and its input
// refused as the output; a chain of links that never ends refused. Each row compares the files
// before and after by their bytes, and finds no new file left behind.
TEST(Files, WhatANameWritesThroughLinksAndDescriptors)
{
    if (windows())
        GTEST_SKIP() << "links and descriptors of Linux";
    const std::string COPY = OVERVIEW + "\n\n" + OK;
    const std::string PAGE = "<!DOCTYPE html>";
    struct Case {
        const char *what;
        std::vector<std::string> args;
        void (*prepare)(const fs::path &dir);
        void (*set)(); // in the child, before the program starts
        int status;
        std::string err;
        std::vector<std::pair<std::string, std::string>> after; // a file and its bytes
        std::vector<std::string> links;                         // names still links
    };
    const std::vector<Case> cases = {
        {"a page name linked to the output, which doesn't exist yet",
         {"--html", "in.txt", "o.txt"},
         [](const fs::path &d) { fs::create_symlink("o.txt", d / "o.html"); },
         nullptr,
         0,
         "",
         {{"o.txt", COPY}, {"o.txt.html", PAGE}},
         {"o.html"}},
        // Through a folder and back: the link's end is named from elsewhere than the output.
        {"a page name linked to the output through two links",
         {"--html", "in.txt", "o.txt"},
         [](const fs::path &d) {
             fs::create_directory(d / "sub");
             fs::create_symlink("../o.txt", d / "sub" / "x");
             fs::create_symlink("sub/x", d / "o.html");
         },
         nullptr,
         0,
         "",
         {{"o.txt", COPY}, {"o.txt.html", PAGE}},
         {"o.html", "sub/x"}},
        {"a page name linked to the input",
         {"--html", "in.txt", "in"},
         [](const fs::path &d) { fs::create_symlink("in.txt", d / "in.html"); },
         nullptr,
         0,
         "",
         {{"in.txt", OVERVIEW}, {"in", COPY}, {"in.html.html", PAGE}},
         {"in.html"}},
        {"an output linked to a file not made yet",
         {"in.txt", "ki.txt"},
         [](const fs::path &d) {
             fs::create_directory(d / "res");
             fs::create_symlink("res/ki.txt", d / "ki.txt");
         },
         nullptr,
         0,
         "",
         {{"res/ki.txt", COPY}},
         {"ki.txt"}},
        {"a chain of links, the last one's target relative to its own folder",
         {"in.txt", "ki.txt"},
         [](const fs::path &d) {
             fs::create_directories(d / "a" / "b");
             fs::create_symlink("a/mid.txt", d / "ki.txt");
             fs::create_symlink("b/end.txt", d / "a" / "mid.txt");
         },
         nullptr,
         0,
         "",
         {{"a/b/end.txt", COPY}},
         {"ki.txt", "a/mid.txt"}},
        {"an output linked into a missing folder",
         {"in.txt", "ki.txt"},
         [](const fs::path &d) { fs::create_symlink("res/ki.txt", d / "ki.txt"); },
         nullptr,
         1,
         "lossless: ki.txt: nem nyitható meg írásra\n",
         {},
         {"ki.txt"}},
        {"a loop of links",
         {"in.txt", "l1"},
         [](const fs::path &d) {
             fs::create_symlink("l2", d / "l1");
             fs::create_symlink("l1", d / "l2");
         },
         nullptr,
         1,
         "lossless: l1: nem nyitható meg írásra\n",
         {},
         {"l1", "l2"}},
        // The test's own links in place of /dev/stdout and /dev/stdin, which are links of the
        // same kind: a build that gets them wrong replaces what stands in the test's folder, not
        // the system's.
        {"a link to /proc/self/fd/1, as /dev/stdout, appended to a log",
         {"in.txt", "stdout"},
         [](const fs::path &d) {
             spit(d / "log.txt", "old log\n");
             fs::create_symlink("/proc/self/fd/1", d / "stdout");
         },
         [] { dup2(open("log.txt", O_WRONLY | O_APPEND), 1); },
         0,
         "",
         {{"log.txt", "old log\n" + OVERVIEW_ECHO + COPY}},
         {}},
        {"/dev/fd/1 written over from where the run stands",
         {"in.txt", "/dev/fd/1"},
         [](const fs::path &d) { spit(d / "log.txt", "old log\n"); },
         [] {
             dup2(open("log.txt", O_WRONLY), 1);
             lseek(1, 4, SEEK_SET);
         },
         0,
         "",
         {{"log.txt", "old " + OVERVIEW_ECHO + COPY}},
         {}},
        {"/proc/self/fd/2", {"in.txt", "/proc/self/fd/2"}, nullptr, nullptr, 0, COPY, {}, {}},
        {"a link to /proc/self/fd/0, as /dev/stdin, that is the input",
         {"in.txt", "stdin"},
         [](const fs::path &d) { fs::create_symlink("/proc/self/fd/0", d / "stdin"); },
         [] { dup2(open("in.txt", O_RDONLY), 0); },
         1,
         "lossless: stdin: ugyanaz a fájl, mint az input\n",
         {{"in.txt", OVERVIEW}},
         {"stdin"}},
        {"a descriptor that the run was not given",
         {"in.txt", "/dev/fd/9"},
         nullptr,
         nullptr,
         1,
         "lossless: /dev/fd/9: nem nyitható meg írásra\n",
         {},
         {}},
        {"the input as standard output's file",
         {"in.txt", "out.txt"},
         nullptr,
         [] { dup2(open("in.txt", O_WRONLY | O_APPEND), 1); },
         1,
         "lossless: in.txt: ugyanaz a fájl, mint a szabványos kimenet\n",
         {{"in.txt", OVERVIEW}},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = fresh_dir("lossless-names-write");
        spit(dir / "in.txt", OVERVIEW);
        if (c.prepare)
            c.prepare(dir);
        int status = ended(started(dir, c.args, ".stdout", c.set));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(slurp(dir / ".stderr"), c.err);
        for (const auto &f : c.after) {
            SCOPED_TRACE(f.first);
            std::string got = slurp(dir / f.first);
            EXPECT_TRUE(f.second == PAGE ? got.compare(0, PAGE.size(), PAGE) == 0 : got == f.second)
                << got.substr(0, 200);
        }
        for (const std::string &link : c.links)
            EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
        for (const fs::directory_entry &e : fs::recursive_directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find(".lossless-"), std::string::npos)
                << e.path();
        fs::remove_all(dir);
    }
}

// Descriptors 0, 1 and 2 closed by the caller, in each combination: the output file holds the
// copy and the verdict and nothing else (no warning, no echo), and a closed standard output is
// still a failed write.
TEST(Files, ClosedStandardDescriptorsTakeNoFile)
{
    if (windows())
        GTEST_SKIP() << "descriptors of Linux";
    // A warning for standard error, given as the copy reads the lines after the sections, while
    // the new output file is open (the first write to a closed standard error would silence the
    // rest).
    const std::string input = OVERVIEW + "\nA->C\n";
    for (int closed = 1; closed < 8; closed++) {
        SCOPED_TRACE(closed);
        fs::path dir = fresh_dir("lossless-closed");
        spit(dir / "in.txt", input);
        spit(dir / ".closed", std::to_string(closed));
        pid_t pid = started(dir, {"in.txt", "out.txt"}, ".stdout", [] {
            int mask = std::stoi(slurp(".closed"));
            for (int fd = 0; fd < 3; fd++)
                if (mask & (1 << fd))
                    close(fd);
        });
        int status = ended(pid);
        bool out_closed = (closed & 2) != 0, err_closed = (closed & 4) != 0;
        EXPECT_EQ(status, out_closed ? 1 : 0);
        EXPECT_EQ(slurp(dir / "out.txt"), input + "\n\n" + OK);
        std::string err = slurp(dir / ".stderr");
        bool said = err.find("lossless: írási hiba a szabványos kimeneten\n") != std::string::npos;
        EXPECT_EQ(said, out_closed && !err_closed) << err;
        EXPECT_EQ(err.empty(), err_closed) << err;
        EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
        fs::remove_all(dir);
    }
}

// Every signal that ends a run by default, caught: sent while the copy is under way, the old
// output stays (or the new one whole, where the run was done), the new file is removed, and the
// run ends as that signal ends it.
TEST(Files, EverySignalThatEndsTheRunRemovesItsNewFile)
{
    if (windows())
        GTEST_SKIP() << "signals of Linux";
    const std::string OLD = "the old output\n";
    const std::string tail = notes(48u << 20);
    fs::path dir = fresh_dir("lossless-signals");
    spit(dir / "in.txt", OVERVIEW + "\n" + tail);
    const std::string NEW = OVERVIEW + "\n" + tail + "\n\n" + OK;
    const int signals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,   SIGTRAP,      SIGABRT,
                           SIGBUS,  SIGFPE,  SIGSEGV, SIGPIPE,  SIGALRM,      SIGTERM,
                           SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ,  SIGVTALRM,    SIGPROF,
                           SIGIO,   SIGPWR,  SIGSYS,  SIGRTMIN, SIGRTMIN + 1, SIGRTMAX};
    for (int sig : signals) {
        SCOPED_TRACE(strsignal(sig));
        spit(dir / "out.txt", OLD);
        // Whatever the test's own caller ignores, the run starts with every action the default.
        pid_t pid = started(dir, {"in.txt", "out.txt"}, ".stdout", [] {
            for (int s = 1; s < NSIG; s++)
                signal(s, SIG_DFL);
        });
        for (int i = 0; i < 5000 && leftovers(dir).empty(); i++)
            usleep(200);
        kill(pid, sig);
        int status = ended(pid);
        std::string after = slurp(dir / "out.txt");
        EXPECT_TRUE(after == OLD || after == NEW) << after.size();
        // A sanitized build reports the faults that its sanitizer watches, and exits with 1: the
        // action that was there before the run's own.
        bool reported = false;
#ifdef LOSSLESS_SANITIZED
        reported = sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE;
#endif
        if (after == OLD) {
            EXPECT_EQ(status, reported ? 1 : 128 + sig);
        }
        EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
    }
    fs::remove_all(dir);
}

// As root, who may write every file: a file with no write bit for anyone is refused all the same;
// a replaced file keeps its owner, its group and its mode, set-id bits too; a link in a folder
// that everyone may write (sticky, as /tmp) is followed only where the kernel would follow it,
// every link of a chain; as another user, a folder that takes no file and a file that the sticky
// bit keeps are refused before anything is written.
TEST(Files, WhatRootAndSharedFoldersMayNotDo)
{
    if (windows())
        GTEST_SKIP() << "users and modes of Linux";
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to make files of other users (CI runs as root)";
    const std::string COPY = OVERVIEW + "\n\n" + OK;
    const uid_t NOBODY = 65534;
    fs::path dir = fresh_dir("lossless-root");
    fs::permissions(dir, fs::perms(0777));
    spit(dir / "in.txt", OVERVIEW);
    fs::permissions(dir / "in.txt", fs::perms(0644));
    std::string out, err;

    spit(dir / "ro.txt", "old\n");
    fs::permissions(dir / "ro.txt", fs::perms(0444));
    EXPECT_EQ(run_program(dir, {"in.txt", "ro.txt"}, "", out, err), 1);
    EXPECT_EQ(err, "lossless: ro.txt: nem nyitható meg írásra\n");
    EXPECT_EQ(slurp(dir / "ro.txt"), "old\n");

    spit(dir / "theirs.txt", "old\n");
    ASSERT_EQ(chown((dir / "theirs.txt").c_str(), NOBODY, NOBODY), 0);
    ASSERT_EQ(chmod((dir / "theirs.txt").c_str(), 04750), 0);
    EXPECT_EQ(run_program(dir, {"in.txt", "theirs.txt"}, "", out, err), 0) << err;
    struct stat st;
    ASSERT_EQ(stat((dir / "theirs.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, NOBODY);
    EXPECT_EQ(st.st_gid, NOBODY);
    EXPECT_EQ(st.st_mode & 07777, 04750u);
    EXPECT_EQ(slurp(dir / "theirs.txt"), COPY);

    // A shared folder of the test's own, and links in it that another user planted.
    fs::path shared = dir / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms(01777));
    spit(dir / "secret", "secret\n");
    auto planted = [&](const char *link, const char *to, uid_t owner) {
        fs::create_symlink(to, shared / link);
        ASSERT_EQ(lchown((shared / link).c_str(), owner, owner), 0);
    };
    planted("ki.txt", "../secret", NOBODY);
    planted("chain.txt", "mid.txt", 0);
    planted("mid.txt", "../secret", NOBODY);
    planted("own.txt", "../mine.txt", 0);
    const char *OTHERS =
        ": nem nyitható meg írásra (más felhasználó hivatkozása egy közös mappában)\n";
    EXPECT_EQ(run_program(dir, {"in.txt", "shared/ki.txt"}, "", out, err), 1);
    EXPECT_EQ(err, std::string("lossless: shared/ki.txt") + OTHERS);
    EXPECT_EQ(run_program(dir, {"in.txt", "shared/chain.txt"}, "", out, err), 1);
    EXPECT_EQ(err, std::string("lossless: shared/chain.txt") + OTHERS);
    EXPECT_EQ(run_program(dir, {"--html", "in.txt", "page"}, "", out, err), 0) << err;
    fs::create_symlink("shared/ki.txt", dir / "outer.html");
    EXPECT_EQ(run_program(dir, {"--html", "in.txt", "outer.txt"}, "", out, err), 1);
    EXPECT_EQ(err, std::string("lossless: outer.html") + OTHERS);
    EXPECT_EQ(slurp(dir / "secret"), "secret\n");
    EXPECT_FALSE(fs::exists(dir / "outer.txt"));
    EXPECT_EQ(run_program(dir, {"in.txt", "shared/own.txt"}, "", out, err), 0) << err;
    EXPECT_EQ(slurp(dir / "mine.txt"), COPY);
    EXPECT_TRUE(fs::is_symlink(shared / "own.txt"));
    // A sticky folder that not everyone may write is no shared one: its links are followed.
    fs::path group = dir / "group";
    fs::create_directory(group);
    fs::permissions(group, fs::perms(01775));
    fs::create_symlink("../grouped.txt", group / "ki.txt");
    ASSERT_EQ(lchown((group / "ki.txt").c_str(), NOBODY, NOBODY), 0);
    EXPECT_EQ(run_program(dir, {"in.txt", "group/ki.txt"}, "", out, err), 0) << err;
    EXPECT_EQ(slurp(dir / "grouped.txt"), COPY);

    // As another user: the folder's bits, and a file of root's in the sticky folder.
    auto as_nobody = [] {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(125);
    };
    fs::create_directory(dir / "closed");
    fs::permissions(dir / "closed", fs::perms(0555));
    spit(shared / "roots.txt", "old\n");
    fs::permissions(shared / "roots.txt", fs::perms(0666));
    EXPECT_EQ(ended(started(dir, {"in.txt", "closed/ki.txt"}, ".stdout", as_nobody)), 1);
    EXPECT_EQ(slurp(dir / ".stderr"), "lossless: closed/ki.txt: nem írható a mappa: closed\n");
    EXPECT_EQ(ended(started(dir, {"in.txt", "shared/roots.txt"}, ".stdout", as_nobody)), 1);
    EXPECT_EQ(slurp(dir / ".stderr"),
              "lossless: shared/roots.txt: nem cserélhető le (a mappa más felhasználóé)\n");
    EXPECT_EQ(slurp(shared / "roots.txt"), "old\n");
    for (const fs::directory_entry &e : fs::recursive_directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".lossless-"), std::string::npos) << e.path();
    fs::remove_all(dir);
}

// The devices that Windows knows by a name in every folder (NUL, with any extension and in any
// letter case) are written as they are, as /dev/null is on Linux: no file of that name is made,
// and no new file is left; a file with the read-only attribute is refused and left as it was.
TEST(Files, DevicesByNameAndReadOnlyFilesOnWindows)
{
    if (!windows())
        GTEST_SKIP() << "the devices and attributes of Windows";
    fs::path dir = fresh_dir("lossless-devices");
    spit(dir / "in.txt", OVERVIEW);
    std::string out, err;
    for (const char *device : {"NUL", "nul.txt", "Nul"}) {
        SCOPED_TRACE(device);
        EXPECT_EQ(run_program(dir, {"in.txt", device}, "", out, err), 0) << err;
        EXPECT_FALSE(fs::exists(dir / device));
    }
    spit(dir / "ro.txt", "old\n");
    fs::permissions(dir / "ro.txt", fs::perms(0444)); // the attribute, as Wine shows it
    EXPECT_EQ(run_program(dir, {"in.txt", "ro.txt"}, "", out, err), 1);
    EXPECT_EQ(err, eol("lossless: ro.txt: nem nyitható meg írásra\n"));
    EXPECT_EQ(slurp(dir / "ro.txt"), "old\n");
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
    fs::remove_all(dir);
}

// The longest names a folder takes: a name of 255 bytes is written and replaced (its new file
// named for the program alone, as for one of 239, the first too long to name it), one of 256
// can't be made.
TEST(Files, TheLongestNames)
{
    fs::path dir = fresh_dir("lossless-long-names");
    spit(dir / "in.txt", OVERVIEW);
    const std::string longest = std::string(251, 'k') + ".txt";
    std::string out, err;
    EXPECT_EQ(run_program(dir, {"in.txt", longest}, "", out, err), 0) << err;
    EXPECT_EQ(slurp(dir / longest), eol(OVERVIEW + "\n\n") + OK);
    spit(dir / longest, "old\n");
    EXPECT_EQ(run_program(dir, {"in.txt", longest}, "", out, err), 0) << err;
    EXPECT_EQ(slurp(dir / longest), eol(OVERVIEW + "\n\n") + OK);
    // A name of 239 bytes, whose new file named for it would take 256: named for the program.
    const std::string edge = std::string(235, 'k') + ".txt";
    spit(dir / edge, "old\n");
    EXPECT_EQ(run_program(dir, {"in.txt", edge}, "", out, err), 0) << err;
    EXPECT_EQ(slurp(dir / edge), eol(OVERVIEW + "\n\n") + OK);
    const std::string past = std::string(256, 'k');
    EXPECT_EQ(run_program(dir, {"in.txt", past}, "", out, err), 1);
    EXPECT_EQ(err, eol("lossless: " + past + ": nem nyitható meg írásra\n"));
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
    fs::remove_all(dir);
}

} // namespace
} // namespace e2e
