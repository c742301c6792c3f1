// e2e_trace_test.cpp: whole runs of the program: the trace (-t): the tableaux, the steps and their
// groups, the proof, the exam's lines, the layout on an 80-column console.
#include "e2e.h"

namespace e2e
{
namespace
{

// The rows of this area's table
const std::vector<Row> &trace_rows()
{
    static const std::vector<Row> table = {
        // The trace of the chase.
        {.name = "trace",
         .args = {"-t", "in.txt", "out.txt"},
         .input = OVERVIEW,
         .out = OVERVIEW_ECHO + OVERVIEW_TRACE,
         .output = OVERVIEW + "\n\n" + OK},
        {.name = "trace_long_option_at_the_prompts",
         .args = {"--tablo"},
         .in = "in.txt\nout.txt\n",
         .input = OVERVIEW,
         .out = "Input neve:\nOutput neve:\n" + OVERVIEW_ECHO + OVERVIEW_TRACE,
         .output = OVERVIEW + "\n\n" + OK},
        {.name = "trace_one_name_prompts_for_the_other",
         .args = {"-t", "in.txt"},
         .in = "out.txt\n",
         .input = OVERVIEW,
         .out = "Output neve:\n" + OVERVIEW_ECHO + OVERVIEW_TRACE,
         .output = OVERVIEW + "\n\n" + OK},
        {.name = "trace_lossy",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nA->B\n",
         .out = "1;  => 2; \n"
                "\n"
                "Oszlopok: 1 = A, 2 = B, 3 = C\n"
                "Sorok: r1 = A,B; r2 = B,C\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    A   B  C\n"
                "r1  a   a  b1\n"
                "r2  b2  a  a\n"
                "\n"
                "Egyik függőség sem változtat a tablón.\n"
                "\n"
                "Végső tabló (1 kör):\n"
                "    A   B  C\n"
                "r1  a   a  b1\n"
                "r2  b2  a  a\n"
                "\n"
                "Eredmény: nem veszteségmentes\n" +
                LOSSY_PROOF +
                "Kétrészes teszt: a két komponens közös attribútuma B; {B}⁺ = {B}, amely sem az\n"
                "    r1 többi attribútumát (A), sem az r2 többi attribútumát (C) nem\n"
                "    tartalmazza, tehát nem veszteségmentes.\n"
                "\n"
                "Függőségőrzés: igen\n"
                "1. függőség (A->B): {A} → {A,B} (r1); megvan.\n"
                "Minden függőség következik a komponensekre vetített függőségekből.\n"
                "\n"
                "Kulcs: {A,C}\n"
                "\n"
                "Normálformák:\n"
                "r1 = A,B: kulcs: {A}; BCNF.\n"
                "r2 = B,C: kulcs: {B,C}; BCNF.\n"
                "\n"
                "Minimális fedés: A->B\n"
                "Javaslat (3NF-szintézis): (1) A,B; (2) A,C\n"
                "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: A,B,C szétbontva az A->B mentén ({A} nem szuperkulcs): A,B és A,C.\n"
                "BCNF-eredmény: (1) A,B; (2) A,C; veszteségmentes, függőségőrző.\n"
                "\n",
         .output = "A,B\nB,C\n\nA->B\n\n\n" + NOT_OK},
        // C->D applies again in the second pass, after B->C: three passes in all.
        {.name = "trace_of_three_passes",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "A,B\nB,C\nC,D\n\nC->D\nB->C\n",
         .out = "3;  => 4; \n"
                "2;  => 3; \n"
                "\n"
                "Oszlopok: 1 = A, 2 = B, 3 = C, 4 = D\n"
                "Sorok: r1 = A,B; r2 = B,C; r3 = C,D\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    A   B   C   D\n"
                "r1  a   a   b1  b1\n"
                "r2  b2  a   a   b2\n"
                "r3  b3  b3  a   a\n"
                "\n"
                "1. kör, 1. függőség (C->D), a bal oldalon egyező sorok: r2, r3\n"
                "    D: b2 -> a (r2)\n"
                "    A   B   C   D\n"
                "r1  a   a   b1  b1\n"
                "r2  b2  a   a   a*\n"
                "r3  b3  b3  a   a\n"
                "\n"
                "1. kör, 2. függőség (B->C), a bal oldalon egyező sorok: r1, r2\n"
                "    C: b1 -> a (r1)\n"
                "    A   B   C   D\n"
                "r1  a   a   a*  b1\n"
                "r2  b2  a   a   a\n"
                "r3  b3  b3  a   a\n"
                "\n"
                "2. kör, 1. függőség (C->D), a bal oldalon egyező sorok: r1, r2, r3\n"
                "    D: b1 -> a (r1)\n"
                "    A   B   C  D\n"
                "r1  a   a   a  a*\n"
                "r2  b2  a   a  a\n"
                "r3  b3  b3  a  a\n"
                "\n"
                "Végső tabló (3 kör; az utolsó már nem változtatott):\n"
                "    A   B   C  D\n"
                "r1  a   a   a  a\n"
                "r2  b2  a   a  a\n"
                "r3  b3  b3  a  a\n"
                "\n"
                "Eredmény: veszteségmentes\n" +
                lossless_proof(1) +
                "Függőségőrzés: igen\n"
                "1. függőség (C->D): {C} → {C,D} (r3); megvan.\n"
                "2. függőség (B->C): {B} → {B,C} (r2); megvan.\n"
                "Minden függőség következik a komponensekre vetített függőségekből.\n"
                "\n"
                "Kulcs: {A,B}\n"
                "\n"
                "Normálformák:\n"
                "r1 = A,B: kulcs: {A,B}; BCNF.\n"
                "r2 = B,C: kulcs: {B}; BCNF.\n"
                "r3 = C,D: kulcs: {C}; BCNF.\n"
                "\n"
                "Minimális fedés: C->D; B->C\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: A,B,C,D szétbontva a B->C,D mentén ({B} nem szuperkulcs): B,C,D és\n"
                "    A,B.\n"
                "2. lépés: B,C,D szétbontva a C->D mentén ({C} nem szuperkulcs): C,D és B,C.\n"
                "BCNF-eredmény: (1) C,D; (2) B,C; (3) A,B; veszteségmentes, függőségőrző.\n"
                "\n",
         .output = "A,B\nB,C\nC,D\n\nC->D\nB->C\n\n\n" + OK},
        // Columns as wide as their names; a column given twice is named once.
        {.name = "trace_of_long_names",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "Student,Course\nCourse,Instructor\n\nCourse,Course->Instructor\n",
         .out = "2; 2;  => 3; \n"
                "\n"
                "Oszlopok: 1 = Student, 2 = Course, 3 = Instructor\n"
                "Sorok: r1 = Student,Course; r2 = Course,Instructor\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    Student  Course  Instructor\n"
                "r1  a        a       b1\n"
                "r2  b2       a       a\n"
                "\n"
                "1. kör, 1. függőség (Course->Instructor), a bal oldalon egyező sorok: r1, r2\n"
                "    Instructor: b1 -> a (r1)\n"
                "    Student  Course  Instructor\n"
                "r1  a        a       a*\n"
                "r2  b2       a       a\n"
                "\n"
                "Végső tabló (2 kör; az utolsó már nem változtatott):\n"
                "    Student  Course  Instructor\n"
                "r1  a        a       a\n"
                "r2  b2       a       a\n"
                "\n"
                "Eredmény: veszteségmentes\n" +
                lossless_proof(1) +
                "Kétrészes teszt: a két komponens közös attribútuma Course; {Course}⁺ =\n"
                "    {Course,Instructor}, amely tartalmazza az r2 többi attribútumát\n"
                "    (Instructor), tehát veszteségmentes.\n"
                "\n"
                "Függőségőrzés: igen\n"
                "1. függőség (Course->Instructor): {Course} → {Course,Instructor} (r2); megvan.\n"
                "Minden függőség következik a komponensekre vetített függőségekből.\n"
                "\n"
                "Kulcs: {Student,Course}\n"
                "\n"
                "Normálformák:\n"
                "r1 = Student,Course: kulcs: {Student,Course}; BCNF.\n"
                "r2 = Course,Instructor: kulcs: {Course}; BCNF.\n"
                "\n"
                "Minimális fedés: Course->Instructor\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: Student,Course,Instructor szétbontva a Course->Instructor mentén\n"
                "    ({Course} nem szuperkulcs): Course,Instructor és Student,Course.\n"
                "BCNF-eredmény: (1) Course,Instructor; (2) Student,Course; veszteségmentes,\n"
                "    függőségőrző.\n"
                "\n",
         .output = "Student,Course\nCourse,Instructor\n\nCourse,Course->Instructor\n\n\n" + OK},
        // Step D,E->C changes r1.C and r2.C too, outside its group: the whole column's b1 becomes
        // a.
        {.name = "trace_of_the_ullman_example",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n",
         .out = "1;  => 5; \n"
                "3;  => 5; \n"
                "5;  => 2; \n"
                "2; 4;  => 5; \n"
                "5; 4;  => 1; \n"
                "\n"
                "Oszlopok: 1 = A, 2 = D, 3 = B, 4 = E, 5 = C\n"
                "Sorok: r1 = A,D; r2 = A,B; r3 = B,E; r4 = C,D,E; r5 = A,E\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    A   D   B   E   C\n"
                "r1  a   a   b1  b1  b1\n"
                "r2  a   b2  a   b2  b2\n"
                "r3  b3  b3  a   a   b3\n"
                "r4  b4  a   b4  a   a\n"
                "r5  a   b5  b5  a   b5\n"
                "\n"
                "1. kör, 1. függőség (A->C), a bal oldalon egyező sorok: r1, r2, r5\n"
                "    C: b2 -> b1 (r2), b5 -> b1 (r5)\n"
                "    A   D   B   E   C\n"
                "r1  a   a   b1  b1  b1\n"
                "r2  a   b2  a   b2  b1*\n"
                "r3  b3  b3  a   a   b3\n"
                "r4  b4  a   b4  a   a\n"
                "r5  a   b5  b5  a   b1*\n"
                "\n"
                "1. kör, 2. függőség (B->C), a bal oldalon egyező sorok: r2, r3\n"
                "    C: b3 -> b1 (r3)\n"
                "    A   D   B   E   C\n"
                "r1  a   a   b1  b1  b1\n"
                "r2  a   b2  a   b2  b1\n"
                "r3  b3  b3  a   a   b1*\n"
                "r4  b4  a   b4  a   a\n"
                "r5  a   b5  b5  a   b1\n"
                "\n"
                "1. kör, 3. függőség (C->D), a bal oldalon egyező sorok: r1, r2, r3, r5\n"
                "    D: b2 -> a (r2), b3 -> a (r3), b5 -> a (r5)\n"
                "    A   D   B   E   C\n"
                "r1  a   a   b1  b1  b1\n"
                "r2  a   a*  a   b2  b1\n"
                "r3  b3  a*  a   a   b1\n"
                "r4  b4  a   b4  a   a\n"
                "r5  a   a*  b5  a   b1\n"
                "\n"
                "1. kör, 4. függőség (D,E->C), a bal oldalon egyező sorok: r3, r4, r5\n"
                "    C: b1 -> a (r1, r2, r3, r5)\n"
                "    A   D  B   E   C\n"
                "r1  a   a  b1  b1  a*\n"
                "r2  a   a  a   b2  a*\n"
                "r3  b3  a  a   a   a*\n"
                "r4  b4  a  b4  a   a\n"
                "r5  a   a  b5  a   a*\n"
                "\n"
                "1. kör, 5. függőség (C,E->A), a bal oldalon egyező sorok: r3, r4, r5\n"
                "    A: b3 -> a (r3), b4 -> a (r4)\n"
                "    A   D  B   E   C\n"
                "r1  a   a  b1  b1  a\n"
                "r2  a   a  a   b2  a\n"
                "r3  a*  a  a   a   a\n"
                "r4  a*  a  b4  a   a\n"
                "r5  a   a  b5  a   a\n"
                "\n"
                "Végső tabló (2 kör; az utolsó már nem változtatott):\n"
                "    A  D  B   E   C\n"
                "r1  a  a  b1  b1  a\n"
                "r2  a  a  a   b2  a\n"
                "r3  a  a  a   a   a\n"
                "r4  a  a  b4  a   a\n"
                "r5  a  a  b5  a   a\n"
                "\n"
                "Eredmény: veszteségmentes\n" +
                lossless_proof(3) +
                "Függőségőrzés: nem\n"
                "1. függőség (A->C): {A} → {A,D} (r1); nincs benne: C, elvész.\n"
                "2. függőség (B->C): {B}; nincs benne: C, elvész.\n"
                "3. függőség (C->D): {C} → {D,C} (r4); megvan.\n"
                "4. függőség (D,E->C): {D,E} → {D,E,C} (r4); megvan.\n"
                "5. függőség (C,E->A): {E,C} → {D,E,C} (r4); nincs benne: A, elvész.\n"
                "\n"
                "Kulcs: {B,E}\n"
                "\n"
                "Normálformák:\n"
                "r1 = A,D: kulcs: {A}; BCNF.\n"
                "r2 = A,B: kulcs: {A,B}; BCNF.\n"
                "r3 = B,E: kulcs: {B,E}; BCNF.\n"
                "r4 = C,D,E: kulcsok: {D,E}, {E,C}; 3NF, de nem BCNF: C->D sérti, mert {C} nem\n"
                "    szuperkulcs.\n"
                "r5 = A,E: kulcs: {A,E}; BCNF.\n"
                "\n"
                "Minimális fedés: A->C; B->C; C->D; D,E->C; C,E->A\n"
                "Javaslat (3NF-szintézis): (1) B,C; (2) D,E,C; (3) A,E,C; (4) B,E\n"
                "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: A,D,B,E,C szétbontva az A->D,C mentén ({A} nem szuperkulcs): A,D,C és\n"
                "    A,B,E.\n"
                "2. lépés: A,D,C szétbontva a C->D mentén ({C} nem szuperkulcs): D,C és A,C.\n"
                "BCNF-eredmény: (1) D,C; (2) A,C; (3) A,B,E; veszteségmentes,\n"
                "    de nem függőségőrző: elvész B->C; D,E->C; C,E->A.\n"
                "\n",
         .output = "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n\n\n" + OK},
        // From ten rows up the number decides, not the text: b10 -> b9, not b9 -> b10.
        {.name = "trace_smaller_index_wins",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "Z\nZ\nZ\nZ\nZ\nZ\nZ\nZ\nY\nY\nX\n\nY->X\n",
         .out = "2;  => 3; \n"
                "\n"
                "Oszlopok: 1 = Z, 2 = Y, 3 = X\n"
                "Sorok: r1 = Z; r2 = Z; r3 = Z; r4 = Z; r5 = Z; r6 = Z; r7 = Z; r8 = Z; r9 = Y;\n"
                "    r10 = Y; r11 = X\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "     Z    Y    X\n"
                "r1   a    b1   b1\n"
                "r2   a    b2   b2\n"
                "r3   a    b3   b3\n"
                "r4   a    b4   b4\n"
                "r5   a    b5   b5\n"
                "r6   a    b6   b6\n"
                "r7   a    b7   b7\n"
                "r8   a    b8   b8\n"
                "r9   b9   a    b9\n"
                "r10  b10  a    b10\n"
                "r11  b11  b11  a\n"
                "\n"
                "1. kör, 1. függőség (Y->X), a bal oldalon egyező sorok: r9, r10\n"
                "    X: b10 -> b9 (r10)\n"
                "     Z    Y    X\n"
                "r1   a    b1   b1\n"
                "r2   a    b2   b2\n"
                "r3   a    b3   b3\n"
                "r4   a    b4   b4\n"
                "r5   a    b5   b5\n"
                "r6   a    b6   b6\n"
                "r7   a    b7   b7\n"
                "r8   a    b8   b8\n"
                "r9   b9   a    b9\n"
                "r10  b10  a    b9*\n"
                "r11  b11  b11  a\n"
                "\n"
                "Végső tabló (2 kör; az utolsó már nem változtatott):\n"
                "     Z    Y    X\n"
                "r1   a    b1   b1\n"
                "r2   a    b2   b2\n"
                "r3   a    b3   b3\n"
                "r4   a    b4   b4\n"
                "r5   a    b5   b5\n"
                "r6   a    b6   b6\n"
                "r7   a    b7   b7\n"
                "r8   a    b8   b8\n"
                "r9   b9   a    b9\n"
                "r10  b10  a    b9\n"
                "r11  b11  b11  a\n"
                "\n"
                "Eredmény: nem veszteségmentes\n" +
                LOSSY_PROOF +
                "Függőségőrzés: nem\n"
                "1. függőség (Y->X): {Y}; nincs benne: X, elvész.\n"
                "\n"
                "Kulcs: {Z,Y}\n"
                "\n"
                "Normálformák:\n"
                "r1 = Z: kulcs: {Z}; BCNF.\n"
                "r2 = Z: kulcs: {Z}; BCNF.\n"
                "r3 = Z: kulcs: {Z}; BCNF.\n"
                "r4 = Z: kulcs: {Z}; BCNF.\n"
                "r5 = Z: kulcs: {Z}; BCNF.\n"
                "r6 = Z: kulcs: {Z}; BCNF.\n"
                "r7 = Z: kulcs: {Z}; BCNF.\n"
                "r8 = Z: kulcs: {Z}; BCNF.\n"
                "r9 = Y: kulcs: {Y}; BCNF.\n"
                "r10 = Y: kulcs: {Y}; BCNF.\n"
                "r11 = X: kulcs: {X}; BCNF.\n"
                "\n"
                "Minimális fedés: Y->X\n"
                "Javaslat (3NF-szintézis): (1) Y,X; (2) Z,Y\n"
                "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: Z,Y,X szétbontva az Y->X mentén ({Y} nem szuperkulcs): Y,X és Z,Y.\n"
                "BCNF-eredmény: (1) Y,X; (2) Z,Y; veszteségmentes, függőségőrző.\n"
                "\n",
         .output = "Z\nZ\nZ\nZ\nZ\nZ\nZ\nZ\nY\nY\nX\n\nY->X\n\n\n" + NOT_OK},
        // r1 is all a before any step: the proof doesn't credit the dependencies.
        {.name = "trace_of_a_component_holding_every_attribute",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "A,B,C\nA\n\nA->B\n",
         .out = "1;  => 2; \n"
                "\n"
                "Oszlopok: 1 = A, 2 = B, 3 = C\n"
                "Sorok: r1 = A,B,C; r2 = A\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    A  B   C\n"
                "r1  a  a   a\n"
                "r2  a  b2  b2\n"
                "\n"
                "1. kör, 1. függőség (A->B), a bal oldalon egyező sorok: r1, r2\n"
                "    B: b2 -> a (r2)\n"
                "    A  B   C\n"
                "r1  a  a   a\n"
                "r2  a  a*  b2\n"
                "\n"
                "Végső tabló (2 kör; az utolsó már nem változtatott):\n"
                "    A  B  C\n"
                "r1  a  a  a\n"
                "r2  a  a  b2\n"
                "\n"
                "Eredmény: veszteségmentes\n"
                "Az r1 sor már a kezdő tablóban csupa „a” jelből áll: a komponense tartalmazza\n"
                "    az összes attribútumot, így a felbontás a függőségektől függetlenül\n"
                "    veszteségmentes.\n"
                "\n"
                "Kétrészes teszt: a két komponens közös attribútuma A; {A}⁺ = {A,B}, és az r2\n"
                "    minden attribútuma a másik komponensben is megvan, tehát veszteségmentes.\n"
                "\n"
                "Függőségőrzés: igen\n"
                "1. függőség (A->B): {A} → {A,B} (r1); megvan.\n"
                "Minden függőség következik a komponensekre vetített függőségekből.\n"
                "\n"
                "Kulcs: {A,C}\n"
                "\n"
                "Normálformák:\n"
                "r1 = A,B,C: kulcs: {A,C}; 1NF, de nem 2NF: A->B sérti, mert {A} valódi része\n"
                "    egy kulcsnak ({A,C}), és B másodlagos attribútum.\n"
                "r2 = A: kulcs: {A}; BCNF.\n"
                "\n"
                "Minimális fedés: A->B\n"
                "Javaslat (3NF-szintézis): (1) A,B; (2) A,C\n"
                "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: A,B,C szétbontva az A->B mentén ({A} nem szuperkulcs): A,B és A,C.\n"
                "BCNF-eredmény: (1) A,B; (2) A,C; veszteségmentes, függőségőrző.\n"
                "\n",
         .output = "A,B,C\nA\n\nA->B\n\n\n" + OK},
        // A->C equates r1, r2 on a and r3, r4 on b3, in one application.
        {.name = "trace_of_two_groups_in_one_step",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "A,C\nA\nB\nB\n\nB->A\nA->C\n",
         .out = "3;  => 1; \n"
                "1;  => 2; \n"
                "\n"
                "Oszlopok: 1 = A, 2 = C, 3 = B\n"
                "Sorok: r1 = A,C; r2 = A; r3 = B; r4 = B\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    A   C   B\n"
                "r1  a   a   b1\n"
                "r2  a   b2  b2\n"
                "r3  b3  b3  a\n"
                "r4  b4  b4  a\n"
                "\n"
                "1. kör, 1. függőség (B->A), a bal oldalon egyező sorok: r3, r4\n"
                "    A: b4 -> b3 (r4)\n"
                "    A    C   B\n"
                "r1  a    a   b1\n"
                "r2  a    b2  b2\n"
                "r3  b3   b3  a\n"
                "r4  b3*  b4  a\n"
                "\n"
                "1. kör, 2. függőség (A->C), a bal oldalon egyező sorok: r1, r2; r3, r4\n"
                "    C: b2 -> a (r2), b4 -> b3 (r4)\n"
                "    A   C    B\n"
                "r1  a   a    b1\n"
                "r2  a   a*   b2\n"
                "r3  b3  b3   a\n"
                "r4  b3  b3*  a\n"
                "\n"
                "Végső tabló (2 kör; az utolsó már nem változtatott):\n"
                "    A   C   B\n"
                "r1  a   a   b1\n"
                "r2  a   a   b2\n"
                "r3  b3  b3  a\n"
                "r4  b3  b3  a\n"
                "\n"
                "Eredmény: nem veszteségmentes\n" +
                LOSSY_PROOF +
                "Függőségőrzés: nem\n"
                "1. függőség (B->A): {B}; nincs benne: A, elvész.\n"
                "2. függőség (A->C): {A} → {A,C} (r1); megvan.\n"
                "\n"
                "Kulcs: {B}\n"
                "\n"
                "Normálformák:\n"
                "r1 = A,C: kulcs: {A}; BCNF.\n"
                "r2 = A: kulcs: {A}; BCNF.\n"
                "r3 = B: kulcs: {B}; BCNF.\n"
                "r4 = B: kulcs: {B}; BCNF.\n"
                "\n"
                "Minimális fedés: B->A; A->C\n"
                "Javaslat (3NF-szintézis): (1) A,B; (2) A,C\n"
                "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: A,C,B szétbontva az A->C mentén ({A} nem szuperkulcs): A,C és A,B.\n"
                "BCNF-eredmény: (1) A,C; (2) A,B; veszteségmentes, függőségőrző.\n"
                "\n",
         .output = "A,C\nA\nB\nB\n\nB->A\nA->C\n\n\n" + NOT_OK},
        // Prose lines break at blanks before 80 characters, counted in characters; tables never.
        {.name = "trace_wraps_its_prose",
         .args = {"-t", "in.txt", "out.txt"},
         .input =
             "Hallgató_neptunkódja,Tantárgy_kódja\nTantárgy_kódja,Oktató_neve\n\nTantárgy_kódja->"
             "Oktató_neve\n",
         .out = "2;  => 3; \n"
                "\n"
                "Oszlopok: 1 = Hallgató_neptunkódja, 2 = Tantárgy_kódja, 3 = Oktató_neve\n"
                "Sorok: r1 = Hallgató_neptunkódja,Tantárgy_kódja;\n"
                "    r2 = Tantárgy_kódja,Oktató_neve\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    Hallgató_neptunkódja  Tantárgy_kódja  Oktató_neve\n"
                "r1  a                     a               b1\n"
                "r2  b2                    a               a\n"
                "\n"
                "1. kör, 1. függőség (Tantárgy_kódja->Oktató_neve), a bal oldalon egyező sorok:\n"
                "    r1, r2\n"
                "    Oktató_neve: b1 -> a (r1)\n"
                "    Hallgató_neptunkódja  Tantárgy_kódja  Oktató_neve\n"
                "r1  a                     a               a*\n"
                "r2  b2                    a               a\n"
                "\n"
                "Végső tabló (2 kör; az utolsó már nem változtatott):\n"
                "    Hallgató_neptunkódja  Tantárgy_kódja  Oktató_neve\n"
                "r1  a                     a               a\n"
                "r2  b2                    a               a\n"
                "\n"
                "Eredmény: veszteségmentes\n" +
                lossless_proof(1) +
                "Kétrészes teszt: a két komponens közös attribútuma Tantárgy_kódja;\n"
                "    {Tantárgy_kódja}⁺ = {Tantárgy_kódja,Oktató_neve}, amely tartalmazza az r2\n"
                "    többi attribútumát (Oktató_neve), tehát veszteségmentes.\n"
                "\n"
                "Függőségőrzés: igen\n"
                "1. függőség (Tantárgy_kódja->Oktató_neve): {Tantárgy_kódja} →\n"
                "    {Tantárgy_kódja,Oktató_neve} (r2); megvan.\n"
                "Minden függőség következik a komponensekre vetített függőségekből.\n"
                "\n"
                "Kulcs: {Hallgató_neptunkódja,Tantárgy_kódja}\n"
                "\n"
                "Normálformák:\n"
                "r1 = Hallgató_neptunkódja,Tantárgy_kódja: kulcs:\n"
                "    {Hallgató_neptunkódja,Tantárgy_kódja}; BCNF.\n"
                "r2 = Tantárgy_kódja,Oktató_neve: kulcs: {Tantárgy_kódja}; BCNF.\n"
                "\n"
                "Minimális fedés: Tantárgy_kódja->Oktató_neve\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: Hallgató_neptunkódja,Tantárgy_kódja,Oktató_neve szétbontva a\n"
                "    Tantárgy_kódja->Oktató_neve mentén ({Tantárgy_kódja} nem szuperkulcs):\n"
                "    Tantárgy_kódja,Oktató_neve és Hallgató_neptunkódja,Tantárgy_kódja.\n"
                "BCNF-eredmény: (1) Tantárgy_kódja,Oktató_neve;\n"
                "    (2) Hallgató_neptunkódja,Tantárgy_kódja; veszteségmentes, függőségőrző.\n"
                "\n",
         .output =
             "Hallgató_neptunkódja,Tantárgy_kódja\nTantárgy_kódja,Oktató_neve\n\nTantárgy_kódja->"
             "Oktató_neve\n\n\n"
             "vesztes\xC3\xA9gmentes"},
        // C->A: r1 and r2 agree on C but on A already, so only r3, r4 are named.
        {.name = "trace_names_only_groups_that_change",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "A,B\nA,B\nA,C\nB,C\n\nA,B->C\nC->A\n",
         .out = "1; 2;  => 3; \n"
                "3;  => 1; \n"
                "\n"
                "Oszlopok: 1 = A, 2 = B, 3 = C\n"
                "Sorok: r1 = A,B; r2 = A,B; r3 = A,C; r4 = B,C\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    A   B   C\n"
                "r1  a   a   b1\n"
                "r2  a   a   b2\n"
                "r3  a   b3  a\n"
                "r4  b4  a   a\n"
                "\n"
                "1. kör, 1. függőség (A,B->C), a bal oldalon egyező sorok: r1, r2\n"
                "    C: b2 -> b1 (r2)\n"
                "    A   B   C\n"
                "r1  a   a   b1\n"
                "r2  a   a   b1*\n"
                "r3  a   b3  a\n"
                "r4  b4  a   a\n"
                "\n"
                "1. kör, 2. függőség (C->A), a bal oldalon egyező sorok: r3, r4\n"
                "    A: b4 -> a (r4)\n"
                "    A   B   C\n"
                "r1  a   a   b1\n"
                "r2  a   a   b1\n"
                "r3  a   b3  a\n"
                "r4  a*  a   a\n"
                "\n"
                "2. kör, 1. függőség (A,B->C), a bal oldalon egyező sorok: r1, r2, r4\n"
                "    C: b1 -> a (r1, r2)\n"
                "    A  B   C\n"
                "r1  a  a   a*\n"
                "r2  a  a   a*\n"
                "r3  a  b3  a\n"
                "r4  a  a   a\n"
                "\n"
                "Végső tabló (3 kör; az utolsó már nem változtatott):\n"
                "    A  B   C\n"
                "r1  a  a   a\n"
                "r2  a  a   a\n"
                "r3  a  b3  a\n"
                "r4  a  a   a\n"
                "\n"
                "Eredmény: veszteségmentes\n" +
                lossless_proof(1) +
                "Függőségőrzés: nem\n"
                "1. függőség (A,B->C): {A,B}; nincs benne: C, elvész.\n"
                "2. függőség (C->A): {C} → {A,C} (r3); megvan.\n"
                "\n"
                "Kulcsok: {A,B}, {B,C}\n"
                "\n"
                "Normálformák:\n"
                "r1 = A,B: kulcs: {A,B}; BCNF.\n"
                "r2 = A,B: kulcs: {A,B}; BCNF.\n"
                "r3 = A,C: kulcs: {C}; BCNF.\n"
                "r4 = B,C: kulcs: {B,C}; BCNF.\n"
                "\n"
                "Minimális fedés: A,B->C; C->A\n"
                "Javaslat (3NF-szintézis): (1) A,B,C\n"
                "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: A,B,C szétbontva a C->A mentén ({C} nem szuperkulcs): A,C és B,C.\n"
                "BCNF-eredmény: (1) A,C; (2) B,C; veszteségmentes,\n"
                "    de nem függőségőrző: elvész A,B->C.\n"
                "\n",
         .output = "A,B\nA,B\nA,C\nB,C\n\nA,B->C\nC->A\n\n\n" + OK},
        // No component: no tableau to draw and nothing to prove, which the trace says alone.
        {.name = "trace_of_no_components",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "",
         .out = "\nNincs komponens: a tabló üres, nincs mit vizsgálni.\n",
         .err = warning(1, "a fájl üres"),
         .output = "\n\n" + NOT_OK},
        {.name = "trace_of_a_refused_run",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nb->C\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"b\" (talán \"B\"?)\n",
         .status = 1},
        // Columns of the trace are as wide as their names in characters.
        {.name = "trace_of_utf8_names",
         .args = {"-t", "in.txt", "out.txt"},
         .input = "Név,Város\nVáros,Irsz\n\nVáros->Irsz\n",
         .out = "2;  => 3; \n"
                "\n"
                "Oszlopok: 1 = Név, 2 = Város, 3 = Irsz\n"
                "Sorok: r1 = Név,Város; r2 = Város,Irsz\n" +
                NOTATION +
                "\n"
                "Kezdő tabló:\n"
                "    Név  Város  Irsz\n"
                "r1  a    a      b1\n"
                "r2  b2   a      a\n"
                "\n"
                "1. kör, 1. függőség (Város->Irsz), a bal oldalon egyező sorok: r1, r2\n"
                "    Irsz: b1 -> a (r1)\n"
                "    Név  Város  Irsz\n"
                "r1  a    a      a*\n"
                "r2  b2   a      a\n"
                "\n"
                "Végső tabló (2 kör; az utolsó már nem változtatott):\n"
                "    Név  Város  Irsz\n"
                "r1  a    a      a\n"
                "r2  b2   a      a\n"
                "\n"
                "Eredmény: veszteségmentes\n" +
                lossless_proof(1) +
                "Kétrészes teszt: a két komponens közös attribútuma Város; {Város}⁺ =\n"
                "    {Város,Irsz}, amely tartalmazza az r2 többi attribútumát (Irsz), tehát\n"
                "    veszteségmentes.\n"
                "\n"
                "Függőségőrzés: igen\n"
                "1. függőség (Város->Irsz): {Város} → {Város,Irsz} (r2); megvan.\n"
                "Minden függőség következik a komponensekre vetített függőségekből.\n"
                "\n"
                "Kulcs: {Név,Város}\n"
                "\n"
                "Normálformák:\n"
                "r1 = Név,Város: kulcs: {Név,Város}; BCNF.\n"
                "r2 = Város,Irsz: kulcs: {Város}; BCNF.\n"
                "\n"
                "Minimális fedés: Város->Irsz\n"
                "\n"
                "BCNF-felbontás:\n"
                "1. lépés: Név,Város,Irsz szétbontva a Város->Irsz mentén ({Város} nem\n"
                "    szuperkulcs): Város,Irsz és Név,Város.\n"
                "BCNF-eredmény: (1) Város,Irsz; (2) Név,Város; veszteségmentes, függőségőrző.\n"
                "\n",
         .output = "Név,Város\nVáros,Irsz\n\nVáros->Irsz\n\n\nvesztes\xC3\xA9gmentes"},
    };
    return table;
}

INSTANTIATE_TEST_SUITE_P(Trace, E2e, ::testing::ValuesIn(trace_rows()), row_name);

// The trace as it reads on an 80-column console: thirteen long names head the tableaux by their
// numbers, every tableau alike; the lines of the columns and of the rows break only between
// entries; a chase of hundreds of steps draws the tableau after the first sixty only.
TEST(Trace, FitsEightyColumnsAndStaysReadable)
{
    struct Case {
        const char *what;
        std::string input;
        bool numbered; // the tableaux headed by the column numbers
        bool fits;     // and then within 79 characters
        int drawn;     // the steps drawn with their tableau
    };
    std::string chain, back;
    for (int i = 1; i <= 25; i++) {
        chain += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + "\n";
        back = "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n" + back + "A" +
               std::to_string(i + 1) + "->A" + std::to_string(i) + "\n";
    }
    const std::vector<Case> cases = {
        {"thirteen long names",
         "Hallgató_azonosító,Tantárgy_kódja,Oktató_neve,Félév,Jegy,Terem,Időpont\n"
         "Terem,Időpont,Kar,Szak,Évfolyam,Csoport,Email,Telefon\n\n"
         "Hallgató_azonosító->Email\nTantárgy_kódja->Oktató_neve\nTerem->Kar\n",
         true, true, 1},
        // Eleven one-letter names fit: their names head the columns.
        {"eleven short names", "A,B,C,D,E,F\nF,G,H,I,J,K\n\nF->K\n", false, true, 1},
        // Twenty-six columns are too wide by their names, and their numbers are no narrower
        // than their cells: headed by the names, printed unbroken.
        {"a chase of 600 steps", chain + "\n" + back, false, false, 60},
        {"twenty one-letter names, ten components",
         "A,B\nB,C\nC,D\nD,E\nE,F\nF,G\nG,H\nH,I\nI,J\nJ,K,L,M,N,O,P,Q,R,S,T\n\nB->C\n", false,
         false, 1},
        // By their names exactly 79 columns wide: headed by the names; one character more, by
        // the numbers.
        {"names of 79 columns",
         "Attribut1,Attribut2,Attribut3,Attribut4\nAttribut4,Attribut5,Attribut6,Attribut7\n\n"
         "Attribut4->Attribut5\n",
         false, true, 1},
        {"names of 80 columns",
         "Attribut1,Attribut2,Attribut3,Attribut4\nAttribut4,Attribut5,Attribut6,Attribut10\n\n"
         "Attribut4->Attribut5\n",
         true, true, 1},
        // One-letter names as wide as their widest cell, a symbol with its mark ("b2*"): 80
        // columns so, by the numbers.
        {"short names as wide as a marked cell",
         "A,B,C,D,E,F,G\nG,H,I,J,K,L,M,Hosszu_nev1\n\nG->H\n", true, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = fresh_dir("lossless-trace");
        spit(dir / "in.txt", c.input);
        std::string out, err;
        ASSERT_EQ(run_program(dir, {"-t", "in.txt", "out.txt"}, "", out, err), 0) << err;
        std::vector<std::string> lines = lines_of(out);
        int steps = 0, drawn = 0, tableaux = 0;
        bool said = false;
        for (size_t i = 0; i < lines.size(); i++) {
            const std::string &line = lines[i];
            if (line.rfind("Oszlopok:", 0) == 0 || line.rfind("Sorok:", 0) == 0) {
                // An entry stays whole: no line ends with its "=", none starts with one.
                for (size_t k = i; k < lines.size() && (k == i || lines[k].rfind("    ", 0) == 0);
                     k++) {
                    EXPECT_NE(lines[k].substr(lines[k].size() - 1), "=") << lines[k];
                    EXPECT_NE(lines[k].rfind("    =", 0), 0u) << lines[k];
                }
            }
            said = said || line == "(A további lépéseknél csak a változások; a végső tabló alább.)";
            if (std::isdigit(static_cast<unsigned char>(line[0])) &&
                line.find(". kör, ") != std::string::npos) {
                steps++;
                EXPECT_EQ(said, steps > 60) << line;
            }
            // A tableau's header row: blanks, then the first column's header.
            if (line.rfind("    ", 0) == 0 && i + 1 < lines.size() &&
                lines[i + 1].rfind("r1  ", 0) == 0) {
                tableaux++;
                drawn += steps > 0 && lines[i - 1].find("Végső tabló") == std::string::npos;
                size_t at = line.find_first_not_of(' ');
                std::string first = line.substr(at, line.find(' ', at) - at);
                EXPECT_EQ(first, c.numbered ? "1" : shown_first(c.input)) << line;
                for (size_t k = i; c.fits && k < lines.size() && !lines[k].empty(); k++)
                    EXPECT_LE(width_of(lines[k]), 79u) << lines[k];
            }
        }
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(tableaux, c.drawn + 2); // the initial and the final tableau besides
        EXPECT_EQ(said, steps > 60);
        fs::remove_all(dir);
    }
}

// Lines beside the cases above: a name given twice in a component is one of its attributes; a
// long name is shown cut; a
// group is listed where it agrees on one right-side column but not on another; a suggestion's
// line breaks only between its components.
TEST(Trace, LinesNextToTheirNeighbours)
{
    const std::vector<Line> cases = {
        {"a name twice", "A,A,B\nB,C\n\nB->C\n", "Sorok: r1 = A,B; r2 = B,C\n"},
        {"a name of 45 letters, shown cut after 40", std::string(45, 'N') + ",B\nB,C\n\nB->C\n",
         "Oszlopok: 1 = " + std::string(40, 'N') + "…, 2 = B, 3 = C\n"},
        {"a group that differs on the second right-side column", "A,B\nA,B,C\n\nA->B,C\n",
         "1. kör, 1. függőség (A->B,C), a bal oldalon egyező sorok: r1, r2\n"},
        {"a suggestion of four long components",
         "Hallgato_azonosito,Hallgato_neve,Kurzus_kodja\n"
         "Kurzus_kodja,Kurzus_cime,Oktato_neve,Oktato_szobaja\n\n"
         "Hallgato_azonosito->Hallgato_neve\nKurzus_kodja->Kurzus_cime,Oktato_neve\n"
         "Oktato_neve->Oktato_szobaja\n",
         "Javaslat (3NF-szintézis): (1) Hallgato_azonosito,Hallgato_neve;\n"
         "    (2) Kurzus_kodja,Kurzus_cime,Oktato_neve; (3) Oktato_neve,Oktato_szobaja;\n"
         "    (4) Hallgato_azonosito,Kurzus_kodja\n"},
    };
    expect_trace_lines(cases);
}

// Z's growth past ten attributes: a set of ten or eleven is written whole, as before; once Z has
// more than ten, a step shows what it adds, and the last step the whole Z: where that is more
// than eleven, its first ten names, … and its last.
TEST(Trace, GrowthPastTenAttributesShowsWhatEachStepAdds)
{
    fs::path dir = fresh_dir("lossless-growth");
    spit(dir / "in.txt", "A1,A2,A3,A4,A5,A6,A7,A8,A9,A10\nA10,A11\nA11,A12\nA12,A13\nA13,B\n\n"
                         "A1->A2,A3,A4,A5,A6,A7,A8,A9,A10\nA10->A11\nA11->A12\nA12->A13\n"
                         "A13->B\nA1->A11\nA1->A12\nA1->B\n");
    std::string out, err;
    ASSERT_EQ(run_program(dir, {"-t", "in.txt", "out.txt"}, "", out, err), 0) << err;
    const std::string ten = "{A1,A2,A3,A4,A5,A6,A7,A8,A9,A10}";
    for (const std::string &line :
         {"1. függőség (A1->A2,A3,A4,A5,A6,A7,A8,A9,A10): {A1} →\n    " + ten + " (r1); megvan.\n",
          "6. függőség (A1->A11): {A1} → " + ten +
              " (r1) →\n    {A1,A2,A3,A4,A5,A6,A7,A8,A9,A10,A11} (r2); megvan.\n",
          "7. függőség (A1->A12): {A1} → " + ten +
              " (r1) → +{A11}\n    (r2) → {A1,A2,A3,A4,A5,A6,A7,A8,A9,A10,…,A12} (r3); megvan.\n",
          "8. függőség (A1->B): {A1} → " + ten +
              " (r1) → +{A11} (r2)\n    → +{A12} (r3) → +{A13} (r4) → "
              "{A1,A2,A3,A4,A5,A6,A7,A8,A9,A10,…,B} (r5);\n    megvan.\n"})
        EXPECT_NE(out.find(eol(line)), std::string::npos) << line << out;
    fs::remove_all(dir);
}

// The article before a quoted name as it is read: az before a vowel, a number by how it starts.
TEST(Trace, ArticlesAsTheyAreRead)
{
    fs::path dir = fresh_dir("lossless-articles");
    spit(dir / "in.txt", "Adószám ,B\n1 ,B\n50 ,B\n10 ,B\nNév ,B\nF ,B\n\nB->B\n");
    std::string out, err;
    ASSERT_EQ(run_program(dir, {"in.txt", "out.txt"}, "", out, err), 0) << err;
    std::vector<std::string> want;
    for (const char *w :
         {"az \"Adószám \"", "az \"1 \"", "az \"50 \"", "a \"10 \"", "a \"Név \"", "az \"F \""})
        want.push_back(w);
    std::vector<std::string> got;
    for (const std::string &line : lines_of(err)) {
        const std::string mark = "figyelmeztetés: ";
        size_t at = line.find(mark);
        if (at != std::string::npos)
            got.push_back(line.substr(at + mark.size(), line.find(" név") - at - mark.size()));
    }
    EXPECT_EQ(got, want) << err;
    fs::remove_all(dir);
}

} // namespace
} // namespace e2e
