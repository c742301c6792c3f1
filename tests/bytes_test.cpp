// bytes_test.cpp: the loops that look at many bytes at once against their twins of one byte at a
// time (the check for UTF-8, the lines with an arrow, the copy without the CR of CR LF, UTF-16 a
// byte a unit, the bytes names seldom hold, the last line feed), and the plain loops over UTF-16
// against what they stand for (the characters, pairs and all, decoded or only checked), on random
// blocks of alphabets that make each of them take every path.
#include <gtest/gtest.h>

#include "tableau.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace
{

// The alphabets of the blocks: pieces that a block is drawn from, rare or everywhere.
const std::vector<std::vector<std::string>> ALPHABETS = {
    {"x", "-", ">", "\n", "->"},
    {"\r\n", "\r", "\n", "x"},
    {"a line of notes\r\n", "\r\n\r\n", "x\r"},
    {"\xC3\xA1", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "x", "\n", "-", ">"},
    {"\xE0\xA4\x95", "\xED\x9F\xBF", "\xF4\x8F\xBF\xBF", "\xEF\xBF\xBF", "a"},
    // Bytes that are no UTF-8, rare among letters and everywhere.
    {"\xC3\xA9", "abcdefgh", "\xE9"},
    {"\x80", "\xC0\x80", "\xED\xA0\x80", "\xF5", "\xC3", "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF", "y"},
    {std::string(70, 'a'), "\xC3\xA9", "\xE2\x82"},
    {"\x00\x00", "A\x00", "\x00\xD8", "\x00\xDC", "\xE9\x00", "\n\x00"},
    // Units of UTF-8's three lengths at their bounds, both ways: 07FF, 080F, 0800, E000 and FF07,
    // 0F08, 0008, 00E0; and the surrogates' bounds, D800, DC00, DFFF, both ways.
    {"A\x00", "B\x00", "\xFF\x07", "\x0F\x08", "\x00\x08", "\x00\xE0", "\x00\xD8", "\x7F\x00",
     "\x00\xDC", "\xDC\x00", "\xDF\xFF", "\xFF\xDF"},
    // Units of ASCII and those beside them whose bytes are of ASCII: 0080, 012D, 2D2D, 3E00 and
    // 003E, 2D01, 2D2D, 003E.
    {"-\x00", ">\x00", "\n\x00", "\x80\x00", "-\x01", "--", "\x00>"},
};

// block: random pieces of alphabet, about size bytes
std::string block(std::mt19937 &gen, const std::vector<std::string> &alphabet, size_t size)
{
    std::string b;
    while (b.size() < size)
        b += alphabet[gen() % alphabet.size()];
    return b;
}

// pieces: the sizes that cut text into pieces, at most most bytes each
std::vector<size_t> pieces(std::mt19937 &gen, size_t size, size_t most)
{
    std::vector<size_t> cut;
    for (size_t at = 0; at < size;) {
        size_t n = std::min<size_t>(1 + gen() % most, size - at);
        cut.push_back(n);
        at += n;
    }
    return cut;
}

// The bounds of UTF-8, each byte sequence that is none at every place of stretches of 16 to 80
// bytes, where the check goes sixteen bytes at a time and ends one at a time: the last
// surrogate, a lead without its continuation, overlong forms, past U+10FFFF, each beside the
// first sequence of its kind that is one.
TEST(Bytes, NoUtf8AtEveryPlaceOfAStretch)
{
    const std::vector<std::string> bad = {"\xED\xBF\xBF",
                                          "\xED\xA0\x80",
                                          "\xC2\xC0",
                                          "\xC0\xAF",
                                          "\xC1\xBF",
                                          "\xE0\x80\xAF",
                                          "\xE0\x9F\xBF",
                                          "\xF0\x8F\xBF\xBF",
                                          "\xF4\x90\x80\x80",
                                          "\xF5\x80\x80\x80",
                                          "\xF8\x88\x80\x80\x80"};
    const std::vector<std::string> good = {"\xED\x9F\xBF",    "\xEE\x80\x80", "\xC2\xBF",
                                           "\xC2\x80",        "\xE0\xA0\x80", "\xF0\x90\x80\x80",
                                           "\xF4\x8F\xBF\xBF"};
    for (size_t size : {16, 17, 31, 32, 47, 63, 64, 80})
        for (size_t at = 0; at + 4 < size; at++) {
            for (const auto *set : {&bad, &good})
                for (const std::string &seq : *set) {
                    std::string text(size, 'a');
                    text.replace(at, seq.size(), seq);
                    SCOPED_TRACE(testing::Message() << size << " " << at << " " << seq.size());
                    Utf8Scan wide, narrow;
                    scan_utf8(wide, text.data(), text.size());
                    scan_utf8_bytes(narrow, text.data(), text.size());
                    end_scan(wide);
                    end_scan(narrow);
                    EXPECT_EQ(wide.bad, set == &bad);
                    EXPECT_EQ(narrow.bad, set == &bad);
                }
        }
}

// The bytes that a name seldom holds, each of the 256 at every place of a stretch that is looked
// at sixteen bytes at a time and then one at a time: control characters, brackets, and the first
// bytes of the invisible characters, and nothing else.
TEST(Bytes, EveryUnusualByteAtEveryPlace)
{
    const std::string rare = "()[]{}\xA0\xC2\xE2\xEF";
    for (int b = 0; b < 256; b++) {
        char ch = static_cast<char>(b);
        bool expected = b < 0x20 || b == 0x7F || rare.find(ch) != std::string::npos;
        for (size_t at = 0; at < 40; at++) {
            std::string text(40, 'N');
            text[at] = ch;
            ASSERT_EQ(unusual(text.data(), text.size()), expected) << b << " at " << at;
            ASSERT_EQ(unusual_bytes(text.data(), text.size()), expected) << b << " at " << at;
        }
    }
}

TEST(Bytes, EachLoopGivesWhatItsTwinGives)
{
    std::mt19937 gen(17);
    for (int round = 0; round < 400; round++) {
        const std::vector<std::string> &alphabet = ALPHABETS[round % ALPHABETS.size()];
        std::string text = block(gen, alphabet, 1 + gen() % 3000);
        SCOPED_TRACE(round);
        size_t most = round % 3 == 0 ? 17 : round % 3 == 1 ? 200 : text.size();
        Utf8Scan wide, narrow;
        TailScan at, at_bytes;
        at.line = at_bytes.line = 7;
        long found[8], found_bytes[8];
        size_t from = 0;
        for (size_t n : pieces(gen, text.size(), most)) {
            // Each piece in memory of its own, as a block read is.
            std::vector<char> piece(text.begin() + from, text.begin() + from + n);
            from += n;
            scan_utf8(wide, piece.data(), n);
            scan_utf8_bytes(narrow, piece.data(), n);
            EXPECT_EQ(unusual(piece.data(), n), unusual_bytes(piece.data(), n));
            EXPECT_EQ(last_line_feed(piece.data(), n),
                      std::min(std::string_view(piece.data(), n).rfind('\n'), n));
            long most_found = static_cast<long>(gen() % 9);
            long k = arrow_lines(at, piece.data(), n, found, most_found);
            ASSERT_EQ(k, arrow_lines_bytes(at_bytes, piece.data(), n, found_bytes, most_found));
            for (long i = 0; i < std::min(k, most_found); i++)
                EXPECT_EQ(found[i], found_bytes[i]) << i;
            EXPECT_EQ(at.line, at_bytes.line);
            EXPECT_EQ(at.fresh, at_bytes.fresh);
            EXPECT_EQ(at.dash, at_bytes.dash);
        }
        end_scan(wide);
        end_scan(narrow);
        EXPECT_EQ(wide.bad, narrow.bad);
        if (!wide.bad) {
            EXPECT_EQ(wide.multibyte, narrow.multibyte);
        }
        std::vector<char> w(text.size() + 64), w_bytes(text.size() + 64);
        size_t put = copy_without_crlf(text.data(), text.size(), w.data());
        ASSERT_EQ(put, copy_without_crlf_bytes(text.data(), text.size(), w_bytes.data()));
        EXPECT_EQ(std::string(w.data(), put), std::string(w_bytes.data(), put));
        // The UTF-16 loops that decode and check have no twin: they are held to the units as
        // numbers; the look a byte a unit is held to its twin as well.
        for (bool big : {false, true}) {
            std::vector<uint32_t> units;
            for (size_t i = 0; i + 1 < text.size(); i += 2) {
                unsigned char first = static_cast<unsigned char>(text[i]),
                              second = static_cast<unsigned char>(text[i + 1]);
                units.push_back(big ? first * 256u + second : second * 256u + first);
            }
            // What the units stand for: the characters up to the first half of a pair without
            // its other; a first half at the end waits for the next bytes, unless they are the
            // last, and so does a byte cut short of a unit.
            std::string utf8, ascii;
            size_t whole = 0; // the units of the characters before the stop
            bool broke = false;
            for (size_t i = 0; i < units.size(); i++) {
                uint32_t u = units[i], cp = u;
                if (u >= 0xD800 && u < 0xE000) {
                    bool paired = u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                                  units[i + 1] < 0xE000;
                    broke = !paired && !(u < 0xDC00 && i + 1 == units.size());
                    if (!paired)
                        break;
                    cp = 0x10000 + ((u - 0xD800) << 10) + (units[++i] - 0xDC00);
                }
                whole = i + 1;
                utf8 += cp < 0x80      ? std::string(1, static_cast<char>(cp))
                        : cp < 0x800   ? std::string{static_cast<char>(0xC0 | cp >> 6),
                                                   static_cast<char>(0x80 | (cp & 0x3F))}
                        : cp < 0x10000 ? std::string{static_cast<char>(0xE0 | cp >> 12),
                                                     static_cast<char>(0x80 | (cp >> 6 & 0x3F)),
                                                     static_cast<char>(0x80 | (cp & 0x3F))}
                                       : std::string{static_cast<char>(0xF0 | cp >> 18),
                                                     static_cast<char>(0x80 | (cp >> 12 & 0x3F)),
                                                     static_cast<char>(0x80 | (cp >> 6 & 0x3F)),
                                                     static_cast<char>(0x80 | (cp & 0x3F))};
            }
            for (uint32_t u : units)
                ascii += static_cast<char>(u < 0x80 ? u : 0x80 | (u % 256));
            for (bool last : {false, true}) {
                std::vector<char> u(text.size() / 2 * 3 + 8);
                char *at = u.data(), *none = nullptr;
                bool bad = false, checked_bad = false;
                EXPECT_EQ(utf16_chars(text.data(), text.size(), big, last, at, bad), 2 * whole)
                    << big << last;
                EXPECT_EQ(std::string(u.data(), at), utf8) << big << last;
                EXPECT_EQ(bad, broke || (last && 2 * whole < text.size())) << big << last;
                EXPECT_EQ(utf16_chars(text.data(), text.size(), big, last, none, checked_bad),
                          2 * whole)
                    << big << last;
                EXPECT_EQ(checked_bad, bad) << big << last;
            }
            std::vector<char> a(text.size() / 2), a_bytes(a.size());
            ASSERT_EQ(ascii_units(text.data(), text.size(), big, a.data()), units.size());
            ASSERT_EQ(ascii_units_bytes(text.data(), text.size(), big, a_bytes.data()),
                      units.size());
            EXPECT_EQ(std::string(a.begin(), a.end()), ascii) << big;
            EXPECT_EQ(a, a_bytes) << big;
        }
    }
}

// The halves of a pair at every place of stretches of 16 to 100 units, where the check goes
// thirty-two units at a time and then one at a time: a first half before a unit that is none, a
// second half alone or after another, are found where they stand; a pair is a character.
TEST(Bytes, NoUtf16AtEveryPlaceOfAStretch)
{
    struct Case {
        std::string units; // big-endian
        bool bad;
        size_t at; // the bad unit's first byte, counted from the sequence's start
    };
    const std::vector<Case> cases = {
        {std::string("\xD8\x00\x00a", 4), true, 0},
        {std::string("\xDC\x00", 2), true, 0},
        {std::string("\xD8\x00\xD8\x00\xDC\x00", 6), true, 0},
        {std::string("\xD8\x00\xDC\x00\xDC\x00", 6), true, 4},
        {std::string("\xD8\x00\xDC\x00", 4), false, 0},
        {std::string("\xDB\xFF\xDF\xFF", 4), false, 0},
    };
    for (size_t size : {16, 31, 32, 33, 34, 64, 65, 66, 100})
        for (size_t at = 0; at + 3 < size; at++)
            for (const Case &c : cases)
                for (bool big : {true, false}) {
                    std::string text;
                    for (size_t k = 0; k < size; k++)
                        text += std::string("\0a", 2);
                    text.replace(2 * at, c.units.size(), c.units);
                    for (size_t i = 0; !big && i < text.size(); i += 2)
                        std::swap(text[i], text[i + 1]);
                    SCOPED_TRACE(testing::Message() << size << " " << at << " " << big);
                    char *none = nullptr;
                    bool bad = false;
                    size_t taken = utf16_chars(text.data(), text.size(), big, true, none, bad);
                    EXPECT_EQ(bad, c.bad);
                    EXPECT_EQ(taken, c.bad ? 2 * at + c.at : text.size());
                }
}

// Each length of UTF-8 at its bounds, from UTF-16 both ways: U+007F, U+0080, U+07FF, U+0800,
// U+FFFF, and as pairs U+10000 and U+10FFFF.
TEST(Bytes, Utf16DecodesEachLengthAtItsBounds)
{
    const std::string units(
        "\x00\x7F\x00\x80\x07\xFF\x08\x00\xFF\xFF\xD8\x00\xDC\x00\xDB\xFF\xDF\xFF", 18);
    const std::string utf8 = "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80"
                             "\xF4\x8F\xBF\xBF";
    for (bool big : {true, false}) {
        std::string text = units;
        for (size_t i = 0; !big && i < text.size(); i += 2)
            std::swap(text[i], text[i + 1]);
        std::vector<char> out(64);
        char *w = out.data();
        bool bad = true;
        EXPECT_EQ(utf16_chars(text.data(), text.size(), big, true, w, bad), text.size());
        EXPECT_FALSE(bad);
        EXPECT_EQ(std::string(out.data(), w), utf8) << big;
    }
}

// The twins of a byte at a time, on what a reader would say: a line that holds an arrow is
// counted once, the first time, however the line feeds and the arrows stand.
TEST(Bytes, ArrowLinesAreTheLinesThatHoldAnArrow)
{
    struct Case {
        const char *text;
        long lines;
        std::vector<long> at;
    };
    const Case cases[] = {
        {"", 0, {}},
        {"->", 1, {1}},
        {"x->y->z\n->\n", 2, {1, 2}},
        {"-\n>\n", 0, {}},
        {"--->\n>->>\n\n\n-->", 3, {1, 2, 5}},
        {"\n\n\n-", 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TailScan t;
        t.line = 1;
        long found[8];
        long k = arrow_lines_bytes(t, c.text, std::strlen(c.text), found, 8);
        EXPECT_EQ(k, c.lines);
        EXPECT_EQ(std::vector<long>(found, found + std::min(k, 8L)), c.at);
    }
}

// A character cut anywhere by the pieces is still one: a file whose only character beyond ASCII
// is cut by a block's end is UTF-8; one whose bytes are no UTF-8 however cut is not.
TEST(Bytes, ACharacterCutByPiecesIsOneCharacter)
{
    struct Case {
        std::string text;
        bool utf8;
    };
    const Case cases[] = {
        {"ab\xC3\xA9", true},        {"\xE2\x82\xAC", true},  {"x\xF0\x9F\x98\x80y", true},
        {"\xC3\xA9\xA9", false},     {"\xE2\x82x", false},    {"\xF0\x9F\x98", false},
        {"\xF5\x80\x80\x80", false}, {"\xED\xA0\x80", false}, {"plain", false},
    };
    for (const Case &c : cases)
        for (size_t cut = 0; cut <= c.text.size(); cut++) {
            SCOPED_TRACE(c.text + " cut at " + std::to_string(cut));
            Utf8Scan wide, narrow;
            scan_utf8(wide, c.text.data(), cut);
            scan_utf8(wide, c.text.data() + cut, c.text.size() - cut);
            scan_utf8_bytes(narrow, c.text.data(), cut);
            scan_utf8_bytes(narrow, c.text.data() + cut, c.text.size() - cut);
            end_scan(wide);
            end_scan(narrow);
            EXPECT_EQ(!wide.bad && wide.multibyte, c.utf8);
            EXPECT_EQ(!narrow.bad && narrow.multibyte, c.utf8);
        }
}

} // namespace
