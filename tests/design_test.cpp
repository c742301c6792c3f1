// design_test.cpp: the keys, the normal forms and the synthesis, on textbook cases line by line,
// and against brute force on generated inputs: every subset enumerated, the definitions applied
// as the books state them, the suggestion checked by the program's own chase.
#include "support.h"

#include "tableau.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{

// exam_text: the exam's lines of the input read by load, each part after an empty line
std::string exam_text(int verdict)
{
    std::string text;
    for (const auto &part : exam_parts(exam(verdict))) {
        text += "\n";
        for (const std::string &line : part)
            text += line + "\n";
    }
    return text;
}

// chain: the attributes A … last, comma-separated, then a line of extra components, an empty line
// and the dependencies A->B, B->C, … (last->A too where closed), in that order or the other way
// round, then the extra dependencies
std::string chain(char last, bool closed, bool reversed, const std::string &components,
                  const std::string &more)
{
    std::string all, deps;
    for (char c = 'A'; c <= last; c++) {
        all += std::string(c == 'A' ? "" : ",") + c;
        if (c == last && !closed)
            continue;
        std::string dep = std::string(1, c) + "->" + (c == last ? 'A' : char(c + 1)) + "\n";
        deps = reversed ? dep + deps : deps + dep;
    }
    return all + "\n" + components + "\n\n" + deps + more;
}

// listed: the names prefix1 … prefixn, comma-separated
std::string listed(const std::string &prefix, int n)
{
    std::string s;
    for (int i = 1; i <= n; i++)
        s += (i == 1 ? "" : ",") + prefix + std::to_string(i);
    return s;
}

// meeting: the components, an empty line, then n pairs of dependencies p_i->D_i and q_i->D_i,
// D1 … Dn->T, and the extra dependencies: T follows from each of the 2^n choices of a p or a
// q for every D
std::string meeting(int n, const std::string &p, const std::string &q,
                    const std::string &components, const std::string &more)
{
    std::string deps;
    for (int i = 1; i <= n; i++)
        deps += p + std::to_string(i) + "->D" + std::to_string(i) + "\n" + q + std::to_string(i) +
                "->D" + std::to_string(i) + "\n";
    return components + "\n\n" + deps + listed("D", n) + "->T\n" + more;
}

