// e2e_encodings_test.cpp: whole runs of the program: the input's encodings: UTF-8 with or without
// its mark, the single-byte code page, UTF-16 of either byte order.
#include "e2e.h"

namespace e2e
{
namespace
{

// The rows of this area's table
const std::vector<Row> &encodings_rows()
{
    static const std::vector<Row> table = {
        // One encoding for each input file: UTF-8 with or without the mark, or the single-byte
        // code page; the verdict is written in it.
        {.name = "utf8_with_the_mark",
         .args = io,
         .input = "\xEF\xBB\xBF"
                  "A,B\nB,C\n\nA->C\n",
         .out = "1;  => 3; \n\n",
         .output = "\xEF\xBB\xBF"
                   "A,B\nB,C\n\nA->C\n\n\nnem vesztes\xC3\xA9gmentes"},
        {.name = "utf8_with_the_mark_lossless",
         .args = io,
         .input = "\xEF\xBB\xBF"
                  "A,B\nB,C\n\nB->C\n",
         .out = OVERVIEW_ECHO,
         .output = "\xEF\xBB\xBF"
                   "A,B\nB,C\n\nB->C\n\n\nvesztes\xC3\xA9gmentes"},
        {.name = "utf8_without_the_mark",
         .args = io,
         .input = "Név,Város\nVáros,Irsz\n\nVáros->Irsz\n",
         .out = "2;  => 3; \n\n",
         .output = "Név,Város\nVáros,Irsz\n\nVáros->Irsz\n\n\nvesztes\xC3\xA9gmentes"},
        {.name = "utf8_name_in_a_message",
         .args = io,
         .input = "Név,Város\nVáros,Irsz\n\nváros->Irsz\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"város\" (talán \"Város\"?)\n",
         .status = 1},
        {.name = "single_byte_name_in_a_message",
         .args = io,
         .input = "N\xE9v,V\xE1ros\nV\xE1ros,Irsz\n\nv\xE1ros->Irsz\n",
         .out = "-1;  => 3; \n\n",
         .err = "lossless: in.txt:4: ismeretlen attribútum: \"város\" (talán \"Város\"?)\n",
         .status = 1},
        {.name = "single_byte_names_in_a_warning",
         .args = io,
         .input = "N\xE9v,V\xE1ros \nV\xE1ros,Irsz\n\nV\xE1ros->Irsz\n",
         .out = "3;  => 4; \n\n",
         .err = warning(
             1, "a \"Város \" név elején vagy végén szóköz vagy tabulátor áll (talán \"Város\"?)"),
         .output = "N\xE9v,V\xE1ros \nV\xE1ros,Irsz\n\nV\xE1ros->Irsz\n\n\nnem vesztes\xE9gmentes"},
    };
    return table;
}

INSTANTIATE_TEST_SUITE_P(Encodings, E2e, ::testing::ValuesIn(encodings_rows()), row_name);

// utf16: UTF-8 text in UTF-16, little- or big-endian, with the mark first where mark is set
std::string utf16(const std::string &text, bool big, bool mark = true)
{
    std::u32string points = mark ? U"\uFEFF" : U"";
    for (size_t i = 0; i < text.size();) {
        unsigned char ch = static_cast<unsigned char>(text[i]);
        size_t n = ch >= 0xF0 ? 4 : ch >= 0xE0 ? 3 : ch >= 0xC0 ? 2 : 1;
        char32_t cp = n == 1 ? ch : ch & (0x7F >> n);
        for (size_t k = 1; k < n; k++)
            cp = cp << 6 | (text[i + k] & 0x3F);
        points += cp;
        i += n;
    }
    std::string bytes;
    auto put = [&](char32_t unit) {
        char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
        bytes += big ? std::string{hi, lo} : std::string{lo, hi};
    };
    for (char32_t cp : points) {
        if (cp < 0x10000) {
            put(cp);
        } else {
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

// Notepad's "Unicode", UTF-16 with its mark, little- or big-endian: read as text, the output
// the input's bytes as they are, then the empty lines and the verdict in the same UTF-16 with the
// input's line end. The output is the same bytes from a Windows build: no CR LF is added there.
TEST(Encodings, Utf16Files)
{
    const std::string NAMES = "Név,Város\nVáros,Irsz\n\nVáros->Irsz\n";
    const std::string CRLF = "Név,Város\r\nVáros,Irsz\r\n\r\nVáros->Irsz\r\n";
    struct Case {
        const char *name;
        std::string input; // the bytes of in.txt
        std::vector<std::string> args;
        std::string out, err;
        std::optional<std::string> output; // none: no output file
    };
    const std::string trace_start = "2;  => 3; \n\nOszlopok: 1 = Név, 2 = Város, 3 = Irsz\n"
                                    "Sorok: r1 = Név,Város; r2 = Város,Irsz\n";
    const Case cases[] = {
        {"little_endian_lf",
         utf16(NAMES, false),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         "",
         utf16(NAMES, false) + utf16("\n\nveszteségmentes", false, false)},
        {"little_endian_crlf",
         utf16(CRLF, false),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         "",
         utf16(CRLF, false) + utf16("\r\n\r\nveszteségmentes", false, false)},
        {"big_endian_lf",
         utf16(NAMES, true),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         "",
         utf16(NAMES, true) + utf16("\n\nveszteségmentes", true, false)},
        {"big_endian_crlf",
         utf16(CRLF, true),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         "",
         utf16(CRLF, true) + utf16("\r\n\r\nveszteségmentes", true, false)},
        {"lossy",
         utf16("A,B\nB,C\n\nA->B", false),
         {"in.txt", "out.txt"},
         "1;  => 2; \n\n",
         "",
         utf16("A,B\nB,C\n\nA->B", false) + utf16("\n\nnem veszteségmentes", false, false)},
        // A character beyond the first plane is two units, a surrogate pair.
        {"surrogate_pair",
         utf16("𝔸,B\nB,C\n\nB->C\n", false),
         {"-t", "in.txt", "out.txt"},
         "2;  => 3; \n\nOszlopok: 1 = 𝔸, 2 = B, 3 = C\n",
         "",
         utf16("𝔸,B\nB,C\n\nB->C\n", false) + utf16("\n\nveszteségmentes", false, false)},
        {"surrogate_pair_big_endian",
         utf16("𝔸,B\nB,C\n\nB->C\n", true),
         {"-t", "in.txt", "out.txt"},
         "2;  => 3; \n\nOszlopok: 1 = 𝔸, 2 = B, 3 = C\n",
         "",
         utf16("𝔸,B\nB,C\n\nB->C\n", true) + utf16("\n\nveszteségmentes", true, false)},
        {"accented_names_in_the_trace",
         utf16(CRLF, false),
         {"-t", "in.txt", "out.txt"},
         trace_start,
         "",
         utf16(CRLF, false) + utf16("\r\n\r\nveszteségmentes", false, false)},
        {"a_warning_reads_right",
         utf16("Név ,Város\nVáros,Irsz\n\nVáros->Irsz\n", true),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         warning(1, "a \"Név \" név elején vagy végén szóköz vagy tabulátor áll (talán \"Név\"?)"),
         utf16("Név ,Város\nVáros,Irsz\n\nVáros->Irsz\n", true) +
             utf16("\n\nveszteségmentes", true, false)},
        {"unpaired_surrogate",
         utf16("A,B\nB,C\n\n", false) + std::string("\x00\xD8", 2) + utf16("->C\n", false, false),
         {"in.txt", "out.txt"},
         "",
         "lossless: in.txt:4: hibás UTF-16 kódolás\n",
         std::nullopt},
        // Its line found in the file's own byte order.
        {"unpaired_surrogate_big_endian",
         utf16("A,B\nB,C\n\n", true) + std::string("\xD8\x00", 2) + utf16("->C\n", true, false),
         {"in.txt", "out.txt"},
         "",
         "lossless: in.txt:4: hibás UTF-16 kódolás\n",
         std::nullopt},
        {"two_low_surrogates",
         utf16("A,B\nB,C\n\n", false) + std::string("\x00\xDC\x00\xDC", 4) +
             utf16("->C\n", false, false),
         {"in.txt", "out.txt"},
         "",
         "lossless: in.txt:4: hibás UTF-16 kódolás\n",
         std::nullopt},
        // A high surrogate followed by a unit of the private area (E000), no low surrogate.
        {"high_surrogate_before_e000",
         utf16("A,B\nB,C\n\n", false) + std::string("\x00\xD8\x00\xE0", 4) +
             utf16("->C\n", false, false),
         {"in.txt", "out.txt"},
         "",
         "lossless: in.txt:4: hibás UTF-16 kódolás\n",
         std::nullopt},
        // Mixed line ends: the verdict follows the last one, CR LF.
        {"mixed_line_ends_last_crlf",
         utf16("A,B\nB,C\n\nB->C\n\nnotes\r\n", false),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         "",
         utf16("A,B\nB,C\n\nB->C\n\nnotes\r\n", false) +
             utf16("\r\n\r\nveszteségmentes", false, false)},
        // The lines after the dependencies are looked over for arrows by their characters, as
        // those of UTF-8 are: U+012D holds the byte of "-", and a pair is one character.
        {"tail_arrows_little_endian",
         utf16("A,B\nB,C\n\nB->C\n\nés->x\nĭ>y\n𝔸\n𝔸->z\n", false),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         NOT_READ(6) + NOT_READ(9),
         utf16("A,B\nB,C\n\nB->C\n\nés->x\nĭ>y\n𝔸\n𝔸->z\n", false) +
             utf16("\n\nveszteségmentes", false, false)},
        {"tail_arrows_big_endian",
         utf16("A,B\r\nB,C\r\n\r\nB->C\r\n\r\n€ -\r\n> ĭ>\r\n->\r\n", true),
         {"in.txt", "out.txt"},
         "2;  => 3; \n\n",
         NOT_READ(8),
         utf16("A,B\r\nB,C\r\n\r\nB->C\r\n\r\n€ -\r\n> ĭ>\r\n->\r\n", true) +
             utf16("\r\n\r\nveszteségmentes", true, false)},
        {"odd_last_byte",
         utf16(NAMES, false) + "A",
         {"in.txt", "out.txt"},
         "",
         "lossless: in.txt:5: hibás UTF-16 kódolás\n",
         std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = fresh_dir("lossless-utf16-" + std::string(c.name));
        spit(dir / "in.txt", c.input);
        std::string out, err;
        int status = run_program(dir, c.args, "", out, err);
        EXPECT_EQ(status, c.output ? 0 : 1);
        EXPECT_EQ(out.substr(0, eol(c.out).size()), eol(c.out));
        EXPECT_EQ(err, eol(c.err));
        EXPECT_EQ(fs::exists(dir / "out.txt"), c.output.has_value());
        if (c.output && fs::exists(dir / "out.txt")) {
            EXPECT_EQ(slurp(dir / "out.txt"), *c.output);
        }
        fs::remove_all(dir);
    }
}

} // namespace
} // namespace e2e
