// text.cpp: text in and out: the messages, the input file's encoding, names from it shown as
// UTF-8, file names as the user gave them, and the console. The only place that knows about code
// pages and the Windows console.
#include "tableau.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

const int WARNINGS = 20; // the warnings shown in a run; the rest are counted only
static int warnings = 0; // the warnings of this run so far

// say: flushes the console, then writes msg about file (at line, when above 0) on stderr
static void say(const std::filesystem::path &file, int line, const std::string &msg)
{
    std::cout.flush();
    std::string where;
    if (!file.empty())
        where = path_text(file) + (line > 0 ? ":" + std::to_string(line) : "") + ": ";
    put_text(std::cerr, "lossless: " + where + msg + "\n");
    std::cerr.flush();
}

// hiba: reports msg about file (at line, when above 0) on stderr, after the count of the
// warnings left out, if any
void hiba(const std::filesystem::path &file, int line, const std::string &msg)
{
    end_warnings();
    say(file, line, msg);
}

// figyelmeztet: reports a likely slip at line of file, in the form of the messages; the run goes
// on. Past the first few of a run only the count is kept, so that a file of slips (or of binary
// bytes) can't bury the console.
void figyelmeztet(const std::filesystem::path &file, int line, std::string_view msg)
{
    if (++warnings <= WARNINGS)
        say(file, line, "figyelmeztetés: " + std::string(msg));
}

// warnings_full: true when no more warning will be shown in this run, only counted
bool warnings_full()
{
    return warnings >= WARNINGS;
}

// count_warnings: counts n warnings that would not be shown
void count_warnings(int n)
{
    warnings += n;
}

// start_warnings: a new run, with no warning given yet
void start_warnings()
{
    warnings = 0;
}

// end_warnings: at the end of reading, says how many warnings were left out, once
void end_warnings()
{
    if (warnings > WARNINGS)
        say(inp_name, 0,
            "további " + std::to_string(warnings - WARNINGS) + " figyelmeztetés elhagyva");
    warnings = std::min(warnings, WARNINGS);
}

// The single-byte code page of the input files, Windows-1250 (for Hungarian the same as
// ISO 8859-2), from 0x80 on; 0 where it has no character.
static const uint16_t CP1250[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// utf8_length: the length of the valid UTF-8 sequence at p, before end, or 0 when there is none
static size_t utf8_length(const unsigned char *p, const unsigned char *end)
{
    if (p[0] < 0x80)
        return 1;
    size_t n = p[0] >= 0xF0 ? 4 : p[0] >= 0xE0 ? 3 : p[0] >= 0xC2 ? 2 : 0;
    // The overlong two-byte leads C0 and C1 would fail the least code point below as well; a lead
    // from F5 on would pass the mask only where its bits are cut off (F8 90 80 80 is no U+10000).
    if (n == 0 || p[0] > 0xF4 || static_cast<size_t>(end - p) < n)
        return 0;
    uint32_t cp = p[0] & (0x7F >> n);
    for (size_t i = 1; i < n; i++) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = cp << 6 | (p[i] & 0x3F);
    }
    // No longer form than needed, no surrogate, nothing past U+10FFFF.
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || (cp >= 0xD800 && cp < 0xE000) || cp > 0x10FFFF)
        return 0;
    return n;
}

