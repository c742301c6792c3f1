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

// The exam's answers beside the cases its tables hold: of two equal components of the synthesis
// the first stays where it stood; a form's search counts only the attributes on a left side; a
// cycle of fifteen has fifteen keys; the keys of fifty attributes are its last two columns; the
// key of pairs is the attributes nothing determines; two components of six pairs each get their
// forms; and the budget's edges, below.
TEST(Exam, AnswersBesideTheirNeighbours)
{
    /* The budget's estimate at its edges, on one family of schemas. Sixteen Ai->b and seventeen
       b,Cj->D join at b into 272 dependencies, more than an elimination keeps: a component
       without b gets its cover from its subsets, and the subsets of C's each close in one pass
       of the 33 dependencies, so that their estimate is their cost. Fifteen C's are refused
       (2^15 closures of a pass, 1,114,112, past half the budget) and leave it to fourteen
       (557,056), which twice their count would refuse and half of the fifteen's would not leave
       enough for. In the others, components of C's spend the budget down to a few hundred for
       the last ones, each of whose keys costs a closure of a pass for each of its attributes.
       The last component of "paid to the last look" costs ten, 340, and finds exactly 340 left;
       of the two equal last components of "remembered closures" the first's key costs nine,
       306 of the 1,002 left, and the second finds 305, a look short of nine closures of a pass,
       and is refused, though its closures, remembered, would cost a look each. In "a cover to its
       last look" the minimal cover's last dependency looked at spends exactly what was left to it.
       The components that spend the budget were chosen by following what each part spends, with the
       program's counts printed: a change of what the budget counts moves these edges, and the
       inputs are then chosen again. */
    auto list = [](const char *name, int to) {
        std::string s;
        for (int i = 1; i <= to; i++) {
            s += i > 1 ? "," : "";
            s += name + std::to_string(i);
        }
        return s;
    };
    auto joined_at_b = [&list](int es, const std::vector<std::string> &parts) {
        std::string s = "b," + list("A", 16) + "," + list("C", 17) + ",D," + list("E", es) + "\n";
        for (const std::string &p : parts)
            s += p + "\n";
        s += "\n";
        for (int i = 1; i <= 16; i++)
            s += std::string("A") + std::to_string(i) + "->b\n";
        for (int j = 1; j <= 17; j++)
            s += std::string("b,C") + std::to_string(j) + "->D\n";
        return s;
    };
    std::string fifteen = joined_at_b(8, {list("C", 15), list("C", 14)});
    std::string last_look = joined_at_b(
        9, {list("C", 14), list("C", 14), list("C", 13), list("C", 13), list("C", 11),
            list("C", 11), list("C", 7) + ",A1", "D", "D", "D", "b,A4,E8,C2", "b," + list("E", 9)});
    std::string remembered =
        joined_at_b(8, {list("C", 13) + ",A1", list("C", 14), list("C", 13), list("C", 12),
                        list("C", 11), list("C", 10), list("C", 6) + ",A1", "D", "D",
                        "b," + list("E", 8), "b," + list("E", 8)});
    std::string last_cover = joined_at_b(
        8, {list("C", 13) + ",A1", "b,A11,E1,E3,E5,E7", list("C", 14), list("C", 13), list("C", 12),
            list("C", 11), list("C", 10), list("C", 6) + ",A1", "D", "b,A14,E3", "D"});
    std::string cycle, codes, pairs[2], pair_deps, fifty;
    for (int i = 1; i <= 15; i++)
        cycle += (i > 1 ? ",A" : "A") + std::to_string(i);
    cycle += "\n\n";
    for (int i = 1; i <= 15; i++)
        cycle += "A" + std::to_string(i) + "->A" + std::to_string(i % 15 + 1) + "\n";
    for (int i = 0; i < 10; i++)
        codes += (i > 0 ? ",K" : "K") + std::to_string(i);
    for (int i = 0; i < 10; i++)
        codes += ",V" + std::to_string(i);
    codes += "\n\n";
    for (int i = 0; i < 10; i++)
        codes += "K" + std::to_string(i) + "->V" + std::to_string(i) + "\n";
    for (int i = 0; i < 6; i++)
        for (int p = 0; p < 2; p++) {
            std::string k = (p ? "P" : "K") + std::to_string(i),
                        n = (p ? "Q" : "N") + std::to_string(i);
            pairs[p] += (i > 0 ? "," : "") + k + "," + n;
            pair_deps += k + "->" + n + "\n" + n + "->" + k + "\n";
        }
    std::string twelve = pairs[0], y = ",Y\n\n";
    for (int i = 6; i < 12; i++)
        twelve += ",K" + std::to_string(i) + ",N" + std::to_string(i);
    for (int i = 0; i < 12; i++)
        y += "K" + std::to_string(i) + "->N" + std::to_string(i) + "\nN" + std::to_string(i) +
             "->K" + std::to_string(i) + "\n";
    std::string all;
    for (int i = 1; i <= 50; i++)
        all += (i > 1 ? ",A" : "A") + std::to_string(i);
    fifty = all + "\n\nA49->" + all.substr(0, all.find(",A49")) + "\nA49->A50\nA50->A49\n";
    std::string many = "X,Y\n\nX->Y\n";
    for (int i = 0; i < 19; i++)
        many = "K" + std::to_string(i) + ",N" + std::to_string(i) + "\n" + many + "K" +
               std::to_string(i) + "->N" + std::to_string(i) + "\nN" + std::to_string(i) + "->K" +
               std::to_string(i) + "\n";
    const std::vector<Line> cases = {
        {"the keys' span without the attribute on no left side", many,
         "Kulcsok: nem vizsgálható: túl sok részhalmaz (39 attribútum)\n"},
        {"equal components of the synthesis", "A,B\nC,D\n\nA->B\nC->D\nB->A\n",
         "Javaslat (3NF-szintézis): (1) A,B; (2) C,D; (3) A,C\n"},
        {"an attribute on no left side, not searched", twelve + y + "K0->Y\n",
         "nem vizsgálható: túl sok részhalmaz (24 attribútum)\n"},
        {"a cycle of fifteen", cycle,
         "Kulcsok: {A1}, {A2}, {A3}, {A4}, {A5}, {A6}, {A7}, {A8}, {A9}, {A10}, {A11},\n    {A12}, "
         "{A13}, {A14}, {A15}\n"},
        {"the last two columns", fifty, "Kulcsok: {A49}, {A50}\n"},
        {"a witness in the last column",
         all.substr(0, all.find(",A49")) + "\nA49,A50,A1\n\nA49,A50->A1\nA50->A1\n",
         "r2 = A49,A50,A1: kulcs: {A49,A50}; 1NF, de nem 2NF: A50->A1 sérti, mert {A50}\n    "
         "valódi része egy kulcsnak ({A49,A50}), és A1 másodlagos attribútum.\n"},
        {"what nothing determines", codes, "Kulcs: {K0,K1,K2,K3,K4,K5,K6,K7,K8,K9}\n"},
        {"two components of six pairs", pairs[0] + "\n" + pairs[1] + "\n\n" + pair_deps,
         "BCNF: K0->N0 sérti, mert {K0} nem szuperkulcs.\nr2 = "
         "P0,Q0,P1,Q1,P2,Q2,P3,Q3,P4,Q4,P5,Q5: "
         "kulcsok: {P0,P1,P2,P3,P4,P5},\n"},
        {"fifteen subsets refused, fourteen answered", fifteen,
         "r3 = C1,C2,C3,C4,C5,C6,C7,C8,C9,C10,C11,C12,C13,C14: kulcs:\n    "
         "{C1,C2,C3,C4,C5,C6,C7,C8,C9,C10,C11,C12,C13,C14}; BCNF.\n"},
        {"paid to the last look", last_look,
         "r7 = C1,C2,C3,C4,C5,C6,C7,C8,C9,C10,C11: nem vizsgálható: túl sok részhalmaz\n    (11 "
         "attribútum)\nr8 = C1,C2,C3,C4,C5,C6,C7,A1: nem vizsgálható: túl sok részhalmaz (8\n    "
         "attribútum)\nr9 = D: nem vizsgálható: túl sok részhalmaz (0 attribútum)\nr10 = D: nem "
         "vizsgálható: túl sok részhalmaz (0 attribútum)\nr11 = D: nem vizsgálható: túl sok "
         "részhalmaz (0 attribútum)\nr12 = b,A4,E8,C2: kulcs: {A4,C2,E8}; 1NF, de nem 2NF: A4->b "
         "sérti, mert {A4}\n    valódi része egy kulcsnak ({A4,C2,E8}), és b másodlagos "
         "attribútum.\nr13 = b,E1,E2,E3,E4,E5,E6,E7,E8,E9: kulcs: "
         "{b,E1,E2,E3,E4,E5,E6,E7,E8,E9};\n    BCNF.\n"},
        {"remembered closures", remembered,
         "r11 = b,E1,E2,E3,E4,E5,E6,E7,E8: kulcs: {b,E1,E2,E3,E4,E5,E6,E7,E8}; BCNF.\nr12 = "
         "b,E1,E2,E3,E4,E5,E6,E7,E8: nem vizsgálható: túl sok részhalmaz (1\n    attribútum)\n"},
        {"a cover to its last look", last_cover,
         "Minimális fedés: A1->b; A2->b; A3->b; A4->b; A5->b; A6->b; A7->b; A8->b; A9->b;\n    "
         "A10->b; A11->b; A12->b; A13->b; A14->b; A15->b; A16->b; b,C1->D; b,C2->D;\n    "
         "b,C3->D; b,C4->D; b,C5->D; b,C6->D; b,C7->D; b,C8->D; b,C9->D; b,C10->D;\n    "
         "b,C11->D; b,C12->D; b,C13->D; b,C14->D; b,C15->D; b,C16->D; b,C17->D\n"},
    };
    expect_trace_lines(cases);
}

} // namespace
} // namespace e2e
