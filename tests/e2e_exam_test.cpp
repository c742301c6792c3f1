// e2e_exam_test.cpp: whole runs of the program: the bundled examples, each run to the verdict its
// name ends with, with the trace and the exam too.
#include "e2e.h"

namespace e2e
{
namespace
{

// Every bundled example runs to its verdict, which its name ends with, with the trace too.
TEST(Examples, RunToTheVerdictInTheirNames)
{
    int seen = 0;
    for (const fs::directory_entry &e : fs::directory_iterator(EXAMPLES_DIR)) {
        std::string name = e.path().stem().string();
        SCOPED_TRACE(name);
        bool lossy = name.size() > 6 && name.substr(name.size() - 6) == "-lossy";
        ASSERT_TRUE(lossy || name.substr(name.size() - 9) == "-lossless");
        fs::path dir = fresh_dir("lossless-example-" + name);
        fs::copy_file(e.path(), dir / "in.txt");
        std::string out, err;
        EXPECT_EQ(run_program(dir, {"in.txt", "out.txt"}, "", out, err), 0) << err;
        EXPECT_EQ(err, "") << "no example gives a warning";
        std::string input = slurp(e.path());
        EXPECT_EQ(slurp(dir / "out.txt"), eol(input + "\n\n") + (lossy ? NOT_OK : OK));
        // With the trace, the same output file, and the plain console text before the trace.
        std::string traced, traced_err;
        EXPECT_EQ(run_program(dir, {"-t", "in.txt", "traced.txt"}, "", traced, traced_err), 0);
        EXPECT_EQ(slurp(dir / "traced.txt"), slurp(dir / "out.txt"));
        const std::string &plain = out;
        EXPECT_EQ(traced.substr(0, plain.size()), plain);
        EXPECT_NE(traced.find(eol(lossy ? "Eredmény: nem vesztes" : "Eredmény: vesztes")),
                  std::string::npos)
            << traced;
        // Both halves of the question: preservation always, the short test for two components.
        EXPECT_NE(traced.find("Függőségőrzés: "), std::string::npos) << traced;
        size_t components =
            input.find("\n\n") == std::string::npos
                ? 0
                : std::count(input.begin(), input.begin() + input.find("\n\n"), '\n') + 1;
        EXPECT_EQ(traced.find("Kétrészes teszt: ") != std::string::npos, components == 2) << traced;
        if (components == 2) {
            EXPECT_NE(traced.find(lossy ? "tehát nem veszteségmentes." : "tehát veszteségmentes."),
                      std::string::npos)
                << "the short test gives the tableau's verdict";
        }
        // The rest of the exam: the keys and every component's form; an example named for a
        // form shows it.
        EXPECT_NE(traced.find(eol("\n\nKulcs")), std::string::npos) << traced;
        EXPECT_NE(traced.find(eol("\n\nNormálformák:\n")), std::string::npos) << traced;
        std::string flat = traced; // the prose unwrapped
        for (size_t at; (at = flat.find(eol("\n    "))) != std::string::npos;)
            flat.replace(at, eol("\n    ").size(), " ");
        for (const char *form : {"2NF, de nem 3NF", "1NF, de nem 2NF"})
            EXPECT_EQ(flat.find(form) != std::string::npos,
                      name.find(std::string(form, 3) == "2NF" ? "-2nf-" : "-1nf-") !=
                          std::string::npos)
                << form;
        // The cover on every run, and the BCNF decomposition with its result, or that none is
        // needed.
        EXPECT_NE(flat.find(eol("\n\nMinimális fedés: ")), std::string::npos) << traced;
        EXPECT_TRUE(flat.find(eol("\n\nBCNF-felbontás:\n")) != std::string::npos
                        ? flat.find(eol("\nBCNF-eredmény: (1) ")) != std::string::npos
                        : flat.find(eol("\n\nBCNF-felbontás: a séma BCNF-ben van")) !=
                              std::string::npos)
            << traced;
        fs::remove_all(dir);
        seen++;
    }
    EXPECT_GE(seen, 4);
}

} // namespace
} // namespace e2e