// append_utf8: appends code point cp to text in UTF-8
static void append_utf8(std::string &text, uint32_t cp)
{
    if (cp < 0x80) {
        text += static_cast<char>(cp);
    } else if (cp < 0x800) {
        text += static_cast<char>(0xC0 | cp >> 6);
        text += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        text += static_cast<char>(0xE0 | cp >> 12);
        text += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | cp >> 18);
        text += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// file_bytes: the bytes of the input file named inp_name
std::string file_bytes()
{
    std::ifstream in(inp_name, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

// unit: the UTF-16 code unit at byte i of bytes, in the input's byte order
static uint32_t unit(const std::string &bytes, size_t i)
{
    uint32_t a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return input_utf16 == 2 ? a << 8 | b : b << 8 | a;
}

// utf16_text: the text of the UTF-16 input file as UTF-8, without its mark; false, with line
// where it stands, at a surrogate without its pair or a unit cut short
bool utf16_text(std::string &text, int &line)
{
    std::string bytes = file_bytes();
    text.clear();
    line = 1;
    // The mark is no part of the text; an odd last byte is a unit cut short, refused as well.
    for (size_t i = 2; i < bytes.size(); i += 2) {
        if (i + 1 == bytes.size())
            return false;
        uint32_t cp = unit(bytes, i);
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size() && unit(bytes, i + 2) >= 0xDC00 &&
            unit(bytes, i + 2) < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(bytes, i + 2) - 0xDC00);
            i += 2;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            return false; // a surrogate without its pair
        }
        append_utf8(text, cp);
        line += cp == '\n';
    }
    return true;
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

// Whether the input is UTF-8 is a question about the whole file: one byte of it that is no
// UTF-8 makes it Windows-1250 text. It is settled as the file is read, in the same pass: the
// readers hand each line of the sections to note_utf8, and the lines after them go through it
// window by window, or block by block, as they are read (and copied). Only where a message shows a
// byte above 0x7F before the end is reached is the whole file looked at first, once: a name of
// ASCII alone is shown alike either way.
static bool input_utf8 = false; // the answer, once settled
static bool settled = false;    // input_utf8 holds it
static bool multibyte = false;  // the bytes looked at so far hold a character of several bytes
static unsigned char cut[4];    // the first bytes of a character that the last bytes cut
static size_t cut_size = 0;     // how many

void detect_encoding()
{
    unsigned char mark[3] = {0, 0, 0};
    std::ifstream in(inp_name, std::ios::binary);
    in.read(reinterpret_cast<char *>(mark), 3);
    size_t n = static_cast<size_t>(in.gcount());
    // Notepad's "Unicode" is UTF-16 with its mark; it is read as the UTF-8 it decodes to.
    input_utf16 = n >= 2 && mark[0] == 0xFF && mark[1] == 0xFE   ? 1
                  : n >= 2 && mark[0] == 0xFE && mark[1] == 0xFF ? 2
                                                                 : 0;
    input_bom = n >= 3 && std::memcmp(mark, "\xEF\xBB\xBF", 3) == 0;
    settled = input_utf8 = input_utf16 || input_bom;
    multibyte = false;
    cut_size = 0;
}

// lead_length: the bytes of the character that lead begins, 0 for a byte that begins none
static size_t lead_length(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
}

// settle: the answer is known: UTF-8 when utf8 is set
static void settle(bool utf8)
{
    input_utf8 = utf8;
    settled = true;
}

// The bytes of sixteen by their kinds, bit i for byte i. The leads of three bytes are those
// whose next byte may be any continuation.
struct Kinds {
    uint64_t high = 0;    // 0x80 … 0xFF
    uint64_t follows = 0; // 0x80 … 0xBF
    uint64_t twos = 0;    // 0xC2 … 0xDF, the leads of two bytes
    uint64_t threes = 0;  // 0xE1 … 0xEF but 0xED, the leads of three
};

// kinds_of: the kinds of the sixteen bytes at p
static inline Kinds kinds_of(const unsigned char *p)
{
    Kinds kinds;
    Hits x = reinterpret_cast<Hits>(sixteen(reinterpret_cast<const char *>(p)));
    kinds.high = hit_bits(x < 0);
    kinds.follows = hit_bits(x < -64);
    kinds.twos = hit_bits((x > -63) & (x < -32));
    kinds.threes = hit_bits((x > -32) & (x < -16) & (x != -19));
    return kinds;
}

// whole_bytes: how many of the sixteen bytes of these kinds are ASCII and whole characters of
// two or three bytes, all but a character that their end cuts; 0 where one of them needs a
// closer look. Every byte from 0x80 to 0xBF must follow a lead from 0xC2 to 0xDF, or be one of
// the two after a lead from 0xE1 to 0xEF but 0xED, and every such lead be followed so.
static inline size_t whole_bytes(const Kinds &kinds)
{
    uint64_t leads = kinds.twos | kinds.threes;
    uint64_t wanted = (kinds.twos << 1 | kinds.threes << 1 | kinds.threes << 2) & 0xFFFF;
    if ((kinds.follows | leads) != kinds.high || kinds.follows != wanted)
        return 0;
    int cut = leads >> 15 != 0 ? 1 : kinds.threes >> 14 != 0 ? 2 : 0;
    multibyte = multibyte || (leads & (0xFFFF >> (cut + 1))) != 0;
    return static_cast<size_t>(16 - cut);
}

#ifdef WIDE
// has_wide: true where the processor has AVX2, as most x86-64 processors since 2013 do
static bool has_wide()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
bool widening = has_wide();
#else
bool widening = false;
#endif

// any_hit: true when some byte of hit is -1 (each is 0 or -1)
static inline bool any_hit(Hits hit)
{
    return hit_bits(hit) != 0;
}

#ifdef WIDE
// Thirty-two bytes, and what comparing them gives.
typedef unsigned char Wide __attribute__((vector_size(32)));
typedef signed char WideHits __attribute__((vector_size(32)));

static inline bool any_hit(const WideHits &hit)
{
    Hits half[2];
    std::memcpy(half, &hit, 32);
    return hit_bits(half[0] | half[1]) != 0;
}
#endif

// whole_run_of: whole_run, looking at the bytes V at once (Bytes or Wide), H what comparing them
// gives
template <typename V, typename H>
static inline const unsigned char *whole_run_of(const unsigned char *p, const unsigned char *end)
{
    // Each byte is compared with the two before it, loaded from one and two places back, so that
    // no stretch waits for the one before: a byte from 0x80 to 0xBF must stand one after a lead
    // (C0 and up) or two after a lead of three (E0 and up), and every byte in such a place be
    // one. The overlong leads C0 and C1, E0 and ED, whose second bytes have narrower bounds, and
    // the leads of four bytes and past (F0 and up) send the stretch to the closer look.
    const unsigned char *from = p;
    V high = {};
    for (; end - p >= 64; p += 64) {
        H bad = {};
        V any = {};
        for (size_t k = 0; k < 64; k += sizeof(V)) {
            V x, one, two;
            std::memcpy(&x, p + k, sizeof x);
            std::memcpy(&one, p + k - 1, sizeof one);
            std::memcpy(&two, p + k - 2, sizeof two);
            H follows = reinterpret_cast<H>(x) < -64;
            H wanted = (one >= 0xC0) | (two >= 0xE0);
            bad |=
                (follows ^ wanted) | (x >= 0xF0) | (x == 0xE0) | (x == 0xED) | ((x & 0xFE) == 0xC0);
            any |= x;
        }
        if (any_hit(bad))
            break;
        high |= any;
    }
    if (p == from)
        return p;
    multibyte = multibyte || any_hit(reinterpret_cast<H>(high) < 0);
    return p[-1] >= 0xC0 ? p - 1 : p[-2] >= 0xE0 ? p - 2 : p;
}

#ifdef WIDE
// wide_run: whole_run_of, 32 bytes at a time
__attribute__((target("avx2"))) static const unsigned char *wide_run(const unsigned char *p,
                                                                     const unsigned char *end)
{
    return whole_run_of<Wide, WideHits>(p, end);
}
#endif

// whole_run: the end of the run of 64-byte stretches from p on that hold only ASCII and whole
// characters of two or three bytes, the leads E0 and ED aside: where the first stretch that holds
// another byte, or the end, begins, or the start of the character that cuts it. p begins a
// character and has two bytes of the text before it.
static const unsigned char *whole_run(const unsigned char *p, const unsigned char *end)
{
#ifdef WIDE
    if (widening)
        return wide_run(p, end);
#endif
    return whole_run_of<Bytes, Hits>(p, end);
}

void note_utf8(const char *text, size_t n, bool whole)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text), *end = p + n;
    if (settled)
        return;
    if (cut_size > 0) {
        // The character that the bytes before cut, completed from these.
        size_t want = lead_length(cut[0]), take = std::min(want - cut_size, n);
        std::memcpy(cut + cut_size, p, take);
        cut_size += take;
        p += take;
        if (cut_size < want && !whole)
            return;
        if (utf8_length(cut, cut + cut_size) != want)
            return settle(false);
        multibyte = true;
        cut_size = 0;
    }
    // Whole stretches of 64 bytes at a time where they hold ASCII and characters of two or three
    // bytes (the letters of Hungarian and of most languages, "€", "–" and the quotes), else
    // sixteen, as their kinds show. The leads E0 and ED, whose next byte has a narrower range,
    // and the characters of four bytes go one by one, and the 64 bytes from a stretch that held
    // one, before stretches are tried again. A character cut by the bytes' end waits for the
    // next bytes.
    const unsigned char *retry = reinterpret_cast<const unsigned char *>(text) + 2;
    while (p < end) {
        if (end - p >= 64 && p >= retry) {
            const unsigned char *q = whole_run(p, end);
            retry = q + 64;
            p = q;
            continue;
        }
        if (end - p >= 16) {
            if (size_t k = whole_bytes(kinds_of(p))) {
                p += k;
                continue;
            }
        }
        if (*p < 0x80) {
            p++;
            continue;
        }
        if (!whole && lead_length(*p) > static_cast<size_t>(end - p)) {
            cut_size = static_cast<size_t>(end - p); // the character may go on in the next bytes
            std::memcpy(cut, p, cut_size);
            return;
        }
        size_t k = utf8_length(p, end);
        if (k == 0)
            return settle(false);
        multibyte = multibyte || k > 1;
        p += k;
    }
}

