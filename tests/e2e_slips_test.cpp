// e2e_slips_test.cpp: whole runs of the program: the slips students make: names that are no
// attribute, notations, separators, arrows, invisible characters, each warned of with a hint or
// refused.
#include "e2e.h"

namespace e2e
{
namespace
{

// The rows of this area's table
const std::vector<Row> &slips_rows()
{
    static const std::vector<Row> table = {
        // A name that is no attribute.
        // A name that is no attribute, and differs from one only in letter case, as file names
        // that can't be opened are looked for.
        {.name = "unknown_name_typo",
         .args = io,
         .input = "A,B\nB,C\n\nb->C\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"b\" (talán \"B\"?)\n",
         .status = 1},
        {.name = "unknown_name_of_another_case",
         .args = io,
         .input = "a,b\nb,c\n\nA->B\n",
         .out = "-1;  => -1; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"A\" (talán \"a\"?)\n",
         .status = 1},
        {.name = "unknown_name_of_another_case_accented",
         .args = io,
         .input = "Név,Ár\nÁr,Kód\n\nÁR->név\n",
         .out = "-1;  => -1; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"ÁR\" (talán \"Ár\"?)\n",
         .status = 1},
        {.name = "unknown_name_of_no_attribute",
         .args = io,
         .input = "A,B\nB,C\n\nD->C\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"D\"\n",
         .status = 1},
        {.name = "unknown_name_trailing_blank",
         .args = io,
         .input = "A,B\nB,C\n\nB ->C\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: figyelmeztetés: a \"B \" név elején vagy végén szóköz vagy "
                "tabulátor áll (talán \"B\"?)\n"
                "lossless: in.txt:4: ismeretlen attribútum: \"B \" (talán \"B\"?)\n",
         .status = 1},
        {.name = "unknown_name_trailing_comma",
         .args = io,
         .input = "A,B\nB,C\n\nB->C,\n",
         .out = "2;  => 3; -1; \n\n",
         .err = EMPTY_NAME(4) +
                "lossless: in.txt:4: ismeretlen attribútum: \"\" (vessző a sor végén?)\n",
         .status = 1},
        {.name = "unknown_name_empty",
         .args = io,
         .input = "A,B\nB,C\n\nA,,B->C\n",
         .out = "1; -1; 2;  => 3; \n\n",
         .err = EMPTY_NAME(4) +
                "lossless: in.txt:4: ismeretlen attribútum: \"\" (felesleges vessző?)\n",
         .status = 1},
        {.name = "unknown_name_with_a_comma",
         .args = io,
         .input = "A,B\nB,C\n\nA->B,,C\n",
         .out = "1;  => 2; -1; \n\n",
         .err = "lossless: in.txt:4: figyelmeztetés: a \",C\" névben vessző áll: két vessző egymás "
                "után?\n"
                "lossless: in.txt:4: ismeretlen attribútum: \",C\" (két vessző egymás után?)\n",
         .status = 1},
        // Slips that give a verdict all the same, with a warning of what was read.
        {.name = "slip_empty_line_forgotten",
         .args = io,
         .input = "A,B\nB,C\nB->C\n",
         .out = "\n",
         .err = "lossless: in.txt:3: figyelmeztetés: a \"B->C\" sor komponens lett, nem függőség; "
                "hiányzik előtte az üres sor?\n" +
                NO_DEPENDENCY(3),
         .output = "A,B\nB,C\nB->C\n\n\n" + NOT_OK},
        {.name = "slip_empty_line_forgotten_before_a_long_left_side",
         .args = io,
         .input = "A,B\nB,C\nA,B->C\n",
         .out = "\n",
         .err =
             "lossless: in.txt:3: figyelmeztetés: az \"A,B->C\" sor komponens lett, nem függőség; "
             "hiányzik előtte az üres sor?\n" +
             NO_DEPENDENCY(3),
         .output = "A,B\nB,C\nA,B->C\n\n\n" + NOT_OK},
        {.name = "slip_two_empty_lines",
         .args = io,
         .input = "A,B\nB,C\n\n\nB->C\n",
         .out = "\n",
         .err = NO_DEPENDENCY(3) + NOT_READ(5),
         .output = "A,B\nB,C\n\n\nB->C\n\n\n" + NOT_OK},
        {.name = "slip_empty_line_of_blanks",
         .args = io,
         .input = "A,B\nB,C\n \t\nB->C\n",
         .out = "\n",
         .err = "lossless: in.txt:3: figyelmeztetés: a csak szóközt vagy tabulátort tartalmazó sor "
                "komponens lett; üres sort akart?\n"
                "lossless: in.txt:4: figyelmeztetés: a \"B->C\" sor komponens lett, nem függőség; "
                "hiányzik előtte az üres sor?\n" +
                NO_DEPENDENCY(4),
         .output = "A,B\nB,C\n \t\nB->C\n\n\n" + NOT_OK},
        {.name = "slip_blank_at_a_line_end",
         .args = io,
         .input = "A,B \nB,C\n\nB->C\n",
         .out = "3;  => 4; \n\n",
         .err = "lossless: in.txt:1: figyelmeztetés: a \"B \" név elején vagy végén szóköz vagy "
                "tabulátor áll (talán \"B\"?)\n",
         .output = "A,B \nB,C\n\nB->C\n\n\n" + NOT_OK},
        {.name = "slip_tab_before_a_name",
         .args = io,
         .input = "A,\tB\nB,C\n\nB->C\n",
         .out = "3;  => 4; \n\n",
         .err = "lossless: in.txt:1: figyelmeztetés: a \"\\tB\" név elején vagy végén szóköz vagy "
                "tabulátor áll (talán \"B\"?)\n",
         .output = "A,\tB\nB,C\n\nB->C\n\n\n" + NOT_OK},
        {.name = "slip_trailing_comma",
         .args = io,
         .input = "A,B\nB,C,\n\nB->C\n",
         .out = "2;  => 3; \n\n",
         .err = EMPTY_NAME(2),
         .output = "A,B\nB,C,\n\nB->C\n\n\n" + NOT_OK},
        {.name = "slip_comma_at_a_line_start",
         .args = io,
         .input = ",A,B\nB,C\n\nB->C\n",
         .out = "3;  => 4; \n\n",
         .err = EMPTY_NAME(1),
         .output = ",A,B\nB,C\n\nB->C\n\n\n" + OK},
        {.name = "slip_empty_line_between_dependencies",
         .args = io,
         .input = "A,B\nB,C\n\nA->B\n\nB->C\n",
         .out = "1;  => 2; \n\n",
         .err = NOT_READ(6),
         .output = "A,B\nB,C\n\nA->B\n\nB->C\n\n\n" + NOT_OK},
        // One warning a line, the first slip in it.
        {.name = "slip_one_warning_a_line",
         .args = io,
         .input = "A, B,,C \nB,C\n\nB->C\n",
         .out = "5;  => 6; \n\n",
         .err = "lossless: in.txt:1: figyelmeztetés: a \" B\" név elején vagy végén szóköz vagy "
                "tabulátor áll (talán \"B\"?)\n",
         .output = "A, B,,C \nB,C\n\nB->C\n\n\n" + NOT_OK},
        // Files as students make them: the slips get hints that point the right way.
        {.name = "textbook_notation",
         .args = io,
         .input = "ABC\nCDE\n\nC->D\n",
         .out = "-1;  => -1; \n\n",
         .err =
             "lossless: in.txt:4: ismeretlen attribútum: \"C\" (az attribútumokat vessző választja "
             "el: \"ABC\" helyett A,B,C?)\n",
         .status = 1},
        // Textbook notation of exactly forty one-letter attributes: the hint shows it whole.
        {.name = "textbook_notation_of_forty_letters",
         .args = io,
         .input =
             "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z,a,b,c,d,e,f,g,h,i,j,k,l,m,n\n\n"
             "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn->A\n",
         .out = "-1;  => 1; \n\n",
         .err =
             "lossless: in.txt:3: ismeretlen attribútum: "
             "\"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn\" "
             "(az attribútumokat vessző választja el: \"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn\" "
             "helyett "
             "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z,a,b,c,d,e,f,g,h,i,j,k,l,m,n?)\n",
         .status = 1},
        {.name = "hyphen_in_a_name",
         .args = io,
         .input = "Név,E-mail\nE-mail,Cím\n\nE-mail->Cím\n",
         .out = "-1;  => -1; \n\n",
         .err =
             warning(1,
                     "az \"E-mail\" névben kötőjel áll: a függőségek bal oldalán a kötőjel a nyíl "
                     "kezdete") +
             "lossless: in.txt:4: ismeretlen attribútum: \"E\" (a bal oldalon a \"-\" a nyíl "
             "kezdete: kötőjeles név?)\n",
         .status = 1},
        {.name = "arrow_without_its_gt",
         .args = io,
         .input = "A,B\nB,C\n\nB-C\n",
         .out = "2;  => -1; \n\n",
         .err = warning(4, "a nyíl \"-\" jele után nem \">\" áll") +
                "lossless: in.txt:4: ismeretlen attribútum: \"\" (hiányzik a \">\" a nyílból?)\n",
         .status = 1},
        // The arrow's second character is taken as it is: A-BC reads as A->C, with the warning.
        {.name = "arrow_without_its_gt_still_reads",
         .args = io,
         .input = "A,B\nB,C\n\nB-CC\n",
         .out = "2;  => 3; \n\n",
         .err = warning(4, "a nyíl \"-\" jele után nem \">\" áll"),
         .output = "A,B\nB,C\n\nB-CC\n\n\n" + OK},
        // A side of nothing is warned of as one: there is no comma to blame.
        {.name = "empty_left_side",
         .args = io,
         .input = "A,B\nB,C\n\n->C\n",
         .out = "-1;  => 3; \n\n",
         .err = warning(4, "üres a bal oldal") +
                "lossless: in.txt:4: ismeretlen attribútum: \"\" (üres a bal oldal?)\n",
         .status = 1},
        {.name = "empty_left_side_of_blanks",
         .args = io,
         .input = "A,B\nB,C\n\n ->C\n",
         .out = "-1;  => 3; \n\n",
         .err = warning(4, "a \" \" név csak szóközből vagy tabulátorból áll") +
                "lossless: in.txt:4: ismeretlen attribútum: \" \"\n",
         .status = 1},
        {.name = "empty_line_before_the_components",
         .args = io,
         .input = "\nA,B\nB,C\n\nB->C\n",
         .out = "\n",
         .err =
             NO_COMPONENT +
             "lossless: in.txt:2: a függőségből hiányzik a nyíl (->) (komponensnek látszik: üres "
             "sor áll előtte?)\n",
         .status = 1},
        {.name = "empty_line_among_the_components",
         .args = io,
         .input = "A,B\n\nB,C\n\nB->C\n",
         .out = "\n",
         .err = "lossless: in.txt:3: a függőségből hiányzik a nyíl (->) (komponensnek látszik: "
                "üres sor "
                "áll előtte?)\n",
         .status = 1},
        // A Ctrl-Z is a byte like any other, on Windows too: nothing after it is lost.
        {.name = "ctrl_z_in_a_line",
         .args = io,
         .input = "A,B\nB,C\n\x1a\nB->C\n",
         .out = "\n",
         .err =
             warning(3, "a \"\\x1A\" névben vezérlőkarakter áll") +
             warning(4,
                     "a \"B->C\" sor komponens lett, nem függőség; hiányzik előtte az üres sor?") +
             NO_DEPENDENCY(4),
         .output = "A,B\nB,C\n\x1a\nB->C\n\n\n" + NOT_OK},
        {.name = "ctrl_z_after_the_dependencies",
         .args = io,
         .input = "A,B\nB,C\n\nB->C\n\n\x1a\n",
         .out = OVERVIEW_ECHO,
         .output = "A,B\nB,C\n\nB->C\n\n\x1a\n\n\n" + OK},
        // Messages stay short: a name is cut after its 40th character, its length in the file's
        // bytes said; a hint lists five parts of a name, and counts the rest.
        {.name = "long_unknown_name_cut_with_its_length",
         .args = io,
         .input = "A,B\nB,C\n\nA->" + repeat("Q", 300) + "\n",
         .out = "1;  => -1; \n\n",
         .err =
             "lossless: in.txt:4: ismeretlen attribútum: \"" + repeat("Q", 40) + "… (300 bájt)\"\n",
         .status = 1},
        {.name = "parts_of_a_name_five_listed",
         .args = io,
         .input = "A,B\nB,C\n\nA B C A B C A->C\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"A B C A B C A\" (az attribútumokat "
                "vessző választja el: \"A B C A B C A\" helyett A,B,C,A,B … és még 2 rész?)\n",
         .status = 1},
        {.name = "parts_of_a_name_five_all_listed",
         .args = io,
         .input = "A,B\nB,C\n\nA B C A B->C\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"A B C A B\" (az attribútumokat "
                "vessző választja el: \"A B C A B\" helyett A,B,C,A,B?)\n",
         .status = 1},
        {.name = "name_of_100000_characters",
         .args = io,
         .input = repeat("x", 100000) + " ,B\nB,C\n\nB->C\n",
         .out = "2;  => 3; \n\n",
         .err = warning(1, "a \"" + repeat("x", 40) +
                               "… (100001 bájt)\" név elején vagy végén szóköz vagy tabulátor "
                               "áll (talán \"" +
                               repeat("x", 40) + "… (100000 bájt)\"?)"),
         .output = repeat("x", 100000) + " ,B\nB,C\n\nB->C\n\n\n" + OK},
        // At most 20 warnings, then their count.
        {.name = "twenty_warnings_at_most",
         .args = io,
         .input = OVERVIEW + "\n" + repeat("x->y\n", 25),
         .out = OVERVIEW_ECHO,
         .err =
             [] {
                 std::string w;
                 for (int n = 6; n <= 25; n++)
                     w += NOT_READ(n);
                 return w + "lossless: in.txt: további 5 figyelmeztetés elhagyva\n";
             }(),
         .output = OVERVIEW + "\n" + repeat("x->y\n", 25) + "\n\n" + OK},
        // Past the warnings shown, a name that is no attribute: the count of the warnings left
        // out comes once, before the refusal.
        {.name = "warnings_left_out_then_an_unknown_name",
         .args = io,
         .input =
             [] {
                 std::string text;
                 for (int n = 1; n <= 22; n++)
                     text += "N" + std::to_string(n) + " ,B\n";
                 return text + "\nB->x\n";
             }(),
         .out = "2;  => -1; \n\n",
         .err =
             [] {
                 std::string w;
                 for (int n = 1; n <= 20; n++)
                     w += warning(n,
                                  "az \"N" + std::to_string(n) +
                                      " \" név elején vagy végén szóköz vagy tabulátor áll (talán "
                                      "\"N" +
                                      std::to_string(n) + "\"?)");
                 return w + "lossless: in.txt: további 2 figyelmeztetés elhagyva\n"
                            "lossless: in.txt:24: ismeretlen attribútum: \"x\"\n";
             }(),
         .status = 1},
        // The slips students make that ended in a wrong verdict or a wrong hint. Schema notation:
        // R(A,B,C) names R(A and C), warned of, the verdict as read.
        {.name = "schema_notation",
         .args = {"in.txt", "out.txt"},
         .input = "R(A,B,C)\nA,B\nB,C\n\nB->C\n",
         .out = "2;  => 5; \n\n",
         .err = warning(1, NOTATION_ADVICE + "A,B,C"),
         .output = "R(A,B,C)\nA,B\nB,C\n\nB->C\n\n\n" + NOT_OK},
        // The notation's other forms, and the refusal of a name that it hid, with the line's
        // own names.
        {.name = "schema_notation_hides_a_name",
         .args = io,
         .input = "R(A,B,C)\n\nA->B\n",
         .out = "-1;  => 2; \n\n",
         .err = warning(1, NOTATION_ADVICE + "A,B,C") +
                "lossless: in.txt:3: ismeretlen attribútum: \"A\" (" + NOTATION_ADVICE + "A,B,C)\n",
         .status = 1},
        {.name = "schema_notation_in_braces",
         .args = io,
         .input = "{A,B}\n{B,C}\n\nB->C\n",
         .out = "-1;  => -1; \n\n",
         .err = warning(1, NOTATION_ADVICE + "A,B") + warning(2, NOTATION_ADVICE + "B,C") +
                "lossless: in.txt:4: ismeretlen attribútum: \"B\" (" + NOTATION_ADVICE + "A,B)\n",
         .status = 1},
        {.name = "schema_notation_named_components",
         .args = io,
         .input = "R1(A,B)\nR2(B,C)\n\nA->C\n",
         .out = "-1;  => -1; \n\n",
         .err = warning(1, NOTATION_ADVICE + "A,B") + warning(2, NOTATION_ADVICE + "B,C") +
                "lossless: in.txt:4: ismeretlen attribútum: \"A\" (" + NOTATION_ADVICE + "A,B)\n",
         .status = 1},
        {.name = "schema_notation_with_equals",
         .args = io,
         .input = "R1 = A,B\nR2 = B,C\n\nB->C\n",
         .out = "2;  => 4; \n\n",
         .err = warning(1, NOTATION_ADVICE + "A,B") + warning(2, NOTATION_ADVICE + "B,C"),
         .output = "R1 = A,B\nR2 = B,C\n\nB->C\n\n\n" + NOT_OK},
        // A bracket that is no notation is warned of as before.
        {.name = "a_bracket_in_a_name",
         .args = io,
         .input = "A(x),B\nB,C\n\nB->C\n",
         .out = "2;  => 3; \n\n",
         .err =
             warning(1, "az \"A(x)\" névben zárójel áll: a séma jelölését (R(…)) nem kell a fájlba "
                        "írni, csak az attribútumokat"),
         .output = "A(x),B\nB,C\n\nB->C\n\n\n" + OK},
        {.name = "braces_in_a_dependency",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\n{B}->C\n",
         .out = "-1;  => 3; \n\n",
         .err =
             warning(
                 4, "a \"{B}\" névben zárójel áll: a séma jelölését (R(…)) nem kell a fájlba írni, "
                    "csak az attribútumokat") +
             "lossless: in.txt:4: ismeretlen attribútum: \"{B}\"\n",
         .status = 1},
        // Textbook notation: ABC for A,B,C, where every letter is an attribute of one letter.
        {.name = "textbook_notation_on_a_side",
         .args = {"in.txt", "out.txt"},
         .input = "A,B,C\nC,D\n\nABC->D\n",
         .out = "-1;  => 4; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"ABC\" (az attribútumokat vessző "
                "választja "
                "el: \"ABC\" helyett A,B,C?)\n",
         .status = 1},
        // Another separator than the comma, in a component and on a side.
        {.name = "semicolon_in_a_component",
         .args = {"in.txt", "out.txt"},
         .input = "A;B\nB,C\n\nA->C\n",
         .out = "-1;  => 3; \n\n",
         .err =
             warning(1,
                     "az \"A;B\" névben pontosvessző áll: az attribútumokat vessző választja el") +
             "lossless: in.txt:4: ismeretlen attribútum: \"A\" (az attribútumokat vessző "
             "választja el: \"A;B\" helyett A,B?)\n",
         .status = 1},
        {.name = "blank_between_two_names",
         .args = {"in.txt", "out.txt"},
         .input = "A B\nA,C\n\nB->C\n",
         .out = "-1;  => 3; \n\n",
         .err = warning(1, "az \"A B\" névben szóköz áll: az attribútumokat vessző választja el") +
                "lossless: in.txt:4: ismeretlen attribútum: \"B\" (az attribútumokat vessző "
                "választja el: \"A B\" helyett A,B?)\n",
         .status = 1},
        {.name = "semicolon_on_a_side",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nA;B->C\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"A;B\" (az attribútumokat vessző "
                "választja "
                "el: \"A;B\" helyett A,B?)\n",
         .status = 1},
        {.name = "empty_right_side",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nB->\n",
         .out = "2;  => -1; \n\n",
         .err = warning(4, "üres a jobb oldal") +
                "lossless: in.txt:4: ismeretlen attribútum: \"\" (üres a jobb oldal?)\n",
         .status = 1},
        {.name = "empty_right_side_of_two_names",
         .args = io,
         .input = "A,B\nB,C\n\nA,B->\n",
         .out = "1; 2;  => -1; \n\n",
         .err = warning(4, "üres a jobb oldal") +
                "lossless: in.txt:4: ismeretlen attribútum: \"\" (üres a jobb oldal?)\n",
         .status = 1},
        // A word processor's dash with a blank before the ">", named as it stands.
        {.name = "a_dash_and_a_blank_before_the_gt",
         .args = io,
         .input = "A,B\nB,C\n\nB – > C\n",
         .out = "\n",
         .err = "lossless: in.txt:4: a függőségből hiányzik a nyíl (->): a sorban \"– >\" áll; a "
                "nyíl egy "
                "kötőjel és egy \">\"\n",
         .status = 1},
        {.name = "a_dash_and_blanks_before_the_gt_in_the_code_page",
         .args = io,
         .input = "A,B\nB,C\n\nB \x97  > C\n",
         .out = "\n",
         .err = "lossless: in.txt:4: a függőségből hiányzik a nyíl (->): a sorban \"—  >\" áll; a "
                "nyíl "
                "egy kötőjel és egy \">\"\n",
         .status = 1},
        // Other arrows, named for what stands there.
        {.name = "the_echos_arrow",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nB=>C\n",
         .out = "\n",
         .err = "lossless: in.txt:4: a függőségből hiányzik a nyíl (->): a sorban \"=>\" áll; a "
                "nyíl egy "
                "kötőjel és egy \">\"\n",
         .status = 1},
        {.name = "an_arrow_of_a_word_processor",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nB\u2192C\n",
         .out = "\n",
         .err = "lossless: in.txt:4: a függőségből hiányzik a nyíl (->): a sorban \"→\" áll; a "
                "nyíl egy "
                "kötőjel és egy \">\"\n",
         .status = 1},
        {.name = "an_en_dash_in_windows_1250",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nB\x96>C\n",
         .out = "\n",
         .err = "lossless: in.txt:4: a függőségből hiányzik a nyíl (->): a sorban \"–>\" áll; a "
                "nyíl egy "
                "kötőjel és egy \">\"\n",
         .status = 1},
        // Invisible characters, shown by their code points.
        {.name = "no_break_space_in_a_name",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\u00A0\nB,C\n\nB\u00A0->C\n",
         .out = "2;  => 4; \n\n",
         .err =
             warning(1,
                     "a \"B\\u00A0\" névben láthatatlan karakter áll (U+00A0, nem törő szóköz)") +
             warning(4, "a \"B\\u00A0\" névben láthatatlan karakter áll (U+00A0, nem törő szóköz)"),
         .output = "A,B\u00A0\nB,C\n\nB\u00A0->C\n\n\n" + NOT_OK_UTF8},
        {.name = "zero_width_space_in_a_dependency",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nB\u200B->C\n",
         .out = "-1;  => 3; \n\n",
         .err =
             warning(4, "a \"B\\u200B\" névben láthatatlan karakter áll (U+200B, nulla szélességű "
                        "szóköz)") +
             "lossless: in.txt:4: ismeretlen attribútum: \"B\\u200B\" (talán \"B\"?)\n",
         .status = 1},
        {.name = "byte_order_mark_inside",
         .args = {"in.txt", "out.txt"},
         .input = "A,B\nB,C\n\nX\uFEFF->C\n",
         .out = "-1;  => 3; \n\n",
         .err =
             warning(4,
                     "az \"X\\uFEFF\" névben láthatatlan karakter áll (U+FEFF, bájtsorrend-jel)") +
             "lossless: in.txt:4: ismeretlen attribútum: \"X\\uFEFF\" (láthatatlan karakter: "
             "U+FEFF?)\n",
         .status = 1},
        // A blank after a comma went into a name, which then stands without it.
        {.name = "blank_after_a_comma",
         .args = {"in.txt", "out.txt"},
         .input = "A, B\nA,C\n\nB->C\n",
         .out = "-1;  => 3; \n\n",
         .err =
             warning(1, "a \" B\" név elején vagy végén szóköz vagy tabulátor áll (talán \"B\"?)") +
             "lossless: in.txt:4: ismeretlen attribútum: \"B\" (talán \" B\"? a komponens "
             "sorában a vessző után szóköz áll)\n",
         .status = 1},
        // A bracket in the last byte of a name too long to be looked at a byte at a time, and of
        // one just short of that.
        {.name = "bracket_last_of_a_long_name",
         .args = io,
         .input = std::string(300, 'N') + "),B\nB,C\n\nB->C\n",
         .out = "2;  => 3; \n\n",
         .err = "lossless: in.txt:1: figyelmeztetés: a \"NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN… "
                "(301 bájt)\" névben zárójel áll: a séma jelölését (R(…)) nem kell a fájlba írni, "
                "csak az attribútumokat\n",
         .status = 0,
         .output = std::string(300, 'N') + "),B\nB,C\n\nB->C\n\n\nvesztes\xE9gmentes"},
        {.name = "bracket_last_of_a_name_looked_at_bytewise",
         .args = io,
         .input = std::string(254, 'N') + "),B\nB,C\n\nB->C\n",
         .out = "2;  => 3; \n\n",
         .err = "lossless: in.txt:1: figyelmeztetés: a \"NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN… "
                "(255 bájt)\" névben zárójel áll: a séma jelölését (R(…)) nem kell a fájlba írni, "
                "csak az attribútumokat\n",
         .status = 0,
         .output = std::string(254, 'N') + "),B\nB,C\n\nB->C\n\n\nvesztes\xE9gmentes"},
        // Bytes that begin an invisible character elsewhere: A0 inside a letter of UTF-8 (Š is
        // C5 A0), C3 and E2 in letters and the euro sign.
        {.name = "no_break_byte_inside_a_letter",
         .args = io,
         .input = "Šár,B\nB,C\n\nB->C\n",
         .out = "2;  => 3; \n\n",
         .err = "",
         .status = 0,
         .output = "Šár,B\nB,C\n\nB->C\n\n\nveszteségmentes"},
        {.name = "invisible_leads_in_letters",
         .args = io,
         .input = "Ár€,B\nB,C\n\nB->C\n",
         .out = "2;  => 3; \n\n",
         .err = "",
         .status = 0,
         .output = "Ár€,B\nB,C\n\nB->C\n\n\nveszteségmentes"},
        // The hint's visible name holds every byte after the invisible one.
        {.name = "invisible_hint_keeps_what_follows",
         .args = io,
         .input = "AB,C\nC,D\n\nA\xC2\xA0"
                  "B->C\n",
         .out = "-1;  => 2; \n\n",
         .err = "lossless: in.txt:4: figyelmeztetés: az \"A\\u00A0B\" névben láthatatlan karakter "
                "áll (U+00A0, nem törő szóköz)\nlossless: in.txt:4: ismeretlen attribútum: "
                "\"A\\u00A0B\" (talán \"AB\"?)\n",
         .status = 1},
        // Empty parts between two separators are no parts.
        {.name = "parts_between_doubled_semicolons",
         .args = io,
         .input = "A,B\nB,C\n\nA->B;;C\n",
         .out = "1;  => -1; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"B;;C\" (az attribútumokat vessző "
                "választja el: \"B;;C\" helyett B,C?)\n",
         .status = 1},
        // Textbook notation: forty letters are split, forty-one are not.
        {.name = "textbook_forty_letters",
         .args = io,
         .input = "A,B\nB,C\n\nAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA->C\n",
         .out = "-1;  => 3; \n\n",
         .err =
             "lossless: in.txt:4: ismeretlen attribútum: "
             "\"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\" (az attribútumokat vessző választja el: "
             "\"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\" helyett "
             "A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A,A?)\n",
         .status = 1},
        {.name = "textbook_forty_one_letters",
         .args = io,
         .input = "A,B\nB,C\n\nAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA->C\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: "
                "\"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA… (41 bájt)\"\n",
         .status = 1},
        // The hyphen of a name in the header's last column.
        {.name = "hyphen_name_in_last_column",
         .args = io,
         .input = "A,B\nA,E-mail\n\nE-mail->A\n",
         .out = "-1;  => -1; \n\n",
         .err =
             "lossless: in.txt:2: figyelmeztetés: az \"E-mail\" névben kötőjel áll: a függőségek "
             "bal oldalán a kötőjel a nyíl kezdete\nlossless: in.txt:4: ismeretlen attribútum: "
             "\"E\" (a bal oldalon a \"-\" a nyíl kezdete: kötőjeles név?)\n",
         .status = 1},
        // A name typed with blanks of its own is not told of the comma's blank.
        {.name = "own_blank_not_the_commas",
         .args = io,
         .input = "A, B\nB,C\n\nA->  B\n",
         .out = "1;  => -1; \n\n",
         .err = "lossless: in.txt:1: figyelmeztetés: a \" B\" név elején vagy végén szóköz vagy "
                "tabulátor áll (talán \"B\"?)\nlossless: in.txt:4: figyelmeztetés: a \"  B\" név "
                "elején vagy végén szóköz vagy tabulátor áll (talán \"B\"?)\nlossless: in.txt:4: "
                "ismeretlen attribútum: \"  B\" (talán \" B\"?)\n",
         .status = 1},
        // A letter of a name that a blank ends: the blank is no letter of the hint.
        {.name = "textbook_letter_of_a_name_with_a_blank",
         .args = io,
         .input = "AB ,C\nC,D\n\nA->C\n",
         .out = "-1;  => 2; \n\n",
         .err =
             "lossless: in.txt:1: figyelmeztetés: az \"AB \" név elején vagy végén szóköz vagy "
             "tabulátor áll (talán \"AB\"?)\nlossless: in.txt:4: ismeretlen attribútum: \"A\" (az "
             "attribútumokat vessző választja el: \"AB \" helyett A,B?)\n",
         .status = 1},
        // The article before a capital and a lower-case accented letter: a "Sé ".
        {.name = "article_capital_then_accent",
         .args = io,
         .input = "Sé ,B\nB,C\n\nB->C\n",
         .out = "2;  => 3; \n\n",
         .err = "lossless: in.txt:1: figyelmeztetés: a \"Sé \" név elején vagy végén szóköz vagy "
                "tabulátor áll (talán \"Sé\"?)\n",
         .status = 0,
         .output = "Sé ,B\nB,C\n\nB->C\n\n\nveszteségmentes"},
    };
    return table;
}

INSTANTIATE_TEST_SUITE_P(Slips, E2e, ::testing::ValuesIn(slips_rows()), row_name);

} // namespace
} // namespace e2e
