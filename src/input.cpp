// input.cpp: the input file, read through inp alone: its encoding settled when it is opened,
// its text a line at a time for the readers of the two sections, the lines after them looked over
// for arrows as they are first read, and its bytes from the start again for the copy.
#include "tableau.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

// The input file is read through inp alone, opened once: its bytes up to the size it had when it
// was opened, a block at a time, so that a file of any size costs the memory of a block or two.
// The readers take its text a line at a time, and the lines after the sections as they stand; a
// UTF-16 file is decoded to that text a block at a time. The report and the page read it again
// from its start, through the same handle.
size_t input_block = BLOCK;
void (*between_reads)() = nullptr;

static uintmax_t input_end = 0; // the input's bytes when it was opened
static uintmax_t input_at = 0;  // the bytes read of it so far
static bool broken = false;     // a read failed, or the file ended before input_end
static bool at_end = false;     // the last line read ended the text

// Whether the input is UTF-8 is a question about the whole file: one byte of it that is no UTF-8
// makes it Windows-1250 text. It is settled when the file is opened, from its mark or in a first
// pass over its bytes, so that every message, the copy and the verdict know it from the start.
static bool input_utf8 = false;

// The lines after the dependencies are looked over once, as they are first read: for the copy
// into the output, or where there is none by the reader. A line that holds an arrow is warned
// of: it is copied, but never read.
static uintmax_t watched = UINTMAX_MAX; // the text's bytes looked over so far, from where they
                                        // start; none while the readers are in the sections
static TailScan tail;                   // where the look stands

// watch: looks over the n bytes of text at p, which stand at at in it, for lines with an arrow,
// those that have not been looked over yet
static void watch(const char *p, size_t n, uintmax_t at)
{
    if (at + n <= watched || at > watched)
        return;
    size_t skip = static_cast<size_t>(watched - at);
    watched = at + n;
    // The lines of as many as a run shows are wanted; the rest are only counted. (Past the
    // twentieth warning figyelmeztet only counts, so the lines of some of these go unshown.)
    long found[WARNINGS];
    long k = arrow_lines(tail, p + skip, n - skip, found, WARNINGS);
    for (long i = 0; i < std::min<long>(k, WARNINGS); i++)
        figyelmeztet(inp_name, static_cast<int>(found[i]),
                     "a sor függőségnek látszik, de csak másolat lesz: az előtte álló üres sor "
                     "lezárta a függőségeket");
    count_warnings(static_cast<int>(k - std::min<long>(k, WARNINGS)));
}

// raw_bytes: the input's next bytes, at most most, into buf; 0 at the end of what it held when it
// was opened, and on a read error, which marks the input broken
static size_t raw_bytes(char *buf, size_t most)
{
    size_t want = static_cast<size_t>(std::min<uintmax_t>(most, input_end - input_at));
    if (want == 0 || broken)
        return 0;
    inp.read(buf, static_cast<std::streamsize>(want));
    size_t got = static_cast<size_t>(inp.gcount());
    // A file that ends before the size it had was cut while the run read it.
    broken = got < want;
    uintmax_t at = input_at;
    input_at += got;
    // The text of a UTF-16 file is looked over as it is decoded.
    if (!input_utf16)
        watch(buf, got, at);
    if (between_reads != nullptr)
        between_reads();
    return got;
}

size_t input_bytes(char *buf, size_t most)
{
    return raw_bytes(buf, std::min(most, input_block));
}

bool input_failed()
{
    return broken;
}

// unit: the UTF-16 code unit of the two bytes at p, in the input's byte order
static uint32_t unit(const char *p)
{
    return unit_at(p, input_utf16 == 2);
}

// The UTF-16 input's bytes wait here, read but not yet decoded: the bytes of a unit or a pair
// that a block cut.
static char units[BLOCK + 4];
static size_t units_held = 0;

// next_units: reads the UTF-16 input's next bytes and decodes them to w, where w is given, else
// only checks them; where looked_only is set, puts them at w as ascii_units does. False at the end
// of the input, or where it is broken, or at a bad unit (bad set, bad_at the unit's place in the
// file)
static bool next_units(char *&w, bool &bad, uintmax_t &bad_at, bool looked_only = false)
{
    size_t got = raw_bytes(units + units_held, input_block);
    size_t total = units_held + got;
    // Text that is only looked over is taken as it comes, unit by unit: the file was checked.
    size_t taken = looked_only
                       ? total / 2 * 2
                       : utf16_chars(units, total, input_utf16 == 2, got == 0 && !broken, w, bad);
    if (looked_only)
        w += ascii_units(units, taken, input_utf16 == 2, w);
    bad_at = input_at - (total - taken);
    units_held = total - taken;
    std::memmove(units, units + taken, units_held);
    return got > 0 && !bad;
}