void note_ascii()
{
    // No byte below 0x80 goes on with a character: one that the bytes before cut is broken.
    if (!settled && cut_size > 0)
        settle(false);
}

void end_utf8()
{
    if (!settled)
        settle(cut_size == 0 && multibyte);
}

bool utf8_input()
{
    if (!settled) {
        // In blocks, so that a file of any size costs the memory of one block.
        static char block[BLOCK];
        std::ifstream in(inp_name, std::ios::binary);
        multibyte = false;
        cut_size = 0;
        while (!settled && (in.read(block, sizeof block), in.gcount() > 0))
            note_utf8(block, static_cast<size_t>(in.gcount()), false);
        end_utf8();
    }
    return input_utf8;
}

std::string shown(const std::string &name)
{
    return decoded(name, NAME_CUT);
}

// decoded: a name or a line from the file as UTF-8, control characters written out as \t, \0,
// \xNN; after most characters, where more follow, a … instead of them
std::string decoded(const std::string &name, size_t most)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string text;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(name.data());
    const unsigned char *end = p + name.size();
    for (size_t count = 0; p < end; count++) {
        if (count == most) {
            text += "…";
            break;
        }
        unsigned char ch = *p;
        size_t n = ch >= 0x80 && utf8_input() ? utf8_length(p, end) : 1;
        if (ch == '\t') {
            text += "\\t";
        } else if (ch == 0) {
            text += "\\0";
        } else if (ch >= 0x20 && ch < 0x7F) {
            text += static_cast<char>(ch);
        } else if (n > 1) {
            text.append(
                name, static_cast<size_t>(p - reinterpret_cast<const unsigned char *>(name.data())),
                n);
        } else if (ch >= 0x80 && !utf8_input() && CP1250[ch - 0x80] != 0) {
            append_utf8(text, CP1250[ch - 0x80]);
        } else {
            // A control character, or a byte that is no character of the file's encoding.
            text += std::string("\\x") + hex[ch >> 4] + hex[ch & 15];
            n = 1;
        }
        p += n > 0 ? n : 1;
    }
    return text;
}

