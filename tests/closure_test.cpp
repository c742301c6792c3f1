// closure_test.cpp: dependency preservation and the two-component test, on worked cases, against
// the projections computed by brute force, and against the chase's verdict.
#include "support.h"

#include "tableau.h"

#include <filesystem>
#include <random>
#include <utility>
#include <vector>

namespace
{

TEST_F(Run, PreservationAndTheTwoComponentTestTable)
{
    struct Case {
        const char *name;
        std::string text;
        std::string two_part; // empty where there are not two components
        std::vector<std::string> preservation;
    };
    const std::string yes = "Függőségőrzés: igen";
    const std::string all = "Minden függőség következik a komponensekre vetített függőségekből.";
    const std::vector<Case> cases = {
        {"the BCNF split loses Student,Course->Instructor",
         "Student,Instructor\nCourse,Instructor\n\nInstructor->Course\nStudent,Course->"
         "Instructor\n",
         "Kétrészes teszt: a két komponens közös attribútuma Instructor; {Instructor}⁺ = "
         "{Instructor,Course}, amely tartalmazza az r2 többi attribútumát (Course), tehát "
         "veszteségmentes.",
         {"Függőségőrzés: nem",
          "1. függőség (Instructor->Course): {Instructor} → {Instructor,Course} (r2); megvan.",
          "2. függőség (Student,Course->Instructor): {Student,Course}; nincs benne: Instructor, "
          "elvész."}},
        // Z grows in r1 and r4, and stops short of C and A; columns A, D, B, E, C.
        {"Ullman's example: lossless, but it loses three",
         "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n",
         "",
         {"Függőségőrzés: nem", "1. függőség (A->C): {A} → {A,D} (r1); nincs benne: C, elvész.",
          "2. függőség (B->C): {B}; nincs benne: C, elvész.",
          "3. függőség (C->D): {C} → {D,C} (r4); megvan.",
          "4. függőség (D,E->C): {D,E} → {D,E,C} (r4); megvan.",
          "5. függőség (C,E->A): {E,C} → {D,E,C} (r4); nincs benne: A, elvész."}},
        // D->A comes back only in the third round: D gives C in C,D, C gives B in B,C, B gives
        // A in A,B, which comes first.
        {"only rounds across the components recover D->A",
         "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n",
         "",
         {yes, "1. függőség (A->B): {A} → {A,B} (r1); megvan.",
          "2. függőség (B->C): {B} → {A,B} (r1) → {A,B,C} (r2); megvan.",
          "3. függőség (C->D): {C} → {B,C} (r2) → {B,C,D} (r3); megvan.",
          "4. függőség (D->A): {D} → {C,D} (r3) → {B,C,D} (r2) → {A,B,C,D} (r1); megvan.", all}},
        {"no dependency",
         "A,B\nB,C\n\n",
         "Kétrészes teszt: a két komponens közös attribútuma B; {B}⁺ = {B}, amely sem az r1 "
         "többi attribútumát (A), sem az r2 többi attribútumát (C) nem tartalmazza, tehát nem "
         "veszteségmentes.",
         {"Függőségőrzés: igen (nincs függőség)."}},
        {"repeated names",
         "A,B\nB,C\n\nB,B->C,C\n",
         "Kétrészes teszt: a két komponens közös attribútuma B; {B}⁺ = {B,C}, amely tartalmazza "
         "az r2 többi attribútumát (C), tehát veszteségmentes.",
         {yes, "1. függőség (B->C): {B} → {B,C} (r2); megvan.", all}},
        // A right side within the left: kept with no growth.
        {"a trivial dependency",
         "A,B\nB,C\n\nA,B->A\n",
         "Kétrészes teszt: a két komponens közös attribútuma B; {B}⁺ = {B}, amely sem az r1 "
         "többi attribútumát (A), sem az r2 többi attribútumát (C) nem tartalmazza, tehát nem "
         "veszteségmentes.",
         {yes, "1. függőség (A,B->A): {A,B}; megvan.", all}},
        // r1's rest, A, is checked before r2's.
        {"the first component's rest",
         "A,B\nB,C\n\nB->A\n",
         "Kétrészes teszt: a két komponens közös attribútuma B; {B}⁺ = {A,B}, amely tartalmazza "
         "az r1 többi attribútumát (A), tehát veszteségmentes.",
         {yes, "1. függőség (B->A): {B} → {A,B} (r1); megvan.", all}},
        {"two identical components",
         "A,B\nB,A\n\nA->B\n",
         "Kétrészes teszt: a két komponens közös attribútumai A,B; {A,B}⁺ = {A,B}, és az r1 "
         "minden attribútuma a másik komponensben is megvan, tehát veszteségmentes.",
         {yes, "1. függőség (A->B): {A} → {A,B} (r1); megvan.", all}},
        {"an empty intersection",
         "A\nB\n\nA->B\n",
         "Kétrészes teszt: a két komponensnek nincs közös attribútuma; {}⁺ = {}, amely sem az r1 "
         "többi attribútumát (A), sem az r2 többi attribútumát (B) nem tartalmazza, tehát nem "
         "veszteségmentes.",
         {"Függőségőrzés: nem", "1. függőség (A->B): {A}; nincs benne: B, elvész."}},
        // The missing part is the right side's columns not reached, in column order.
        {"part of a right side lost",
         "A,B\nC\n\nA->C,B\n",
         "Kétrészes teszt: a két komponensnek nincs közös attribútuma; {}⁺ = {}, amely sem az r1 "
         "többi attribútumát (A,B), sem az r2 többi attribútumát (C) nem tartalmazza, tehát nem "
         "veszteségmentes.",
         {"Függőségőrzés: nem", "1. függőség (A->C,B): {A} → {A,B} (r1); nincs benne: C, elvész."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load(c.text));
        ASSERT_GE(read_and_chase(), 0) << err.str();
        EXPECT_EQ(sorm == 3 ? two_part_line() : "", c.two_part);
        EXPECT_EQ(preservation_lines(), c.preservation);
    }
}

using Set = uint64_t;
using Dep = std::pair<Set, Set>;

// closure_of: x's closure under deps, by the textbook loop
Set closure_of(Set x, const std::vector<Dep> &deps)
{
    for (bool grew = true; grew;) {
        grew = false;
        for (const Dep &d : deps) {
            if ((d.first & ~x) == 0 && (d.second & ~x) != 0) {
                x |= d.second;
                grew = true;
            }
        }
    }
    return x;
}

// list_set: the columns of a column list as a set
Set list_set(const int *list)
{
    Set s = 0;
    for (int k = 0; list[k] != 0; k++)
        s |= Set(1) << list[k];
    return s;
}

// The projections written out: every subset S of every component gives S -> S+ within it; the
// decomposition preserves d when their union implies d.
TEST_F(Run, PreservationAgreesWithTheProjectionsWrittenOut)
{
    std::mt19937 gen(20);
    int lost = 0, kept = 0;
    for (int iter = 0; iter < 3000; iter++) {
        SCOPED_TRACE(iter);
        init_tabla();
        int attrs = 1 + static_cast<int>(gen() % 6);
        oszlm = attrs + 1;
        sorm = 2 + static_cast<int>(gen() % 4);
        std::vector<Set> comps;
        for (int r = 1; r < sorm; r++) {
            Set s = 0;
            for (int c = 1; c < oszlm; c++)
                if (gen() % 2 == 0)
                    s |= Set(1) << c;
            if (s == 0)
                s = Set(1) << (1 + gen() % attrs);
            comps.push_back(s);
            int n = 0;
            for (int c = 1; c < oszlm; c++)
                if (s >> c & 1)
                    comp_cols[r][n++] = c;
            comp_cols[r][n] = 0;
        }
        fd_count = static_cast<int>(gen() % 5);
        std::vector<Dep> deps;
        for (int d = 0; d < fd_count; d++) {
            random_list(gen, lhs_cols[d], attrs, 2);
            random_list(gen, rhs_cols[d], attrs, 2);
            deps.push_back({list_set(lhs_cols[d]), list_set(rhs_cols[d])});
        }
        std::vector<Dep> projected;
        for (Set comp : comps)
            for (Set s = comp;; s = (s - 1) & comp) {
                projected.push_back({s, closure_of(s, deps) & comp});
                if (s == 0)
                    break;
            }
        for (int d = 0; d < fd_count; d++) {
            bool want = (deps[d].second & ~closure_of(deps[d].first, projected)) == 0;
            EXPECT_EQ(preserved(d), want) << "dependency " << d;
            // Z's growth, shown step by step, ends holding the right side exactly then, each
            // step a strict superset of the one before, within the left side's reach.
            std::vector<std::pair<Attrs, int>> grown = z_growths()[d];
            Set z = deps[d].first;
            for (const auto &[next, r] : grown) {
                EXPECT_TRUE((z & ~next) == 0 && next != z) << "dependency " << d;
                EXPECT_TRUE(r >= 1 && r < sorm);
                z = next;
            }
            EXPECT_EQ((deps[d].second & ~z) == 0, want) << "dependency " << d;
            (want ? kept : lost)++;
        }
    }
    // Both answers come up often enough for the comparison to mean something.
    EXPECT_GT(lost, 300);
    EXPECT_GT(kept, 300);
}

// At the bounds, with many components and dependencies, the closures taken for one left side
// and another meet again and again: each left side's projected closure is still the one that
// the textbook loops give, component after component until nothing grows.
TEST_F(Run, ProjectedClosuresAtTheBounds)
{
    std::mt19937 gen(24);
    for (int iter = 0; iter < 12; iter++) {
        SCOPED_TRACE(iter);
        init_tabla();
        oszlm = 51;
        sorm = 30;
        std::vector<Set> comps;
        for (int r = 1; r < sorm; r++) {
            int n = 0;
            Set s = 0;
            for (int c = 1; c < oszlm; c++)
                if (gen() % 5 == 0) {
                    s |= Set(1) << c;
                    comp_cols[r][n++] = c;
                }
            comp_cols[r][n] = 0;
            comps.push_back(s);
        }
        fd_count = 51;
        std::vector<Dep> deps;
        for (int d = 0; d < fd_count; d++) {
            random_list(gen, lhs_cols[d], 50, 3);
            random_list(gen, rhs_cols[d], 50, 3);
            deps.push_back({list_set(lhs_cols[d]), list_set(rhs_cols[d])});
        }
        Attrs reach[FDS];
        projected_reaches(reach);
        for (int d = 0; d < fd_count; d++) {
            Set want = deps[d].first;
            for (Set before = 0; before != want;) {
                before = want;
                for (Set comp : comps)
                    want |= closure_of(want & comp, deps) & comp;
            }
            EXPECT_EQ(reach[d], want) << "dependency " << d;
        }
    }
}

// two_parts_agree: the two-component test gives the verdict of both chases on the tableau
void two_parts_agree()
{
    int closures = two_part_side() > 0 ? 1 : 0;
    chase();
    EXPECT_EQ(lossless(), closures);
}

TEST_F(Run, TwoComponentTestGivesTheChasesVerdict)
{
    std::mt19937 gen(2);
    int lossless_seen = 0;
    for (int iter = 0; iter < 3000; iter++) {
        SCOPED_TRACE(iter);
        init_tabla();
        sorm = 3;
        int attrs = 1 + static_cast<int>(gen() % 7);
        oszlm = attrs + 1;
        // Every attribute is in a component: in the first, the second or both.
        for (int c = 1; c < oszlm; c++) {
            int in = 1 + static_cast<int>(gen() % 3);
            if (in & 1)
                tabla[1][c] = "0";
            if (in & 2)
                tabla[2][c] = "0";
        }
        comps_from_tableau();
        fd_count = static_cast<int>(gen() % 5);
        for (int d = 0; d < fd_count; d++) {
            random_list(gen, lhs_cols[d], attrs, 3);
            random_list(gen, rhs_cols[d], attrs, 3);
        }
        make_sides();
        two_parts_agree();
        lossless_seen += lossless();
    }
    EXPECT_GT(lossless_seen, 300);
    EXPECT_LT(lossless_seen, 2700);
}

TEST_F(Run, TwoComponentTestGivesTheVerdictOfTheExamples)
{
    int seen = 0;
    for (const auto &e : std::filesystem::directory_iterator(EXAMPLES_DIR)) {
        SCOPED_TRACE(e.path().filename().string());
        ASSERT_TRUE(load(read_file(e.path().string())));
        ASSERT_TRUE(read_deps());
        ASSERT_TRUE(names_known());
        if (sorm != 3)
            continue;
        two_parts_agree();
        seen++;
    }
    EXPECT_GE(seen, 3);
}

} // namespace
