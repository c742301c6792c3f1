// text.cpp: text out and typed in: the messages, names from the input shown as UTF-8, file names
// as the user gave them, and the console. The only place that knows about code pages and the
// Windows console.
#include "tableau.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

static int warnings = 0;     // the warnings of this run so far
static int all_warnings = 0; // and all of them, shown or not, kept after the count is said
static std::string refusal;  // the last refusal, with its line

// say: flushes the console, then writes msg about file (at line, when above 0) on stderr
static void say(const std::filesystem::path &file, int line, const std::string &msg)
{
    // (What standard output holds before a message ends in a flush of its own today: each line
    // of the echo, the prompts before a read, the trace's pieces. This one keeps the order
    // whatever comes before it, so that without it no run of the tests, here or under Wine,
    // shows another order.)
    std::cout.flush();
    std::string where;
    if (!file.empty())
        where = shown_path(file) + (line > 0 ? ":" + std::to_string(line) : "") + ": ";
    put_text(std::cerr, "lossless: " + where + msg + "\n");
    std::cerr.flush();
}

// hiba: reports msg about file (at line, when above 0) on stderr, after the count of the
// warnings left out, if any
void hiba(const std::filesystem::path &file, int line, const std::string &msg)
{
    refusal = msg + (line > 0 ? " (" + std::to_string(line) + ". sor)" : "");
    end_warnings();
    say(file, line, msg);
}

// figyelmeztet: reports a likely slip at line of file, in the form of the messages; the run goes
// on. Past the first few of a run only the count is kept, so that a file of slips (or of binary
// bytes) can't bury the console.
void figyelmeztet(const std::filesystem::path &file, int line, std::string_view msg)
{
    all_warnings++;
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
    all_warnings += n;
}

// start_warnings: a new run, with no warning given yet and nothing refused
void start_warnings()
{
    warnings = all_warnings = 0;
    refusal.clear();
}

int warnings_given()
{
    return all_warnings;
}