#ifdef _WIN32
// widen: text in code page cp as UTF-16
static std::wstring widen(const std::string &text, UINT cp)
{
    int n = MultiByteToWideChar(cp, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(cp, 0, text.data(), static_cast<int>(text.size()), w.data(), n);
    return w;
}

// narrow: UTF-16 text as UTF-8
static std::string narrow(const std::wstring &w)
{
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string text(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), text.data(), n, nullptr,
                        nullptr);
    return text;
}
#endif

std::string path_text(const std::filesystem::path &file)
{
#ifdef _WIN32
    return narrow(file.native());
#else
    return file.native(); // the bytes of the name, which a UTF-8 terminal shows as typed
#endif
}

void put_text(std::ostream &os, const std::string &text)
{
#ifdef _WIN32
    HANDLE console = GetStdHandle(&os == &std::cerr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode;
    if (GetConsoleMode(console, &mode)) {
        os.flush();
        std::wstring w = widen(text, CP_UTF8);
        DWORD written;
        WriteConsoleW(console, w.data(), static_cast<DWORD>(w.size()), &written, nullptr);
        return;
    }
#endif
    os << text;
}

bool on_console(bool output)
{
#ifdef _WIN32
    DWORD mode;
    return GetConsoleMode(GetStdHandle(output ? STD_OUTPUT_HANDLE : STD_INPUT_HANDLE), &mode) != 0;
#else
    return isatty(output ? STDOUT_FILENO : STDIN_FILENO) != 0;
#endif
}

std::filesystem::path argument(char *argv[], int i)
{
#ifdef _WIN32
    // The narrow arguments are in the ANSI code page, which can't hold every name.
    int n = 0;
    LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &n);
    if (wide != nullptr && i < n) {
        std::filesystem::path name(wide[i]);
        LocalFree(wide);
        return name;
    }
    LocalFree(wide);
    return std::filesystem::path(widen(argv[i], CP_ACP));
#else
    return std::filesystem::path(argv[i]);
#endif
}