// The text that the readers see, a block of it at a time: the file's bytes as they are, or the
// UTF-8 that its UTF-16 decodes to (at most three bytes for two).
static char bytes_block[BLOCK];
static char decoded_block[BLOCK / 2 * 3 + 8];
static const char *text = bytes_block; // the block at hand
static size_t text_n = 0;              // its bytes
static size_t text_i = 0;              // the next one to take
static uintmax_t text_at = 0;          // where the block at hand starts in a UTF-16 text
static bool last_crlf = false;         // the last line end of a UTF-16 text so far is CR LF
static char last_byte = 0;             // the last byte of its text so far

bool input_crlf()
{
    return last_crlf;
}

// fill_text: the next block of the text; false at the end of the input, or where it is broken.
// Where the block is only looked over for arrows, a UTF-16 text has each of its units as one
// byte, as ascii_units puts them: its arrows, line ends and lines are those of its UTF-8, though
// not its lengths, so that text_at counts those bytes from there on.
static bool fill_text(bool looked_only = false)
{
    text_i = 0;
    if (!input_utf16) {
        text = bytes_block;
        text_n = raw_bytes(bytes_block, input_block);
        return text_n > 0;
    }
    char *w = decoded_block;
    bool bad = false, more = true;
    uintmax_t bad_at;
    while (w == decoded_block && more)
        more = next_units(w, bad, bad_at, looked_only);
    // The file was checked when it was opened: a bad unit now is a file changed since.
    broken = broken || bad;
    text = decoded_block;
    text_at += text_n;
    text_n = static_cast<size_t>(w - decoded_block);
    watch(text, text_n, text_at);
    // The last line end of the text, for the line ends of the report.
    if (size_t i = last_line_feed(text, text_n); i < text_n)
        last_crlf = i > 0 ? text[i - 1] == '\r' : last_byte == '\r';
    last_byte = text_n > 0 ? text[text_n - 1] : last_byte;
    return text_n > 0;
}

// rewind_input: the input read again from its start: from the start of its text (past its mark)
// where text_only is set, else of its bytes
void rewind_input(bool text_only)
{
    inp.clear();
    inp.seekg(0);
    input_at = text_at = 0;
    text_i = text_n = units_held = 0;
    at_end = false;
    // The mark is no part of the text.
    char mark[3];
    if (text_only)
        raw_bytes(mark, input_bom ? 3 : input_utf16 ? 2 : 0);
}

// unit_line: the line of the UTF-16 input on which the unit at byte at stands, read again for it
static int unit_line(uintmax_t at)
{
    rewind_input(true);
    int line = 1;
    for (uintmax_t i = 2; i < at;) {
        size_t n = raw_bytes(units, static_cast<size_t>(std::min<uintmax_t>(BLOCK, at - i)));
        for (size_t k = 0; k + 2 <= n; k += 2)
            line += unit(units + k) == '\n';
        if (n == 0)
            break;
        i += n;
    }
    return line;
}

// check_utf16: reads the whole UTF-16 input for a unit that is no character, so that it is
// refused before any of it is used; false, with the message out, where it holds one
static bool check_utf16()
{
    char *none = nullptr;
    bool bad = false;
    uintmax_t bad_at = 0;
    while (next_units(none, bad, bad_at)) {
    }
    if (bad)
        hiba(inp_name, unit_line(bad_at), "hibás UTF-16 kódolás");
    else if (broken)
        hiba(inp_name, 0, "olvasási hiba");
    return !bad && !broken;
}

// utf8_file: the first pass over the input's bytes: true where none of them breaks UTF-8 and
// one is above 0x7F at least; it stops at the first that breaks it
static bool utf8_file()
{
    // The pass reads through the readers' block, which the rewind after it empties.
    Utf8Scan scan;
    for (size_t n; !scan.bad && (n = raw_bytes(bytes_block, input_block)) > 0;)
        scan_utf8(scan, bytes_block, n);
    end_scan(scan);
    return !scan.bad && scan.multibyte;
}