TEST_F(Run, ExamOfTextbookCases)
{
    struct Case {
        const char *name;
        std::string input;
        std::string want; // the exam's lines
    };
    const std::vector<Case> cases = {
        // Ullman, Principles of Database and Knowledge-Base Systems, the chase's example: columns
        // A, D, B, E, C as the components name them.
        {"ullman", "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n",
         "\nKulcs: {B,E}\n"
         "\nNormálformák:\n"
         "r1 = A,D: kulcs: {A}; BCNF.\n"
         "r2 = A,B: kulcs: {A,B}; BCNF.\n"
         "r3 = B,E: kulcs: {B,E}; BCNF.\n"
         "r4 = C,D,E: kulcsok: {D,E}, {E,C}; 3NF, de nem BCNF: C->D sérti, mert {C} nem "
         "szuperkulcs.\n"
         "r5 = A,E: kulcs: {A,E}; BCNF.\n"
         "\nMinimális fedés: A->C; B->C; C->D; D,E->C; C,E->A\n"
         "Javaslat (3NF-szintézis): (1) B,C; (2) D,E,C; (3) A,E,C; (4) B,E\n"
         "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
         "\nBCNF-felbontás:\n"
         "1. lépés: A,D,B,E,C szétbontva az A->D,C mentén ({A} nem szuperkulcs): A,D,C és A,B,E.\n"
         "2. lépés: A,D,C szétbontva a C->D mentén ({C} nem szuperkulcs): D,C és A,C.\n"
         "BCNF-eredmény: (1) D,C; (2) A,C; (3) A,B,E; veszteségmentes, de nem függőségőrző: elvész "
         "B->C; D,E->C; C,E->A.\n"},
        // A transitive dependency (Elmasri–Navathe, EMP_DEPT): the whole schema as one
        // component, in 2NF but not 3NF.
        {"transitive", "A,B,C,D\n\nA,B->C\nC->D\n",
         "\nKulcs: {A,B}\n"
         "\nNormálformák:\n"
         "r1 = A,B,C,D: kulcs: {A,B}; 2NF, de nem 3NF: C->D sérti, mert {C} nem szuperkulcs, és D "
         "másodlagos attribútum.\n"
         "\nMinimális fedés: A,B->C; C->D\n"
         "Javaslat (3NF-szintézis): (1) A,B,C; (2) C,D\n"
         "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
         "\nBCNF-felbontás:\n"
         "1. lépés: A,B,C,D szétbontva a C->D mentén ({C} nem szuperkulcs): C,D és A,B,C.\n"
         "BCNF-eredmény: (1) C,D; (2) A,B,C; veszteségmentes, függőségőrző.\n"},
        // A partial dependency (Elmasri–Navathe, EMP_PROJ): below 2NF.
        {"partial", "A,B,C\nA,B\n\nB->C\n",
         "\nKulcs: {A,B}\n"
         "\nNormálformák:\n"
         "r1 = A,B,C: kulcs: {A,B}; 1NF, de nem 2NF: B->C sérti, mert {B} valódi része egy "
         "kulcsnak ({A,B}), és C másodlagos attribútum.\n"
         "r2 = A,B: kulcs: {A,B}; BCNF.\n"
         "\nMinimális fedés: B->C\n"
         "Javaslat (3NF-szintézis): (1) B,C; (2) A,B\n"
         "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
         "\nBCNF-felbontás:\n"
         "1. lépés: A,B,C szétbontva a B->C mentén ({B} nem szuperkulcs): B,C és A,B.\n"
         "BCNF-eredmény: (1) B,C; (2) A,B; veszteségmentes, függőségőrző.\n"},
        // Street, city and zip code (Ullman–Widom): 3NF, never BCNF without losing a
        // dependency; nothing is suggested for a lossless, preserving decomposition in 3NF.
        {"street_city_zip", "Street,City,Zip\n\nStreet,City->Zip\nZip->City\n",
         "\nKulcsok: {Street,City}, {Street,Zip}\n"
         "\nNormálformák:\n"
         "r1 = Street,City,Zip: kulcsok: {Street,City}, {Street,Zip}; 3NF, de nem BCNF: Zip->City "
         "sérti, mert {Zip} nem szuperkulcs.\n"
         "\nMinimális fedés: Street,City->Zip; Zip->City\n"
         "\nBCNF-felbontás:\n"
         "1. lépés: Street,City,Zip szétbontva a Zip->City mentén ({Zip} nem szuperkulcs): "
         "City,Zip és Street,Zip.\n"
         "BCNF-eredmény: (1) City,Zip; (2) Street,Zip; veszteségmentes, de nem függőségőrző: "
         "elvész Street,City->Zip.\n"},
        // A redundant dependency and a left side that shrinks (Garcia-Molina–Ullman–Widom):
        // A->C follows from A->B, B->C; A,B->D shrinks to A->D.
        {"cover_drops_and_shrinks", "A,B\nC,D\n\nA->B\nB->C\nA->C\nA,B->D\n",
         "\nKulcs: {A}\n"
         "\nNormálformák:\n"
         "r1 = A,B: kulcs: {A}; BCNF.\n"
         "r2 = C,D: kulcs: {C,D}; BCNF.\n"
         "\nMinimális fedés: A->B; B->C; A->D\n"
         "Javaslat (3NF-szintézis): (1) A,B,D; (2) B,C\n"
         "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
         "\nBCNF-felbontás:\n"
         "1. lépés: A,B,C,D szétbontva a B->C mentén ({B} nem szuperkulcs): B,C és A,B,D.\n"
         "BCNF-eredmény: (1) B,C; (2) A,B,D; veszteségmentes, függőségőrző.\n"},
        // Without a dependency a lossy decomposition gets the whole schema back.
        {"no_dependency", "A,B\nB,C\n\n",
         "\nKulcs: {A,B,C}\n"
         "\nNormálformák:\n"
         "r1 = A,B: kulcs: {A,B}; BCNF.\n"
         "r2 = B,C: kulcs: {B,C}; BCNF.\n"
         "\nMinimális fedés: nincs függőség\n"
         "Javaslat (3NF-szintézis): (1) A,B,C\n"
         "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
         "\nBCNF-felbontás: a séma BCNF-ben van, nem kell bontani.\n"},
        // Two keys of the schema, and a synthesis whose components hold none: the first joins.
        // C->B and C->A make one component; A->C's is within it.
        {"keys_and_a_key_added", "A,B,C,D,E\n\nA->B\nC->B\nB->D\nA->C\nC->A\n",
         "\nKulcsok: {A,E}, {C,E}\n"
         "\nNormálformák:\n"
         "r1 = A,B,C,D,E: kulcsok: {A,E}, {C,E}; 1NF, de nem 2NF: A->B sérti, mert {A} valódi "
         "része egy kulcsnak ({A,E}), és B másodlagos attribútum.\n"
         "\nMinimális fedés: C->B; B->D; A->C; C->A\n"
         "Javaslat (3NF-szintézis): (1) A,B,C; (2) B,D; (3) A,E\n"
         "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
         "\nBCNF-felbontás:\n"
         "1. lépés: A,B,C,D,E szétbontva az A->B,C,D mentén ({A} nem szuperkulcs): A,B,C,D és "
         "A,E.\n"
         "2. lépés: A,B,C,D szétbontva a B->D mentén ({B} nem szuperkulcs): B,D és A,B,C.\n"
         "BCNF-eredmény: (1) B,D; (2) A,B,C; (3) A,E; veszteségmentes, függőségőrző.\n"},
        // A cycle of 26 attributes: every one of them is a key of the schema and of r1, found from
        // one another a dependency at a time; the component of two gets its form too, and the
        // suggestion needs no key (its components hold one).
        {"a_cycle_of_twenty_six", chain('Z', true, false, "A,B", "A,B->C\n"),
         "\nKulcsok: {A}, {B}, {C}, {D}, {E}, {F}, {G}, {H}, {I}, {J}, {K}, {L}, {M}, {N}, "
         "{O}, {P}, {Q}, {R}, {S}, {T}, {U}, {V}, {W}, {X}, {Y}, {Z}\n"
         "\nNormálformák:\n"
         "r1 = A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z: kulcsok: {A}, {B}, {C}, "
         "{D}, {E}, {F}, {G}, {H}, {I}, {J}, {K}, {L}, {M}, {N}, {O}, {P}, {Q}, {R}, {S}, "
         "{T}, {U}, {V}, {W}, {X}, {Y}, {Z}; BCNF.\n"
         "r2 = A,B: kulcsok: {A}, {B}; BCNF.\n"
         "\nMinimális fedés: A->B; C->D; D->E; E->F; F->G; G->H; H->I; I->J; J->K; K->L; L->M; "
         "M->N; N->O; O->P; P->Q; Q->R; R->S; S->T; T->U; U->V; V->W; W->X; X->Y; Y->Z; Z->A; "
         "B->C\n"
         "\nBCNF-felbontás: a séma BCNF-ben van, nem kell bontani.\n"},
        // A chain of sixteen, its dependencies the other way round, and Z, the one key, before it:
        // r1's cover is the chain itself, its key {A}, and the first X that breaks 3NF comes second
        // in the order of sets, though r1 has 2^16 subsets. The BCNF decomposition splits off a
        // pair
        // a step.
        {"a_chain_of_sixteen", chain('P', false, true, "Z,A", "Z->A\n"),
         "\nKulcs: {Z}\n"
         "\nNormálformák:\n"
         "r1 = A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P: kulcs: {A}; 2NF, de nem 3NF: B->C sérti, mert "
         "{B} nem szuperkulcs, és C másodlagos attribútum.\n"
         "r2 = Z,A: kulcs: {Z}; BCNF.\n"
         "\nMinimális fedés: O->P; N->O; M->N; L->M; K->L; J->K; I->J; H->I; G->H; F->G; E->F; "
         "D->E; C->D; B->C; A->B; Z->A\n"
         "Javaslat (3NF-szintézis): (1) O,P; (2) N,O; (3) M,N; (4) L,M; (5) K,L; (6) J,K; (7) "
         "I,J; (8) H,I; (9) G,H; (10) F,G; (11) E,F; (12) D,E; (13) C,D; (14) B,C; (15) A,B; "
         "(16) A,Z\n"
         "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
         "\nBCNF-felbontás:\n"
         "1. lépés: A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Z szétbontva az "
         "A->B,C,D,E,F,G,H,I,J,K,L,M,N,O,P mentén ({A} nem szuperkulcs): "
         "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P és A,Z.\n"
         "2. lépés: A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P szétbontva a "
         "B->C,D,E,F,G,H,I,J,K,L,M,N,O,P mentén ({B} nem szuperkulcs): "
         "B,C,D,E,F,G,H,I,J,K,L,M,N,O,P és A,B.\n"
         "3. lépés: B,C,D,E,F,G,H,I,J,K,L,M,N,O,P szétbontva a C->D,E,F,G,H,I,J,K,L,M,N,O,P "
         "mentén ({C} nem szuperkulcs): C,D,E,F,G,H,I,J,K,L,M,N,O,P és B,C.\n"
         "4. lépés: C,D,E,F,G,H,I,J,K,L,M,N,O,P szétbontva a D->E,F,G,H,I,J,K,L,M,N,O,P "
         "mentén ({D} nem szuperkulcs): D,E,F,G,H,I,J,K,L,M,N,O,P és C,D.\n"
         "5. lépés: D,E,F,G,H,I,J,K,L,M,N,O,P szétbontva az E->F,G,H,I,J,K,L,M,N,O,P mentén "
         "({E} nem szuperkulcs): E,F,G,H,I,J,K,L,M,N,O,P és D,E.\n"
         "6. lépés: E,F,G,H,I,J,K,L,M,N,O,P szétbontva az F->G,H,I,J,K,L,M,N,O,P mentén ({F} "
         "nem szuperkulcs): F,G,H,I,J,K,L,M,N,O,P és E,F.\n"
         "7. lépés: F,G,H,I,J,K,L,M,N,O,P szétbontva a G->H,I,J,K,L,M,N,O,P mentén ({G} nem "
         "szuperkulcs): G,H,I,J,K,L,M,N,O,P és F,G.\n"
         "8. lépés: G,H,I,J,K,L,M,N,O,P szétbontva a H->I,J,K,L,M,N,O,P mentén ({H} nem "
         "szuperkulcs): H,I,J,K,L,M,N,O,P és G,H.\n"
         "9. lépés: H,I,J,K,L,M,N,O,P szétbontva az I->J,K,L,M,N,O,P mentén ({I} nem "
         "szuperkulcs): I,J,K,L,M,N,O,P és H,I.\n"
         "10. lépés: I,J,K,L,M,N,O,P szétbontva a J->K,L,M,N,O,P mentén ({J} nem "
         "szuperkulcs): J,K,L,M,N,O,P és I,J.\n"
         "11. lépés: J,K,L,M,N,O,P szétbontva a K->L,M,N,O,P mentén ({K} nem szuperkulcs): "
         "K,L,M,N,O,P és J,K.\n"
         "12. lépés: K,L,M,N,O,P szétbontva az L->M,N,O,P mentén ({L} nem szuperkulcs): "
         "L,M,N,O,P és K,L.\n"
         "13. lépés: L,M,N,O,P szétbontva az M->N,O,P mentén ({M} nem szuperkulcs): M,N,O,P "
         "és L,M.\n"
         "14. lépés: M,N,O,P szétbontva az N->O,P mentén ({N} nem szuperkulcs): N,O,P és M,N.\n"
         "15. lépés: N,O,P szétbontva az O->P mentén ({O} nem szuperkulcs): O,P és N,O.\n"
         "BCNF-eredmény: (1) O,P; (2) N,O; (3) M,N; (4) L,M; (5) K,L; (6) J,K; (7) I,J; (8) "
         "H,I; (9) G,H; (10) F,G; (11) E,F; (12) D,E; (13) C,D; (14) B,C; (15) A,B; (16) A,Z; "
         "veszteségmentes, függőségőrző.\n"},
        // Ullman's course, teacher, hour, room, student and grade: the BCNF analysis splits on
        // C->T, then on C,H->R (the first X in the order of sets, a left side of no dependency
        // of the file), then on C,S->G, and loses H,T->R.
        {"course_teacher_hour_room", "C,T,H,R,S,G\n\nC->T\nH,R->C\nH,T->R\nC,S->G\nH,S->R\n",
         "\nKulcs: {H,S}\n"
         "\nNormálformák:\n"
         "r1 = C,T,H,R,S,G: kulcs: {H,S}; 2NF, de nem 3NF: C->T sérti, mert {C} nem szuperkulcs, "
         "és T másodlagos attribútum.\n"
         "\nMinimális fedés: C->T; H,R->C; H,T->R; C,S->G; H,S->R\n"
         "Javaslat (3NF-szintézis): (1) C,T; (2) C,H,R; (3) T,H,R; (4) C,S,G; (5) H,R,S\n"
         "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
         "\nBCNF-felbontás:\n"
         "1. lépés: C,T,H,R,S,G szétbontva a C->T mentén ({C} nem szuperkulcs): C,T és C,H,R,S,G.\n"
         "2. lépés: C,H,R,S,G szétbontva a C,H->R mentén ({C,H} nem szuperkulcs): C,H,R és "
         "C,H,S,G.\n"
         "3. lépés: C,H,S,G szétbontva a C,S->G mentén ({C,S} nem szuperkulcs): C,S,G és C,H,S.\n"
         "BCNF-eredmény: (1) C,T; (2) C,H,R; (3) C,S,G; (4) C,H,S; veszteségmentes, de nem "
         "függőségőrző: elvész H,T->R.\n"},
        // A cover exercise of eleven dependencies over A–G whose decomposition passes (one
        // component, in BCNF, every attribute a key): the cover is given all the same.
        {"cover_of_eleven",
         "A,B,C,D,E,F,G\n\nA->B\nB->C\nC->D\nD->E\nE->F\nF->G\nG->A\nA->C\nB->D\nA,B->E\nC,D->F\n",
         "\nKulcsok: {A}, {B}, {C}, {D}, {E}, {F}, {G}\n"
         "\nNormálformák:\n"
         "r1 = A,B,C,D,E,F,G: kulcsok: {A}, {B}, {C}, {D}, {E}, {F}, {G}; BCNF.\n"
         "\nMinimális fedés: A->B; C->D; E->F; F->G; G->A; A->C; B->E; D->F\n"
         "\nBCNF-felbontás: a séma BCNF-ben van, nem kell bontani.\n"},
        // The student's own order: H,T->R stays H,T->R, though T comes first in the columns.
        {"the_students_order", "T,H,R\nH,S\n\nH,T->R\nS->H\n",
         "\nKulcs: {T,S}\n"
         "\nNormálformák:\n"
         "r1 = T,H,R: kulcs: {T,H}; BCNF.\n"
         "r2 = H,S: kulcs: {S}; BCNF.\n"
         "\nMinimális fedés: H,T->R; S->H\n"
         "Javaslat (3NF-szintézis): (1) T,H,R; (2) H,S; (3) T,S\n"
         "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
         "\nBCNF-felbontás:\n"
         "1. lépés: T,H,R,S szétbontva az S->H mentén ({S} nem szuperkulcs): H,S és T,R,S.\n"
         "BCNF-eredmény: (1) H,S; (2) T,R,S; veszteségmentes, de nem függőségőrző: elvész "
         "H,T->R.\n"},
        // Two readings that are easy to get wrong, with the search among the attributes on a
        // left side: A and B stand only on left sides that reach outside r1, and r1 is below 2NF
        // all the same; C is in no key of r1, though no dependency inside r1 names it.
        {"left_sides_outside_the_component", "A,B,C,E\nA,D\n\nB->D\nA,D->C\n",
         "\nKulcs: {A,B,E}\n"
         "\nNormálformák:\n"
         "r1 = A,B,C,E: kulcs: {A,B,E}; 1NF, de nem 2NF: A,B->C sérti, mert {A,B} valódi része egy "
         "kulcsnak ({A,B,E}), és C másodlagos attribútum.\n"
         "r2 = A,D: kulcs: {A,D}; BCNF.\n"
         "\nMinimális fedés: B->D; A,D->C\n"
         "Javaslat (3NF-szintézis): (1) B,D; (2) A,C,D; (3) A,B,E\n"
         "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
         "\nBCNF-felbontás:\n"
         "1. lépés: A,B,C,E,D szétbontva a B->D mentén ({B} nem szuperkulcs): B,D és A,B,C,E.\n"
         "2. lépés: A,B,C,E szétbontva az A,B->C mentén ({A,B} nem szuperkulcs): A,B,C és A,B,E.\n"
         "BCNF-eredmény: (1) B,D; (2) A,B,C; (3) A,B,E; veszteségmentes, de nem függőségőrző: "
         "elvész A,D->C.\n"},
        {"determined_through_another_component", "A,B,C\nA,D\n\nA->D\nD->C\n",
         "\nKulcs: {A,B}\n"
         "\nNormálformák:\n"
         "r1 = A,B,C: kulcs: {A,B}; 1NF, de nem 2NF: A->C sérti, mert {A} valódi része egy "
         "kulcsnak ({A,B}), és C másodlagos attribútum.\n"
         "r2 = A,D: kulcs: {A}; BCNF.\n"
         "\nMinimális fedés: A->D; D->C\n"
         "Javaslat (3NF-szintézis): (1) A,D; (2) C,D; (3) A,B\n"
         "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
         "\nBCNF-felbontás:\n"
         "1. lépés: A,B,C,D szétbontva az A->C,D mentén ({A} nem szuperkulcs): A,C,D és A,B.\n"
         "2. lépés: A,C,D szétbontva a D->C mentén ({D} nem szuperkulcs): C,D és A,D.\n"
         "BCNF-eredmény: (1) C,D; (2) A,D; (3) A,B; veszteségmentes, függőségőrző.\n"},
        // The same closed into a cycle: every attribute of r1 is a key of it.
        {"a_cycle_of_fifteen", chain('O', true, true, "Z,A", "Z->A\n"),
         "\nKulcs: {Z}\n"
         "\nNormálformák:\n"
         "r1 = A,B,C,D,E,F,G,H,I,J,K,L,M,N,O: kulcsok: {A}, {B}, {C}, {D}, {E}, {F}, {G}, "
         "{H}, {I}, {J}, {K}, {L}, {M}, {N}, {O}; BCNF.\n"
         "r2 = Z,A: kulcs: {Z}; BCNF.\n"
         "\nMinimális fedés: O->A; N->O; M->N; L->M; K->L; J->K; I->J; H->I; G->H; F->G; E->F; "
         "D->E; C->D; B->C; A->B; Z->A\n"
         "\nBCNF-felbontás:\n"
         "1. lépés: A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,Z szétbontva az "
         "A->B,C,D,E,F,G,H,I,J,K,L,M,N,O mentén ({A} nem szuperkulcs): "
         "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O és A,Z.\n"
         "BCNF-eredmény: (1) A,B,C,D,E,F,G,H,I,J,K,L,M,N,O; (2) A,Z; veszteségmentes, "
         "függőségőrző.\n"},
        // Ten codes P and ten Q, each determining one of ten D's, which determine T: within r1,
        // without the D's, T follows from each of 2^10 choices of a P or a Q for every D, a cover
        // too large to make, and r1's twenty attributes on a left side are too many subsets to
        // go through instead. A part of the BCNF decomposition meets the same.
        {"past_the_budget",
         meeting(10, "P", "Q", listed("P", 10) + "," + listed("Q", 10) + ",T\n" + listed("D", 10),
                 ""),
         "\nKulcs: {P1,P2,P3,P4,P5,P6,P7,P8,P9,P10,Q1,Q2,Q3,Q4,Q5,Q6,Q7,Q8,Q9,Q10}\n"
         "\nNormálformák:\n"
         "r1 = P1,P2,P3,P4,P5,P6,P7,P8,P9,P10,Q1,Q2,Q3,Q4,Q5,Q6,Q7,Q8,Q9,Q10,T: nem "
         "vizsgálható: túl sok részhalmaz (20 attribútum)\n"
         "r2 = D1,D2,D3,D4,D5,D6,D7,D8,D9,D10: kulcs: {D1,D2,D3,D4,D5,D6,D7,D8,D9,D10}; BCNF.\n"
         "\nMinimális fedés: P1->D1; Q1->D1; P2->D2; Q2->D2; P3->D3; Q3->D3; P4->D4; Q4->D4; "
         "P5->D5; Q5->D5; P6->D6; Q6->D6; P7->D7; Q7->D7; P8->D8; Q8->D8; P9->D9; Q9->D9; "
         "P10->D10; Q10->D10; D1,D2,D3,D4,D5,D6,D7,D8,D9,D10->T\n"
         "Javaslat (3NF-szintézis): (1) P1,D1; (2) Q1,D1; (3) P2,D2; (4) Q2,D2; (5) P3,D3; "
         "(6) Q3,D3; (7) P4,D4; (8) Q4,D4; (9) P5,D5; (10) Q5,D5; (11) P6,D6; (12) Q6,D6; "
         "(13) P7,D7; (14) Q7,D7; (15) P8,D8; (16) Q8,D8; (17) P9,D9; (18) Q9,D9; (19) "
         "P10,D10; (20) Q10,D10; (21) T,D1,D2,D3,D4,D5,D6,D7,D8,D9,D10; (22) "
         "P1,P2,P3,P4,P5,P6,P7,P8,P9,P10,Q1,Q2,Q3,Q4,Q5,Q6,Q7,Q8,Q9,Q10\n"
         "Ez a felbontás veszteségmentes, függőségőrző, és minden komponense 3NF-ben van.\n"
         "\nBCNF-felbontás: nem vizsgálható: túl sok részhalmaz (22 attribútum)\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load(c.input));
        int verdict = read_and_chase();
        ASSERT_GE(verdict, 0);
        EXPECT_EQ(exam_text(verdict), c.want);
    }
}

// Shapes whose subsets are too many to go through, answered whole all the same: the keys found
// from one another a dependency at a time, the forms searched only among the attributes that
// stand on a left side. More than fifty keys are listed to the fiftieth, and counted.
TEST_F(Run, ExamAnswersWhatSubsetsCantPayFor)
{
    auto names = [](const char *prefix, int from, int to) {
        std::string s;
        for (int i = from; i < to; i++)
            s += std::string(s.empty() ? "" : ",") + prefix + std::to_string(i);
        return s;
    };
    // pairs: n codes and names that determine each other, and the others given
    auto pairs = [&](int n, const std::string &others, const std::string &components) {
        std::string deps;
        for (int i = 0; i < n; i++)
            deps += "K" + std::to_string(i) + "->N" + std::to_string(i) + "\nN" +
                    std::to_string(i) + "->K" + std::to_string(i) + "\n";
        return names("K", 0, n) + "," + names("N", 0, n) + others + "\n" + components + "\n" + deps;
    };
    // A cycle of sixteen, each attribute determining the next, split into eight components of two.
    std::string cycle16;
    for (char c = 'A'; c < 'P'; c += 2)
        cycle16 += std::string(1, c) + "," + char(c + 1) + "\n";
    cycle16 += "\n";
    for (char c = 'A'; c <= 'P'; c++)
        cycle16 += std::string(1, c) + "->" + (c == 'P' ? 'A' : char(c + 1)) + "\n";
    // chain: n attributes, each determining the next, in components of two
    auto chain = [](int n, int step) {
        std::string comps, deps;
        for (int i = 1; i < n; i += step)
            comps += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + "\n";
        for (int i = 1; i < n; i++)
            deps += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
        return comps + "\n" + deps;
    };
    std::string chain50 = chain(50, 2), chain29 = chain(30, 1);
    // A cycle of fifty in two components of 25: each is a cycle of its own, within it.
    std::string cycle50 = names("A", 1, 26) + "\n" + names("A", 26, 51) + "\n\n";
    for (int i = 1; i <= 50; i++)
        cycle50 += "A" + std::to_string(i) + "->A" + std::to_string(i % 50 + 1) + "\n";
    struct Case {
        const char *name;
        std::string input;
        const char *keys; // the keys' line, or its start
    };
    const std::vector<Case> cases = {
        {"eighteen attributes and no dependency", names("A", 1, 19) + "\n\n",
         "Kulcs: {A1,A2,A3,A4,A5,A6,A7,A8,A9,A10,A11,A12,A13,A14,A15,A16,A17,A18}"},
        {"twenty under a chain of three", names("A", 1, 21) + "\n\nA1->A2\nA2->A3\nA3->A4\n",
         "Kulcs: {A1,A5,"},
        {"seventeen under two pairs", names("A", 1, 18) + "\n\nA1->A2\nA2->A1\nA3->A4\nA4->A3\n",
         "Kulcsok: {A1,A3,"},
        {"nineteen under left sides of two names", names("A", 1, 20) + "\n\nA1,A2->A3\nA3,A4->A5\n",
         "Kulcs: {A1,A2,A4,"},
        {"five pairs and a few others", pairs(5, ",X,Y", "") + "X->Y\n",
         "Kulcsok: {K0,K1,K2,K3,K4,X}"},
        {"seven pairs and a few others", pairs(7, ",X,Y", "") + "X->Y\n",
         "Kulcsok: {K0,K1,K2,K3,K4,K5,K6,X}"},
        {"a cycle of sixteen in eight components of two", cycle16, "Kulcsok: {A}, {B}, {C}"},
        {"a cycle of fifty in two components", cycle50, "Kulcsok: {A1}, {A2}, {A3}"},
        // A chain of fifty in twenty-five components of two: the BCNF decomposition's 48 steps
        // find each part's first X early, and stop there.
        {"a chain of fifty in twenty-five components", chain50, "Kulcs: {A1}"},
        {"twenty-nine components of a chain", chain29, "Kulcs: {A1}"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load(c.input));
        int verdict = read_and_chase();
        ASSERT_GE(verdict, 0);
        std::string text = exam_text(verdict);
        EXPECT_EQ(text.find("nem vizsgálható"), std::string::npos) << text;
        EXPECT_EQ(text.find("\n" + std::string(c.keys)), 0u) << text;
    }
    // Six pairs: 64 keys, fifty listed in the order of sets, the rest counted.
    ASSERT_TRUE(load(pairs(6, "", "")));
    std::vector<std::vector<std::string>> parts = exam_parts(exam(read_and_chase()));
    EXPECT_EQ(parts[0][0].rfind("Kulcsok: {K0,K1,K2,K3,K4,K5}, {K0,K1,K2,K3,K4,N5}, ", 0), 0u);
    const std::string more = " … és még 14 kulcs";
    EXPECT_EQ(parts[0][0].substr(parts[0][0].size() - more.size()), more);
    // Ten pairs: 1024 keys, and the search stops at the thousandth.
    ASSERT_TRUE(load(pairs(10, "", "")));
    Exam e = exam(read_and_chase());
    EXPECT_EQ(e.keys.size(), KEYS_FOUND);
    EXPECT_TRUE(e.keys_stopped);
    parts = exam_parts(e);
    const std::string least = " … és legalább 950 további kulcs";
    EXPECT_EQ(parts[0][0].substr(parts[0][0].size() - least.size()), least);
    // Nine: 512, every one of them found.
    ASSERT_TRUE(load(pairs(9, "", "")));
    e = exam(read_and_chase());
    EXPECT_EQ(e.keys.size(), 512u);
    EXPECT_FALSE(e.keys_stopped);
    EXPECT_EQ(std::count(parts[0][0].begin(), parts[0][0].end(), '{'), 50);
    // The D's, left out first on the way to r1 = T,A,B, give T a left side for each of 2^10
    // choices of a C or an E before A and B replace them: the cover within r1 grows past what
    // is kept on the way, and r1's two attributes on a left side are searched instead.
    std::string onto;
    for (int i = 1; i <= 10; i++)
        onto += "A->C" + std::to_string(i) + "\nB->E" + std::to_string(i) + "\n";
    ASSERT_TRUE(load(meeting(
        10, "C", "E", "T,A,B\n" + listed("D", 10) + "," + listed("C", 10) + "," + listed("E", 10),
        onto)));
    e = exam(read_and_chase());
    ASSERT_TRUE(e.forms[0].known);
    EXPECT_EQ(e.forms[0].keys, std::vector<Attrs>{0b1100});
    EXPECT_EQ(e.forms[0].nf, 1);
    EXPECT_EQ(e.forms[0].x, 0b100u);
    EXPECT_EQ(e.forms[0].y, 0b10u);
    // Twenty pairs: 2^20 keys, their search past the budget before the thousandth, and so the
    // form of the one component; each part leaves half of the budget to those after it, enough
    // for the cover and the BCNF decomposition.
    ASSERT_TRUE(load(pairs(20, "", "")));
    e = exam(read_and_chase());
    EXPECT_FALSE(e.keys_known);
    EXPECT_FALSE(e.forms[0].known);
    EXPECT_TRUE(e.cover_known);
    EXPECT_TRUE(e.bcnf_known);
    EXPECT_EQ(e.bcnf_parts.size(), 21u);
}

using Set = uint64_t;
using Deps = std::vector<std::pair<Set, Set>>;

// closure_of: x's closure under deps, by the textbook loop
Set closure_of(Set x, const Deps &deps)
{
    for (Set before = ~x; before != x;) {
        before = x;
        for (const auto &[l, r] : deps)
            if ((l & ~x) == 0)
                x |= r;
    }
    return x;
}

// columns: the columns of a set, in order
std::vector<int> columns(Set s)
{
    std::vector<int> cols;
    for (int c = 1; c < 64; c++)
        if (s >> c & 1)
            cols.push_back(c);
    return cols;
}

// in_order: every subset of s, sorted by size, then by their column lists compared in order
std::vector<Set> in_order(Set s)
{
    std::vector<Set> all;
    for (Set x = s;; x = (x - 1) & s) {
        all.push_back(x);
        if (x == 0)
            break;
    }
    std::sort(all.begin(), all.end(), [](Set a, Set b) {
        std::vector<int> ca = columns(a), cb = columns(b);
        return ca.size() != cb.size() ? ca.size() < cb.size() : ca < cb;
    });
    return all;
}

// keys_of: the minimal subsets of s whose closure holds s, in order
std::vector<Set> keys_of(Set s, const Deps &deps)
{
    std::vector<Set> keys;
    for (Set x : in_order(s)) {
        if ((s & ~closure_of(x, deps)) != 0)
            continue;
        bool minimal = true;
        for (Set y : in_order(x))
            minimal = minimal && (y == x || (s & ~closure_of(y, deps)) != 0);
        if (minimal)
            keys.push_back(x);
    }
    return keys;
}

// Brute: a component's form and witness by the books' definitions
struct Brute {
    int nf;
    Set x = 0, y = 0, key = 0;
};

Brute brute_form(Set s, const Deps &deps)
{
    std::vector<Set> keys = keys_of(s, deps);
    Set prime = 0;
    for (Set k : keys)
        prime |= k;
    auto added = [&](Set x) { return closure_of(x, deps) & s & ~x; };
    auto super = [&](Set x) { return (s & ~closure_of(x, deps)) == 0; };
    auto low = [](Set a) { return a & (~a + 1); };
    for (Set x : in_order(s))
        for (Set k : keys)
            if ((x & ~k) == 0 && x != k && (added(x) & ~prime) != 0)
                return {1, x, low(added(x) & ~prime), k};
    for (Set x : in_order(s))
        if (!super(x) && (added(x) & ~prime) != 0)
            return {2, x, low(added(x) & ~prime)};
    for (Set x : in_order(s))
        if (!super(x) && added(x) != 0)
            return {3, x, added(x)};
    return {4};
}

// random_side: a non-empty set of up to most of the columns 1 … attrs
Set random_side(std::mt19937 &gen, int attrs, int most)
{
    Set s = 0;
    int n = 1 + static_cast<int>(gen() % most);
    for (int i = 0; i < n; i++)
        s |= Set(1) << (1 + gen() % attrs);
    return s;
}

// text_of: the set's names (A for column 1, …) joined by commas, in column order
std::string text_of(Set s)
{
    std::string t;
    for (int c : columns(s))
        t += (t.empty() ? "" : ",") + std::string(1, static_cast<char>('A' + c - 1));
    return t;
}

// chased_lossless: the program's own chase, on a tableau of the parts under the file's
// dependencies
bool chased_lossless(const std::vector<Set> &parts)
{
    int columns = oszlm;
    std::string names[COLS];
    for (int c = 1; c < columns; c++)
        names[c] = tabla[0][c];
    init_tabla();
    oszlm = columns;
    sorm = static_cast<int>(parts.size()) + 1;
    for (int c = 1; c < columns; c++)
        tabla[0][c] = names[c];
    for (int r = 1; r < sorm; r++)
        for (int c = 1; c < columns; c++)
            if (parts[r - 1] >> c & 1)
                tabla[r][c] = "0";
    comps_from_tableau();
    chase();
    return lossless() == 1;
}

// Generated inputs, up to 7 attributes, 5 components and 6 dependencies: the keys, the forms and
// their witnesses as brute force finds them; every suggestion lossless by the chase, preserving
// by the projections written out, in 3NF in every component, from a cover that is equivalent to
// the file's dependencies and minimal.
TEST_F(Run, ExamAgreesWithBruteForce)
{
    std::mt19937 gen(36);
    int below[5] = {}, suggested = 0, bcnf_lost = 0;
    for (int iter = 0; iter < 1500; iter++) {
        SCOPED_TRACE(iter);
        int attrs = 1 + static_cast<int>(gen() % 9);
        Set all = (Set(1) << (attrs + 1)) - 2;
        // One component of every attribute, or random ones and one of the attributes they miss.
        std::vector<Set> comps = {all};
        int n = 1 + static_cast<int>(gen() % 5);
        if (n > 1 || gen() % 2 == 0) {
            comps.clear();
            Set seen = 0;
            for (int i = 0; i < n; i++) {
                Set s = random_side(gen, attrs, attrs);
                comps.push_back(s);
                seen |= s;
            }
            comps.push_back(all & ~seen);
            if (comps.back() == 0)
                comps.pop_back();
        }
        Deps deps;
        int fds = static_cast<int>(gen() % 7);
        for (int d = 0; d < fds; d++)
            deps.push_back({random_side(gen, attrs, 3), random_side(gen, attrs, 2)});
        std::string text;
        for (Set s : comps)
            text += text_of(s) + "\n";
        text += "\n";
        for (const auto &[l, r] : deps)
            text += text_of(l) + "->" + text_of(r) + "\n";
        SCOPED_TRACE(text);
        ASSERT_TRUE(load(text));
        int verdict = read_and_chase();
        ASSERT_GE(verdict, 0);
        // The sets by columns, which come as the components first name the letters.
        auto by_columns = [](Set letters) {
            Set s = 0;
            for (int l : columns(letters))
                s |= Set(1) << keres(tabla[0], std::string(1, static_cast<char>('A' + l - 1)));
            return s;
        };
        for (Set &s : comps)
            s = by_columns(s);
        for (auto &[l, r] : deps) {
            l = by_columns(l);
            r = by_columns(r);
        }
        Exam e = exam(verdict);
        ASSERT_TRUE(e.keys_known);
        EXPECT_EQ(e.keys, keys_of(all, deps));
        ASSERT_EQ(e.forms.size(), comps.size());
        for (size_t r = 0; r < comps.size(); r++) {
            const Form &f = e.forms[r];
            Brute b = brute_form(comps[r], deps);
            ASSERT_TRUE(f.known);
            EXPECT_EQ(f.keys, keys_of(comps[r], deps)) << "r" << r + 1;
            EXPECT_EQ(f.nf, b.nf) << "r" << r + 1;
            EXPECT_EQ(f.x, b.x) << "r" << r + 1;
            EXPECT_EQ(f.y, b.y) << "r" << r + 1;
            EXPECT_EQ(f.key, b.key) << "r" << r + 1;
            below[f.nf]++;
        }
        // The BCNF decomposition: always made here, every part in BCNF by the definitions, the
        // join lossless, its losses the cover's dependencies that its projections don't imply;
        // and the program's own check of it always passes.
        ASSERT_TRUE(e.bcnf_known);
        EXPECT_EQ(e.bcnf_due, brute_form(all, deps).nf < 4);
        if (e.bcnf_due) {
            EXPECT_TRUE(e.bcnf_lossless && e.bcnf_all);
            EXPECT_TRUE(chased_lossless(e.bcnf_parts));
            Deps onto;
            for (Set p : e.bcnf_parts) {
                EXPECT_EQ(brute_form(p, deps).nf, 4) << "a part in BCNF";
                for (Set x : in_order(p))
                    onto.push_back({x, closure_of(x, deps) & p});
            }
            std::vector<size_t> lost;
            for (size_t i = 0; i < e.cover.size(); i++)
                if ((closure_of(e.cover[i].first, onto) >> e.cover[i].second & 1) == 0)
                    lost.push_back(i);
            EXPECT_EQ(e.bcnf_lost, lost);
            bcnf_lost += !lost.empty();
        }
        if (!e.asked)
            continue;
        ASSERT_TRUE(e.suggested);
        suggested++;
        // The cover: single right sides, equivalent to the file's dependencies, nothing in it
        // that can go.
        Deps cover;
        for (const auto &[x, a] : e.cover)
            cover.push_back({x, Set(1) << a});
        for (const auto &[l, r] : deps)
            EXPECT_EQ(r & ~closure_of(l, cover), 0u) << "the cover implies every dependency";
        for (size_t i = 0; i < cover.size(); i++) {
            const auto &[x, a] = cover[i];
            EXPECT_EQ(a & ~closure_of(x, deps), 0u) << "the file implies the cover";
            Deps rest = cover;
            rest.erase(rest.begin() + static_cast<long>(i));
            EXPECT_NE(a & ~closure_of(x, rest), 0u) << "no dependency follows from the rest";
            for (int c : columns(x))
                EXPECT_NE(a & ~closure_of(x & ~(Set(1) << c), deps), 0u) << "no attribute can go";
        }
        // The suggestion, by definitions of its own.
        EXPECT_TRUE(e.lossless && e.preserving && e.third);
        Deps projected;
        for (Set p : e.parts) {
            EXPECT_GE(brute_form(p, deps).nf, 3);
            for (Set x : in_order(p))
                projected.push_back({x, closure_of(x, deps) & p});
        }
        for (const auto &[l, r] : deps)
            EXPECT_EQ(r & ~closure_of(l, projected), 0u) << "a dependency lost";
        EXPECT_TRUE(chased_lossless(e.parts));
    }
    // Every form comes up often enough for the comparison to mean something.
    for (int nf = 1; nf <= 4; nf++)
        EXPECT_GT(below[nf], 20) << nf;
    EXPECT_GT(suggested, 200);
    EXPECT_GT(bcnf_lost, 50);
}

} // namespace