// The answers at the prompts are read a line at a time: on a Windows console as UTF-16, so that
// any name can be typed; elsewhere, and from a redirected standard input on Windows, as bytes
// (there in the ANSI code page). No answer spans two lines.
#ifdef _WIN32
using Text = std::wstring;
#else
using Text = std::string;
#endif
static Text pending; // the line read last, from where
static size_t at;    // its untaken part starts

// more: reads the next line of standard input into pending; false at its end
static bool more()
{
    pending.clear();
    at = 0;
#ifdef _WIN32
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode;
    if (GetConsoleMode(in, &mode)) {
        wchar_t buf[512];
        DWORD n = 0;
        while (pending.empty() || pending.back() != L'\n') {
            if (!ReadConsoleW(in, buf, 512, &n, nullptr) || n == 0)
                return !pending.empty();
            pending.append(buf, n);
        }
        return true;
    }
#endif
    std::string line;
    if (!std::getline(std::cin, line))
        return false;
    line += '\n';
#ifdef _WIN32
    pending = widen(line, CP_ACP);
#else
    pending = line;
#endif
    return true;
}

// white: true for the white space that separates the answers
static bool white(wchar_t ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

// quote: true when ch opens a quoted answer: " on both systems, ' too elsewhere than Windows
static bool quote(wchar_t ch)
{
#ifdef _WIN32
    return ch == '"';
#else
    return ch == '"' || ch == '\'';
#endif
}

bool read_answer(std::filesystem::path &name, bool one_line)
{
    // What is left of a line after the last answer is blanks and its line break: the answer is
    // on the next line, and on a terminal a line without a word is an empty answer.
    while (at < pending.size() && white(pending[at]))
        at++;
    if (at == pending.size() && !more())
        return false;
    while (at == pending.size() || white(pending[at])) {
        if (at < pending.size()) {
            at++;
        } else if (one_line) {
            name.clear();
            return true;
        } else if (!more()) {
            return false;
        }
    }
    size_t end = at;
    if (quote(pending[at])) {
        Text::value_type close = pending[at++];
        for (end = at; end < pending.size() && pending[end] != close; end++)
            if (pending[end] == '\n' || pending[end] == '\r')
                break; // no closing quote: the name runs to the line's end
        name = pending.substr(at, end - at);
        at = end < pending.size() && pending[end] == close ? end + 1 : end;
        return true;
    }
    while (end < pending.size() && !white(pending[end]))
        end++;
    name = pending.substr(at, end - at);
    at = end;
    return true;
}
