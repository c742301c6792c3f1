// report.cpp: the output file, a copy of the input file followed by the verdict in words.
#include "tableau.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>

// The verdict in the input file's encoding: the é is the byte 0xE9 of the single-byte code page,
// or the two bytes of UTF-8.
static const char LOSSLESS_TEXT[] = "vesztes\xE9gmentes";
static const char LOSSY_TEXT[] = "nem vesztes\xE9gmentes";
static const char LOSSLESS_UTF8[] = "vesztes\xC3\xA9gmentes";
static const char LOSSY_UTF8[] = "nem vesztes\xC3\xA9gmentes";

static char block[BLOCK];     // the input's bytes read last
static char kept[BLOCK + 64]; // what of them goes into the output

// copy_text: copies the input from its start into out as the readers see its lines: the CR of
// each CR LF dropped, every other byte as it is, a block at a time
static void copy_text(std::ostream &out)
{
    // A CR at a block's end waits for the next block's first byte, or for the end of the file.
    bool cr_held = false;
    for (size_t n; (n = input_bytes(block, sizeof block)) > 0;) {
        char *w = kept;
        if (cr_held && block[0] != '\n')
            *w++ = '\r';
        cr_held = block[n - 1] == '\r';
        n -= cr_held ? 1 : 0;
        // Most files hold no CR: their blocks go as they are.
        if (w == kept && std::memchr(block, '\r', n) == nullptr) {
            out.write(block, static_cast<std::streamsize>(n));
            continue;
        }
        w += copy_without_crlf(block, n, w);
        out.write(kept, w - kept);
    }
    if (cr_held)
        out.put('\r');
}

// copy_bytes: copies the input from its start into out as it is
static void copy_bytes(std::ostream &out)
{
    for (size_t n; (n = input_bytes(block, sizeof block)) > 0;)
        out.write(block, static_cast<std::streamsize>(n));
}

// write_report: writes the input file's copy, an empty line and the verdict into the output
// file, which is replaced only once it is whole; false, with the output file left as it was,
// when it is the input file or can't be written, or a read or a write fails
bool write_report(int verdict)
{
    // Opening the output empties it: were it the input file, the input would be lost.
    std::error_code ec;
    if (std::filesystem::equivalent(inp_name, out_name, ec)) {
        finish_input();
        hiba(out_name, 0, "ugyanaz a fájl, mint az input");
        return false;
    }
    // Text, so that Windows ends its lines in CR LF; UTF-16 has its line ends in it already.
    // Kept past the call: with a page, the new file waits to be renamed with the page's.
    static Whole whole;
    if (!open_whole(out_name, input_utf16 ? std::ios::binary | std::ios::out : std::ios::out,
                    whole)) {
        finish_input();
        hiba(out_name, 0, whole.why);
        return false;
    }
    std::ostream &out = whole.out;
    // The copy reads the lines after the dependencies for the first time, and has them looked
    // over on the way.
    rewind_input(false);
    // The copy of a file ends with a line break, which is followed by one empty line: a file that
    // ends with a line break of its own gets two empty lines before the verdict, another one.
    // A UTF-16 file gets them in its UTF-16, as CR LF where its last line end is.
    if (input_utf16) {
        copy_bytes(out);
        std::string eol = input_crlf() ? "\r\n" : "\n";
        out << utf16_bytes(eol + eol + (verdict ? LOSSLESS_UTF8 : LOSSY_UTF8));
    } else {
        copy_text(out);
        out << "\n\n"
            << (utf8_input() ? verdict ? LOSSLESS_UTF8 : LOSSY_UTF8
                : verdict    ? LOSSLESS_TEXT
                             : LOSSY_TEXT);
    }
    finish_input();
    // A read that fails leaves the old output as it was.
    if (input_failed()) {
        drop_whole(whole);
        hiba(inp_name, 0, "olvasási hiba");
        return false;
    }
    return close_whole(out_name, whole);
}
