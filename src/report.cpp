// report.cpp: the output file, a copy of the input file followed by the verdict in words.
#include "tableau.h"

#include <cstring>
#include <filesystem>

// The verdict in the input file's encoding: the é is the byte 0xE9 of the single-byte code page,
// or the two bytes of UTF-8.
static const char LOSSLESS_TEXT[] = "vesztes\xE9gmentes";
static const char LOSSY_TEXT[] = "nem vesztes\xE9gmentes";
static const char LOSSLESS_UTF8[] = "vesztes\xC3\xA9gmentes";
static const char LOSSY_UTF8[] = "nem vesztes\xC3\xA9gmentes";

// copy_input: copies the input file, open in in, into out as the readers see its lines: the CR
// of each CR LF dropped, every other byte as it is; false when a read fails
static bool copy_input(std::ifstream &in, std::ostream &out)
{
    // In blocks, so that a file of any size costs the memory of one block. A CR that ends a block
    // waits for the next one's first byte.
    static char block[1 << 16];
    bool cr = false;
    while (in.read(block, sizeof block), in.gcount() > 0) {
        const char *p = block, *end = block + in.gcount();
        if (cr && *p != '\n')
            out.put('\r');
        cr = false;
        for (const char *q; p < end && (q = static_cast<const char *>(
                                            std::memchr(p, '\r', static_cast<size_t>(end - p))));) {
            out.write(p, q - p);
            p = q + 1;
            if (p == end)
                cr = true;
            else if (*p != '\n')
                out.put('\r');
        }
        out.write(p, end - p);
    }
    if (cr)
        out.put('\r');
    if (in.bad()) {
        hiba(inp_name, 0, "olvasási hiba");
        return false;
    }
    return true;
}

// utf16_report: the UTF-16 input's bytes as they are, then its line end twice and the verdict,
// in its UTF-16, as a UTF-8 input gets them; the line end is CR LF where its last one is
static std::string utf16_report(int verdict)
{
    std::string bytes = file_bytes();
    std::string lf = utf16_bytes("\n"), cr = utf16_bytes("\r");
    bool crlf = false;
    for (size_t i = bytes.size() - bytes.size() % 2; i >= 4; i -= 2) {
        if (bytes.compare(i - 2, 2, lf) == 0) {
            crlf = bytes.compare(i - 4, 2, cr) == 0;
            break;
        }
    }
    std::string eol = crlf ? "\r\n" : "\n";
    return bytes + utf16_bytes(eol + eol + (verdict ? LOSSLESS_UTF8 : LOSSY_UTF8));
}

// write_report: writes the input file's copy, an empty line and the verdict into the output
// file; false, with the output file left alone, when it is the input file or either can't be
// opened, and false when a read or a write fails
bool write_report(int verdict)
{
    // Opening the output empties it: were it the input file, the input would be lost.
    std::error_code ec;
    if (std::filesystem::equivalent(inp_name, out_name, ec)) {
        hiba(out_name, 0, "ugyanaz a fájl, mint az input");
        return false;
    }
    std::ifstream in;
    if (!open_input(in))
        return false;
    // Text, so that Windows ends its lines in CR LF; UTF-16 has its line ends in it already.
    std::ofstream out(out_name, input_utf16 ? std::ios::binary | std::ios::out : std::ios::out);
    if (!out.is_open()) {
        hiba(out_name, 0, "nem nyitható meg írásra");
        return false;
    }
    // The copy of a file ends with a line break, which is followed by one empty line: a file that
    // ends with a line break of its own gets two empty lines before the verdict, another one.
    if (input_utf16)
        out << utf16_report(verdict);
    else if (!copy_input(in, out))
        return false;
    else
        out << "\n\n"
            << (input_utf8 ? verdict ? LOSSLESS_UTF8 : LOSSY_UTF8
                : verdict  ? LOSSLESS_TEXT
                           : LOSSY_TEXT);
    out.close();
    if (out.fail()) {
        hiba(out_name, 0, "írási hiba");
        return false;
    }
    return true;
}