std::string last_refusal()
{
    return refusal;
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

// append_utf8: appends code point cp to text in UTF-8
static void append_utf8(std::string &text, uint32_t cp)
{
    char bytes[4];
    text.append(bytes, static_cast<size_t>(put_utf8(bytes, cp) - bytes));
}

/* The article before a word, as it is read aloud: "az" before a vowel, else "a". A word is read
   by its first letter; a symbol (one letter, alone or followed by digits: r2, b10, A) and an
   abbreviation (capitals only: FK) by the name of their first letter, which starts with a vowel
   for f, l, m, n, r, s, x and y too (ef, el, …, iksz, ipszilon); a number by its leading number
   (öt…, egy, ezer, egymillió, egymilliárd). Letters are those of ASCII and the accented ones of
   Hungarian; a blank, punctuation or another character first takes "a". A name is read as it is
   shown, up to the first character written out (\x0D, \u00A0), which is not read aloud; a set
   takes the article of its first name. */
static const char *const VOWELS_LOWER[] = {"á", "é", "í", "ó", "ö", "ő", "ú", "ü", "ű"};
static const char *const VOWELS_UPPER[] = {"Á", "É", "Í", "Ó", "Ö", "Ő", "Ú", "Ü", "Ű"};

// accented: 1 when text starts with a lower-case accented vowel of Hungarian, 2 for a capital,
// else 0
static int accented(std::string_view text)
{
    for (int k = 0; k < 9; k++) {
        if (text.substr(0, 2) == VOWELS_LOWER[k])
            return 1;
        if (text.substr(0, 2) == VOWELS_UPPER[k])
            return 2;
    }
    return 0;
}

std::string article(std::string_view word)
{
    std::string_view text = word.substr(0, std::max<size_t>(1, word.find('\\')));
    auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
    if (text.empty())
        return "a";
    if (digit(text[0])) {
        size_t n = 0;
        while (n < text.size() && digit(text[n]))
            n++;
        bool one = text[0] == '1' && (n == 1 || n == 4 || n == 7 || n == 10);
        return text[0] == '5' || one ? "az" : "a";
    }
    char first = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    bool ascii = first >= 'a' && first <= 'z';
    if (!ascii)
        return accented(text) != 0 ? "az" : "a";
    // A symbol or an abbreviation: no lower-case letter after the first, digits only after
    // one letter.
    std::string_view rest = text.substr(1);
    bool symbol = std::all_of(rest.begin(), rest.end(), digit);
    bool capitals = text[0] != first;
    for (size_t i = 0; capitals && i < text.size(); i++)
        capitals = !(text[i] >= 'a' && text[i] <= 'z') && accented(text.substr(i)) != 1;
    if ((symbol || capitals) && std::string_view("flmnrsxy").find(first) != std::string_view::npos)
        return "az";
    return std::string_view("aeiou").find(first) != std::string_view::npos ? "az" : "a";
}

std::string shown(std::string_view name)
{
    return decoded(name, NAME_CUT);
}

const Invisible INVISIBLES[3] = {
    {"\xC2\xA0", "U+00A0", "nem törő szóköz"},
    {"\xE2\x80\x8B", "U+200B", "nulla szélességű szóköz"},
    {"\xEF\xBB\xBF", "U+FEFF", "bájtsorrend-jel"},
};

const Invisible *invisible_char(std::string_view text)
{
    for (const Invisible &v : INVISIBLES)
        if (text.compare(0, std::strlen(v.utf8), v.utf8) == 0)
            return &v;
    return nullptr;
}

// shown_code: how an invisible character is written out in a name: \u and its code point
static std::string shown_code(const Invisible &v)
{
    return std::string("\\u") + (v.code + 2);
}

// written_out: name as UTF-8, control characters written out as \t, \0, \xNN, and so a byte
// that is no character of its encoding, UTF-8 where utf8 says so when asked (only for a byte
// above 0x7F), else the single-byte code page; after most characters a … instead of the rest
static std::string written_out(std::string_view name, size_t most, bool (*utf8)(),
                               bool *cut = nullptr)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string text;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(name.data());
    const unsigned char *end = p + name.size();
    for (size_t count = 0; p < end; count++) {
        if (count == most) {
            text += "…";
            if (cut != nullptr)
                *cut = true;
            break;
        }
        unsigned char ch = *p;
        size_t n = ch >= 0x80 && utf8() ? utf8_length(p, end) : 1;
        if (ch == '\t') {
            text += "\\t";
        } else if (ch == 0) {
            text += "\\0";
        } else if (ch >= 0x20 && ch < 0x7F) {
            text += static_cast<char>(ch);
        } else if (const Invisible *v =
                       n > 1
                           ? invisible_char(std::string_view(reinterpret_cast<const char *>(p), n))
                           : nullptr) {
            // A character that shows nothing is shown by its code point.
            text += shown_code(*v);
        } else if (n > 1) {
            text.append(
                name, static_cast<size_t>(p - reinterpret_cast<const unsigned char *>(name.data())),
                n);
        } else if (ch == 0xA0 && !utf8()) {
            text += shown_code(INVISIBLES[0]); // the no-break space of the single-byte code page
        } else if (ch >= 0x80 && !utf8() && CP1250[ch - 0x80] != 0) {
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

// decoded: a name or a line from the file as UTF-8, control characters written out as \t, \0,
// \xNN; after most characters, where more follow, a … instead of them
std::string decoded(std::string_view name, size_t most)
{
    return written_out(name, most, utf8_input);
}

std::string named(std::string_view name)
{
    // A message stays short however long the name: what it leaves out is counted.
    bool cut = false;
    std::string text = written_out(name, NAME_CUT, utf8_input, &cut);
    return cut ? text + " (" + std::to_string(name.size()) + " bájt)" : text;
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

std::string shown_text(std::string_view text)
{
    // A name is shown whole; one that is no UTF-8 (on Linux a name is bytes) byte by byte.
    return written_out(text, std::string::npos, [] { return true; });
}

std::string shown_path(const std::filesystem::path &file)
{
    return shown_text(path_text(file));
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

std::string open_failure()
{
#ifdef _WIN32
    DWORD why = GetLastError();
    if (why == ERROR_SHARING_VIOLATION || why == ERROR_LOCK_VIOLATION)
        return ": a fájlt egy másik program használja";
    if (why == ERROR_ACCESS_DENIED)
        return ": nincs jogosultság";
#endif
    return errno == EACCES || errno == EPERM ? ": nincs jogosultság" : "";
}

bool console_written()
{
    // A full disk, a closed standard output, a pipe closed with SIGPIPE ignored: said once, at
    // the end, as GNU programs do.
    std::cout.flush();
    if (!std::cout.fail())
        return true;
    hiba("", 0, "írási hiba a szabványos kimeneten");
    return false;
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

bool read_answer(std::filesystem::path &name, bool one_line, std::filesystem::path *line)
{
    if (line != nullptr)
        line->clear();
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
    // Where more words follow on the line, the answer and all of them, to its last one.
    size_t last = pending.size();
    while (last > end && white(pending[last - 1]))
        last--;
    if (line != nullptr && last > end)
        *line = pending.substr(at, last - at);
    at = end;
    return true;
}

void drop_line()
{
    at = pending.size();
}