bool start_input()
{
    inp.clear();
    inp.seekg(0, std::ios::end);
    std::streamoff size = inp.tellg();
    inp.seekg(0);
    input_end = size > 0 ? static_cast<uintmax_t>(size) : 0;
    input_at = 0;
    broken = at_end = false;
    watched = UINTMAX_MAX;
    unsigned char mark[3] = {0, 0, 0};
    inp.read(reinterpret_cast<char *>(mark), 3);
    size_t n = static_cast<size_t>(inp.gcount());
    inp.clear();
    inp.seekg(0);
    // Notepad's "Unicode" is UTF-16 with its mark; it is read as the UTF-8 it decodes to.
    input_utf16 = n >= 2 && mark[0] == 0xFF && mark[1] == 0xFE   ? 1
                  : n >= 2 && mark[0] == 0xFE && mark[1] == 0xFF ? 2
                                                                 : 0;
    input_bom = n >= 3 && std::memcmp(mark, "\xEF\xBB\xBF", 3) == 0;
    units_held = 0;
    last_crlf = false;
    last_byte = 0;
    if (input_utf16 && (raw_bytes(units, 2), !check_utf16()))
        return false;
    input_utf8 = input_utf16 || input_bom || utf8_file();
    // A file cut short during the first pass is found so by the reads after it, as it would be
    // without that pass.
    broken = false;
    rewind_input(true);
    return true;
}

// block_at: where the block of text at hand starts: in the text of a UTF-16 file, else in the
// file's bytes
static uintmax_t block_at()
{
    return input_utf16 ? text_at : input_at - text_n;
}

void watch_tail(int line)
{
    // Nothing is looked over yet, not even what the readers have read into the block at hand:
    // the warnings come as the copy reads the lines, whatever the size of the blocks.
    tail = TailScan{};
    tail.line = line;
    watched = block_at() + text_i;
}

void finish_input()
{
    // What the readers have read into the block at hand and not taken, then the rest, which
    // nobody reads: it is only looked over.
    watch(text, text_n, block_at());
    text_i = text_n;
    while (fill_text(true)) {
    }
    end_warnings();
}

bool input_line(std::string &line, size_t most, bool *cut)
{
    line.clear();
    // Of a line longer than most, one byte more than most is kept, to tell a CR LF from a cut.
    size_t keep = most == std::string::npos ? most : most + 1;
    bool skipped = false;
    for (;;) {
        if (text_i == text_n && !fill_text()) {
            at_end = true;
            break;
        }
        const char *p = text + text_i;
        size_t n = text_n - text_i;
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', n));
        size_t part = lf == nullptr ? n : static_cast<size_t>(lf - p);
        size_t room = keep - std::min(keep, line.size());
        // A line that a block doesn't end may be megabytes: room for the rest of the file at
        // once, not grown by doubling.
        if (lf == nullptr && line.empty() && room > n)
            line.reserve(static_cast<size_t>(
                std::min<uintmax_t>(room, n + (input_end - std::min(input_end, input_at)))));
        skipped = skipped || part > room;
        line.append(p, std::min(part, room));
        text_i += lf == nullptr ? n : part + 1;
        if (lf == nullptr)
            continue;
        // Files written on Windows end their lines in CR LF: the CR is dropped, on both systems,
        // as the file is read in binary. Any other CR is part of the line.
        if (!skipped && !line.empty() && line.back() == '\r')
            line.pop_back();
        at_end = false;
        break;
    }
    bool longer = line.size() > most;
    if (longer)
        line.resize(most);
    if (cut != nullptr)
        *cut = longer;
    return !at_end || !broken;
}

bool input_ended()
{
    return at_end;
}

bool input_rest(const char *&p, size_t &n)
{
    if (text_i == text_n && !fill_text())
        return false;
    p = text + text_i;
    n = text_n - text_i;
    text_i = text_n;
    return true;
}

void close_input()
{
    inp.close();
    inp.clear();
}

bool utf8_input()
{
    return input_utf8;
}

// utf16_bytes: UTF-8 text in the UTF-16 of the input file, its byte order
std::string utf16_bytes(const std::string &text)
{
    std::string bytes;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text.data()),
                             *end = p + text.size();
         p < end;) {
        size_t n = std::max<size_t>(utf8_length(p, end), 1);
        uint32_t cp = n == 1 ? *p : *p & (0x7F >> n);
        for (size_t k = 1; k < n; k++)
            cp = cp << 6 | (p[k] & 0x3F);
        p += n;
        uint32_t units[2] = {cp, 0};
        int count = 1;
        if (cp >= 0x10000) {
            units[0] = 0xD800 + ((cp - 0x10000) >> 10);
            units[1] = 0xDC00 + ((cp - 0x10000) & 0x3FF);
            count = 2;
        }
        for (int k = 0; k < count; k++) {
            char hi = static_cast<char>(units[k] >> 8), lo = static_cast<char>(units[k] & 0xFF);
            bytes += input_utf16 == 2 ? std::string{hi, lo} : std::string{lo, hi};
        }
    }
    return bytes;
}
