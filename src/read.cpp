// read.cpp: reading the input file, both of its sections: the component lines become the
// tableau's header row and its rows, the dependency lines become column lists, echoed as column
// numbers; the slips a line may hold are warned of, and an unknown name gets a hint.
#include "tableau.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

static bool unseparated = false; // the file ended in the components, without an empty line

// read_line: reads the next line of in, without its line feed or a CR before it, into line;
// line is empty at the end of the file; false on a read error
bool read_line(std::istream &in, std::string &line)
{
    if (!std::getline(in, line))
        line.clear();
    // Files written on Windows end their lines in CR LF: the CR is dropped, on both systems, as
    // the file is read in binary. Any other CR is part of the line.
    if (!in.eof() && !line.empty() && line.back() == '\r')
        line.pop_back();
    return !in.bad();
}

// next_line: reads the next line of inp into str and hands it to the encoding's check, as a
// whole line, whose end ends any character; false on a read error. (A run that gets its verdict
// has no dependency line that ends within a character: its last name is an attribute, whose end
// the check has already seen in a component line.)
static bool next_line()
{
    if (!read_line(inp, str))
        return false;
    note_utf8(str.data(), str.size(), true);
    return true;
}

// code_points: UTF-8 text as code points, a byte that begins no character as itself; capitals
// of the Latin letters (Á, Ő and the rest) as small ones where fold is set
static std::u32string code_points(const std::string &text, bool fold)
{
    std::u32string points;
    for (size_t i = 0; i < text.size();) {
        unsigned char ch = static_cast<unsigned char>(text[i]);
        size_t n = ch >= 0xF0 ? 4 : ch >= 0xE0 ? 3 : ch >= 0xC0 ? 2 : 1;
        char32_t cp = n == 1 ? ch : ch & (0x7F >> n);
        for (size_t k = 1; k < n; k++)
            cp = i + k < text.size() ? cp << 6 | (text[i + k] & 0x3F) : cp;
        i += n;
        if (fold && ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)))
            cp += 0x20;
        else if (fold && cp >= 0x100 && cp <= 0x17F && cp % 2 == 0)
            cp += 1; // Latin Extended-A pairs a capital with the small letter after it
        points += cp;
    }
    return points;
}

// apart: the characters to insert, delete or replace to make a into b (Levenshtein)
static size_t apart(const std::u32string &a, const std::u32string &b)
{
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); j++)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); i++) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); j++) {
            size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// closeness: how close the file name b is to the name a that could not be opened, 0 the closest:
// 0 a difference of letter case only, 1 an extension added (or doubled), 2 or 3 one or two
// characters apart; -1 when it is not close
static int closeness(const std::string &a, const std::string &b)
{
    if (a == b)
        return -1;
    if (code_points(a, true) == code_points(b, true))
        return 0;
    if (b.size() > a.size() + 1 && b.compare(0, a.size(), a) == 0 && b[a.size()] == '.' &&
        b.find('.', a.size() + 1) == std::string::npos)
        return 1;
    size_t d = apart(code_points(a, false), code_points(b, false));
    return d <= 2 ? static_cast<int>(d) + 1 : -1;
}

// near_names: the hint of up to three files beside name whose names are close to it, closest
// first, as " (talán: "példa.txt"?)"; empty when there is none
static std::string near_names(const std::filesystem::path &name)
{
    std::filesystem::path folder = name.parent_path();
    std::string typed = path_text(name.filename());
    // The names are shown after the folder as it was typed, with its own separator.
    std::string prefix = path_text(name);
    prefix.resize(prefix.size() - typed.size());
    std::vector<std::pair<int, std::string>> near;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::string file = path_text(it->path().filename());
        int close = closeness(typed, file);
        if (close >= 0 && it->is_regular_file(ec))
            near.push_back({close, prefix + file});
    }
    std::sort(near.begin(), near.end());
    std::string hint;
    for (size_t i = 0; i < near.size() && i < 3; i++)
        hint += (i == 0 ? " (talán: \"" : ", \"") + near[i].second + "\"";
    return hint.empty() ? hint : hint + "?)";
}

// open_input: opens in on the file named inp_name for reading; refuses what is no regular file
bool open_input(std::ifstream &in)
{
    std::error_code ec;
    std::filesystem::file_status st = std::filesystem::status(inp_name, ec);
    // A directory or a pipe can't be read twice, once for the tableau and once for the copy.
    if (std::filesystem::exists(st) && !std::filesystem::is_regular_file(st)) {
        hiba(inp_name, 0, "nem közönséges fájl");
        return false;
    }
    // Binary, so that no byte (a Ctrl-Z, 0x1A) ends or changes a line on Windows and not here.
    // A UTF-16 input was read from its decoded text: the stream reads its file again.
    static_cast<std::ios &>(in).rdbuf(in.rdbuf());
    in.open(inp_name, std::ios::binary);
    if (!in.is_open()) {
        hiba(inp_name, 0, "nem nyitható meg olvasásra" + near_names(inp_name));
        return false;
    }
    return true;
}

void close_input()
{
    inp.close();
    drop_kept();
}

// blank: true for a blank or a tab
static bool blank(char ch)
{
    return ch == ' ' || ch == '\t';
}

// trimmed: name without the blanks and tabs around it
std::string_view trimmed(std::string_view name)
{
    while (!name.empty() && blank(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && blank(name.back()))
        name.remove_suffix(1);
    return name;
}

// control: true for a control character, which no name is meant to hold
bool control(unsigned char ch)
{
    return ch < 0x20 || ch == 0x7F;
}

// What the bytes of a name hold
struct Holds {
    bool control; // a control character
    bool high;    // a byte above 0x7F
    bool hyphen;  // a "-"
};

// hold_bytes: adds what the sixteen bytes x hold to the masks of holds_of and look_over
static inline void hold_bytes(Bytes x, Hits &controls, Hits &hyphens, Bytes &all)
{
    controls |= (x < 0x20) | (x == 0x7F);
    hyphens |= x == '-';
    all |= x;
}

// hold_also: adds what more holds to holds
static void hold_also(Holds &holds, Holds more)
{
    holds = {holds.control || more.control, holds.high || more.high, holds.hyphen || more.hyphen};
}

// held: the holds of the masks that hold_bytes filled
static Holds held(Hits controls, Hits hyphens, Bytes all)
{
    return {hit_bits(controls) != 0, hit_bits(reinterpret_cast<Hits>(all) < 0) != 0,
            hit_bits(hyphens) != 0};
}

// holds_of: what the bytes of name hold, looked at sixteen at once: names and lines can be
// megabytes long
static Holds holds_of(std::string_view name)
{
    Hits controls = {}, hyphens = {};
    Bytes all = {};
    size_t i = 0;
    for (; i + 16 <= name.size(); i += 16)
        hold_bytes(sixteen(name.data() + i), controls, hyphens, all);
    Holds holds = held(controls, hyphens, all);
    for (unsigned char ch : name.substr(i)) {
        holds.control = holds.control || control(ch);
        holds.high = holds.high || ch >= 0x80;
        holds.hyphen = holds.hyphen || ch == '-';
    }
    return holds;
}

// plain_name: true when name holds nothing that looks like a slip, as most names do. A comma can
// stand in a name only first (the character after two commas); the characters inside are looked
// at only when inside is set, for a line that may hold a control character.
bool plain_name(std::string_view name, bool inside)
{
    if (name.empty() || blank(name.front()) || blank(name.back()) || name.front() == ',')
        return false;
    return !inside || !holds_of(name).control;
}

// name_slip: what looks like a slip in a name as read, for a warning; empty when nothing does
std::string name_slip(std::string_view name)
{
    if (plain_name(name))
        return "";
    if (name.empty())
        return "üres név: két vessző egymás után, vagy vessző a sor elején vagy végén";
    std::string quoted = "a \"" + shown(std::string(name)) + "\" név";
    if (trimmed(name).empty())
        return quoted + " csak szóközből vagy tabulátorból áll";
    if (blank(name.front()) || blank(name.back()))
        return quoted + " elején vagy végén szóköz vagy tabulátor áll (talán \"" +
               shown(std::string(trimmed(name))) + "\"?)";
    if (holds_of(name).control)
        return quoted + "ben vezérlőkarakter áll";
    return quoted + "ben vessző áll: két vessző egymás után?";
}

// The header's names hashed, so that a component's names are told from those of the header
// without comparing them byte by byte: names can be megabytes long, and alike but for a byte
// anywhere. The hash is seeded anew for every run, so that no choice of names makes many of
// them meet.
static uint64_t header_hash[COLS]; // the hash of each column's name
static uint64_t hash_seed;

// A name is hashed and looked over 64 bytes at a time, in eight lanes that don't wait for each
// other; a long name of a component line as it is followed to its end, in one pass with the
// search for that end, and the rest of it, or all of a shorter name, once it is read.
const int LANES = 8;
const uint64_t MIX = 0x9E3779B97F4A7C15u;
struct Look {
    uint64_t lane[LANES]; // the hash of the bytes looked at, lane by lane
    size_t done;          // the bytes looked at, a multiple of 64
    Holds holds;          // what they hold
};

// look_start: a look at no bytes yet
static Look look_start()
{
    Look look = {};
    for (int j = 0; j < LANES; j++)
        look.lane[j] = hash_seed + static_cast<uint64_t>(j);
    return look;
}

// look_over: hashes and looks over the whole 64s from p on, before end, into look, up to the 64
// that hold a comma, a line feed or a CR where ends is set (the name may end in them, or drop
// its last CR); returns where it stopped
static const char *look_over(Look &look, const char *p, const char *end, bool ends)
{
    Hits controls = {}, hyphens = {};
    Bytes all = {};
    uint64_t lane[LANES];
    std::memcpy(lane, look.lane, sizeof lane);
    for (; end - p >= 64; p += 64) {
        Bytes x[4];
        Hits stop = {};
#pragma GCC unroll 4
        for (int k = 0; k < 4; k++) {
            x[k] = sixteen(p + 16 * k);
            stop |= (x[k] == ',') | (x[k] == '\n') | (x[k] == '\r');
        }
        if (ends && hit_bits(stop) != 0)
            break;
#pragma GCC unroll 4
        for (int k = 0; k < 4; k++)
            hold_bytes(x[k], controls, hyphens, all);
#pragma GCC unroll 8
        for (int j = 0; j < LANES; j++) {
            uint64_t word;
            std::memcpy(&word, p + 8 * j, sizeof word);
            lane[j] = (lane[j] ^ word) * MIX;
            lane[j] ^= lane[j] >> 31;
        }
        look.done += 64;
    }
    // (Were the lanes not kept from call to call, a name would hash as its length and last
    // bytes alone: still the same for equal names, so that no output would change, and names
    // alike in those would only cost a comparison of their bytes.)
    std::memcpy(look.lane, lane, sizeof lane);
    hold_also(look.holds, held(controls, hyphens, all));
    return p;
}

// look_end: the hash of name, whose first look.done bytes look has looked at; what it holds
// into look.holds
static uint64_t look_end(Look &look, std::string_view name)
{
    look_over(look, name.data() + look.done, name.data() + name.size(), false);
    hold_also(look.holds, holds_of(name.substr(look.done)));
    uint64_t h = look.lane[0] ^ name.size();
    for (int j = 1; j < LANES; j++)
        h = (h ^ look.lane[j]) * MIX;
    for (size_t i = look.done; i < name.size(); i++)
        h = (h ^ static_cast<unsigned char>(name[i])) * MIX;
    return h ^ h >> 29;
}

// name_hash: the hash of name
static uint64_t name_hash(std::string_view name)
{
    Look look = look_start();
    return look_end(look, name);
}

// header_column: the lowest column whose name is name, of that hash, or -1: what keres finds
static int header_column(const std::string &name, uint64_t hash)
{
    for (int c = 1; c < oszlm; c++)
        if (header_hash[c] == hash && tabla[0][c] == name)
            return c;
    return -1;
}

// What a component line's name is found to hold as it is taken from the line, while its bytes
// are at hand: a name can be a megabyte, and the line fifty of them.
struct Taken {
    uint64_t hash; // its hash, by name_hash
    bool plain;    // nothing in it looks like a slip
    bool hyphen;   // it holds a "-"
    bool arrow;    // it holds "->"
};

// The component lines are read name by name from blocks of the file, each name straight into
// its own string: a line of long names is never held whole beside them. The blocks are read
// where the input is mapped whole, or else into a buffer. A name that runs past the block is
// first followed to its end, through the mapped input (or where nothing is mapped through the
// next blocks), and then copied (or read again) into a string of its size, so that a name of
// megabytes is neither copied as it grows nor given more room than it fills.
static const char *ahead;       // the input's bytes from ahead_at on
static std::streamoff ahead_at; // where ahead starts in the input
static size_t ahead_n;          // the bytes in ahead
static size_t ahead_i;          // the next byte of ahead to read
static int stopped;             // what ended the name taken last
const int READ_ERROR = -2;      // what take_name returns when the input can't be read

// fill_ahead: the input's next block into ahead; false at the end of the input
static bool fill_ahead()
{
    static char block[BLOCK];
    ahead_at += static_cast<std::streamoff>(ahead_n);
    ahead_i = 0;
    if (!kept_bytes(static_cast<uintmax_t>(ahead_at), BLOCK, ahead, ahead_n)) {
        inp.read(block, BLOCK);
        ahead = block;
        ahead_n = static_cast<size_t>(inp.gcount());
    }
    return ahead_n > 0;
}

// first_of: the first byte from p on, before end, that is a or b, or end; 64 bytes at a time up
// to the 64 that hold it, then byte by byte
static const char *first_of(const char *p, const char *end, char a, char b)
{
    const unsigned char ua = static_cast<unsigned char>(a), ub = static_cast<unsigned char>(b);
    for (; end - p >= 64; p += 64) {
        Hits hit = {};
        for (int k = 0; k < 4; k++) {
            Bytes x = sixteen(p + 16 * k);
            hit |= (x == ua) | (x == ub);
        }
        if (hit_bits(hit) != 0)
            break;
    }
    while (p < end && *p != a && *p != b)
        p++;
    return p;
}

// name_end: the first comma or line feed in ahead from i on, or ahead's end
static const char *name_end(size_t i)
{
    return first_of(ahead + i, ahead + ahead_n, ',', '\n');
}

const int UNMAPPED = -3; // what mapped_name returns where the input can't be mapped

// mapped_name: the name that begins at from, followed to its end through the mapped input and
// copied from there into name, looked over into look on the way; returns the byte that ends it,
// ',' or '\n', EOF at the file's end, or UNMAPPED
static int mapped_name(uintmax_t from, std::string &name, Look &look)
{
    uintmax_t size = input_utf16 ? 0 : input_size();
    if (from >= size)
        return UNMAPPED;
    Mapped m;
    uintmax_t n = 0, at = from; // the name's bytes so far, and where the window at hand starts
    int stop = EOF;
    for (;;) {
        if (!map_window_at(at, size, m))
            return UNMAPPED;
        // The look goes on from its next byte, while the windows give it the name's bytes in
        // whole 64s; what it has looked at holds no end.
        const char *end = m.bytes + m.size, *p = m.bytes;
        uintmax_t next = from + look.done;
        if (next >= at && next - at <= m.size)
            p = look_over(look, m.bytes + (next - at), end, true);
        end = first_of(p, end, ',', '\n');
        n += static_cast<uintmax_t>(end - m.bytes);
        stop = end < m.bytes + m.size ? *end : EOF;
        // At the file's end the name is whole. (Were it followed on, a window of no bytes would
        // not be mapped, and the name would be read instead, as where nothing is mapped.)
        if (stop != EOF || at + m.size == size)
            break;
        at += m.size;
        unmap_input(m);
    }
    // Copied from the window that holds it whole, or from a view of its own.
    if (at != from && (unmap_input(m), !map_input(from, static_cast<size_t>(n), m)))
        return UNMAPPED;
    name.reserve(static_cast<size_t>(n));
    fresh_pages(&name[0], static_cast<size_t>(n));
    name.assign(m.bytes, static_cast<size_t>(n));
    unmap_input(m);
    return stop;
}

// long_name: the name that begins at ahead_i and runs past the block, followed to its end and
// read into name, its first bytes looked over into look; returns the byte that ends it, ',' or
// '\n', or EOF at the file's end
static int long_name(std::string &name, Look &look)
{
    std::streamoff start = ahead_at + static_cast<std::streamoff>(ahead_i);
    int stop = mapped_name(static_cast<uintmax_t>(start), name, look);
    if (stop == UNMAPPED) {
        // Where the input isn't mapped, the name is followed through the next blocks, then read.
        size_t size = ahead_n - ahead_i;
        stop = EOF;
        while (stop == EOF && fill_ahead()) {
            const char *end = name_end(0);
            size += static_cast<size_t>(end - ahead);
            stop = end < ahead + ahead_n ? *end : EOF;
        }
        if (inp.bad())
            return READ_ERROR;
        inp.clear();
        inp.seekg(start);
        name.resize(size);
        if (!inp.read(&name[0], static_cast<std::streamsize>(size)))
            return READ_ERROR;
    }
    inp.clear();
    ahead_at = start + static_cast<std::streamoff>(name.size());
    inp.seekg(ahead_at);
    ahead_n = 0;
    fill_ahead();
    ahead_i = stop == EOF ? 0 : 1;
    return stop;
}

// take_name: the next name of a component line into name, and what of it is looked over on the
// way into look; returns the byte that ends it, ',' or '\n', EOF at the file's end, or READ_ERROR
static int take_name(std::string &name, Look &look)
{
    name.clear();
    look = look_start();
    if (ahead_i == ahead_n && !fill_ahead())
        return stopped = inp.bad() ? READ_ERROR : EOF;
    const char *end = first_of(look_over(look, ahead + ahead_i, ahead + ahead_n, true),
                               ahead + ahead_n, ',', '\n');
    if (end == ahead + ahead_n)
        return stopped = long_name(name, look);
    name.assign(ahead + ahead_i, static_cast<size_t>(end - (ahead + ahead_i)));
    ahead_i = static_cast<size_t>(end - ahead) + 1;
    return stopped = *end;
}

// read_names: the names of the next component line into names, each looked over into taken as
// soon as it is read, while its bytes are at hand, and the line to the encoding's check; returns
// how many, 0 for an empty line, NAMES + 1 for a line of more (the rest of it left unread), -1
// when the input can't be read
static int read_names(std::string *names, Taken *taken)
{
    for (int k = 0;; k++) {
        if (k == NAMES)
            return NAMES + 1;
        Look look;
        int stop = take_name(names[k], look);
        if (stop == READ_ERROR)
            return -1;
        // The CR of a CR LF is dropped, as from every line: any other CR is part of a name.
        if (stop == '\n' && !names[k].empty() && names[k].back() == '\r')
            names[k].pop_back();
        std::string_view name = names[k];
        uint64_t hash = look_end(look, name);
        Holds holds = look.holds;
        // No character is cut before a name, so one of ASCII tells the encoding's check nothing.
        if (holds.high)
            note_utf8(name.data(), name.size(), stop != ',');
        taken[k] = {hash, plain_name(name, false) && !holds.control, holds.hyphen,
                    holds.hyphen && name.find("->") != name.npos};
        if (stop != ',')
            return k == 0 && names[0].empty() ? 0 : k + 1;
        note_utf8(",", 1, false);
    }
}

// end_section: leaves inp just behind the empty line that ends the components, or at the end of
// the file, where reading the lines one by one would have left it
static void end_section()
{
    inp.clear();
    if (stopped == EOF)
        inp.setstate(std::ios::eofbit | std::ios::failbit);
    else
        inp.seekg(ahead_at + static_cast<std::streamoff>(ahead_i));
}

// line_of: the component line of names[0 … k], as the file has it but for its line end
static std::string line_of(const std::string *names, int k)
{
    std::string line = names[0];
    for (int l = 1; l <= k; l++)
        line += "," + names[l];
    return line;
}

// warn_component: warns of the first likely slip in component line r, whose names are
// names[0 … k], taken as taken says
static void warn_component(int r, const std::string *names, const Taken *taken, int k)
{
    std::string slip;
    if (k == 0 && trimmed(names[0]).empty())
        slip = "a csak szóközt vagy tabulátort tartalmazó sor komponens lett; üres sort akart?";
    else if (std::any_of(taken, taken + k + 1, [](const Taken &t) { return t.arrow; }))
        slip = "a \"" + shown(line_of(names, k)) +
               "\" sor komponens lett, nem függőség; hiányzik előtte az üres sor?";
    for (int l = 0; slip.empty() && l <= k; l++)
        slip = taken[l].plain ? "" : name_slip(names[l]);
    // On a left side the hyphen of a new name would begin the arrow.
    for (int l = 0; slip.empty() && l <= k; l++)
        if (taken[l].hyphen && keres(tabla[0], names[l]) < 0)
            slip = "a \"" + shown(names[l]) +
                   "\" névben kötőjel áll: a függőségek bal oldalán a kötőjel a nyíl kezdete";
    if (!slip.empty())
        figyelmeztet(inp_name, r, slip);
}

// mark_component: enters the n names of component line r, taken as taken says, in the header
// row and marks them "0" in row r; false past the limit of the header row
static bool mark_component(int r, std::string *names, const Taken *taken, int n)
{
    warn_component(r, names, taken, n - 1);
    int cols = 0;
    for (int l = 0; l < n; l++) {
        int c = header_column(names[l], taken[l].hash);
        if (c < 0 && oszlm == COLS) {
            hiba(inp_name, r,
                 "legfeljebb " + std::to_string(COLS - 1) + " különböző attribútum lehet");
            return false;
        }
        if (c < 0) {
            c = oszlm++;
            tabla[0][c] = std::move(names[l]); // a name may be long: it is not copied
            header_hash[c] = taken[l].hash;
        }
        if (tabla[r][c] != "0")
            comp_cols[r][cols++] = c;
        tabla[r][c] = "0";
    }
    comp_cols[r][cols] = 0;
    return true;
}

// read_utf16: has inp read the UTF-8 that the UTF-16 input decodes to; false, with the message
// out, where it holds a unit that is no character
static bool read_utf16()
{
    static std::stringbuf text;
    std::string utf8;
    int line;
    if (!utf16_text(utf8, line)) {
        hiba(inp_name, line, "hibás UTF-16 kódolás");
        return false;
    }
    text.str(utf8);
    static_cast<std::ios &>(inp).rdbuf(&text);
    return true;
}

const uintmax_t LINE_ROOM = 64u << 20; // the most room made for a line at once

// read_decomp: opens inp and reads the component lines up to the first empty line, or the end
// of the file, into the tableau; sets sorm and oszlm; false when refused
bool read_decomp()
{
    start_warnings();
    drop_copy();
    hash_seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The lines are read through a buffer of a block rather than the library's few kilobytes: a
    // line of megabytes takes a read of the system per block.
    static char buffer[BLOCK];
    inp.rdbuf()->pubsetbuf(buffer, sizeof buffer);
    if (!open_input(inp))
        return false;
    detect_encoding();
    if (input_bom)
        inp.ignore(3);
    if (input_utf16 && !read_utf16())
        return false;
    if (!input_utf16)
        keep_input();
    // A dependency line of long names grows to megabytes: room for it at once, rather than
    // copy after copy as it grows. Only the part of the room that a line fills is ever touched;
    // where the system has no room to give, the line grows as it is read.
    std::error_code size_error;
    uintmax_t size = std::filesystem::file_size(inp_name, size_error);
    try {
        str.reserve(size_error ? 0 : static_cast<size_t>(std::min<uintmax_t>(size, LINE_ROOM)));
    } catch (const std::bad_alloc &) {
    }
    ahead_at = inp.tellg();
    ahead_n = ahead_i = 0;
    oszlm = 1; // grows with every new name, so that keres serves while the header fills
    // Every line read takes a row, the empty one that ends the section too; line r is row r.
    // The names of a line go into the strings of the line before, and into their room: lines of
    // long names take no new memory a line.
    std::string names[NAMES];
    for (int r = 1;; r++) {
        tabla[r][0] = "r";
        Taken taken[NAMES];
        int n = read_names(names, taken);
        if (n < 0) {
            hiba(inp_name, r, "olvasási hiba");
            return false;
        }
        if (n == 0) {
            end_section();
            str.clear();
            sorm = r;
            unseparated = inp.eof();
            return true;
        }
        if (r == ROWS - 1) {
            hiba(inp_name, r, "legfeljebb " + std::to_string(ROWS - 2) + " komponens lehet");
            return false;
        }
        if (n > NAMES) {
            hiba(inp_name, r, "egy sorban legfeljebb " + std::to_string(NAMES) + " név lehet");
            return false;
        }
        if (!mark_component(r, names, taken, n))
            return false;
    }
}

// The attribute columns by name, 1-based as the echo prints them: what keres finds in the header
// row, without comparing every name of the row with each of the up to 51 x 2 x 99 names of the
// dependencies. The columns sorted by their names, searched by halves: no choice of names makes
// a look-up take more than six comparisons. The order is one of the program's own, not the
// alphabet's: by length, then by the first eight bytes read as one number, then for a longer name
// by its hash, then by the rest; so that most comparisons end at a length or at one number, and
// the bytes of two long names are compared only where the names are the same. The names are looked
// up where they stand in the line.
struct Key {
    size_t size;   // the name's length
    uint64_t head; // its first eight bytes, zeros past its end
    uint64_t hash; // for a longer name its hash, else 0
};
static int by_name[COLS]; // the attribute columns, their names in that order
static Key keys[COLS];    // keys[i]: the key of by_name[i]'s name
static int named;         // how many

// key_of: the key of name, whose name_hash is hash where that is given
static Key key_of(std::string_view name, const uint64_t *hash = nullptr)
{
    Key k{name.size(), 0, 0};
    if (name.size() >= sizeof k.head) {
        std::memcpy(&k.head, name.data(), sizeof k.head);
        if (name.size() > sizeof k.head)
            k.hash = hash != nullptr ? *hash : name_hash(name);
        return k;
    }
    // Most names are short: their bytes are gathered one by one.
    for (size_t i = 0; i < name.size(); i++)
        k.head |= uint64_t(static_cast<unsigned char>(name[i])) << 8 * i;
    return k;
}

// name_order: below 0 when the name of key a, the attribute a_name, comes before name of key b,
// 0 when they are equal
static int name_order(const Key &a, const std::string &a_name, const Key &b, std::string_view name)
{
    if (a.size != b.size)
        return a.size < b.size ? -1 : 1;
    if (a.head != b.head)
        return a.head < b.head ? -1 : 1;
    if (a.hash != b.hash)
        return a.hash < b.hash ? -1 : 1;
    if (a.size <= sizeof a.head)
        return 0;
    return std::memcmp(a_name.data() + sizeof a.head, name.data() + sizeof a.head,
                       a.size - sizeof a.head);
}

// The columns of names found lately, each in a slot picked by its key: a dependency names few
// attributes, most of them again and again. A name that meets another's slot is searched for
// by halves as any other, so no choice of names makes a look-up cost more than that search.
struct Found {
    Key key;    // the name's key, size 0 for a slot not yet filled
    int column; // its column
};
static Found found[64];

// slot_of: the slot of key among those of found
static Found &slot_of(const Key &key)
{
    return found[(key.head ^ key.size) * 0x9E3779B97F4A7C15u >> 58];
}

// search: the column of the attribute name of key, searched by halves, or 0 when it is none
static int search(const Key &key, std::string_view name)
{
    int low = 0, high = named;
    while (low < high) {
        int mid = (low + high) / 2;
        int order = name_order(keys[mid], tabla[0][by_name[mid]], key, name);
        if (order == 0)
            return by_name[mid];
        if (order < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return 0;
}

// column_of: the column of the attribute name, or 0 when it is none
static int column_of(std::string_view name)
{
    Key key = key_of(name);
    Found &slot = slot_of(key);
    if (slot.key.size == key.size && slot.key.head == key.head && key.size > 0 &&
        name_order(key, tabla[0][slot.column], key, name) == 0)
        return slot.column;
    int c = search(key, name);
    if (c != 0)
        slot = {key, c};
    return c;
}

// index_columns: sorts the attribute columns by their names
static void index_columns()
{
    named = 0;
    for (int c = 1; c < oszlm; c++)
        by_name[named++] = c;
    // The header holds each name once, so no two columns compare equal. Its names were hashed
    // as they were read, and a long name is not hashed again.
    static Key of[COLS];
    for (int c = 1; c < oszlm; c++)
        of[c] = key_of(tabla[0][c], &header_hash[c]);
    std::sort(by_name, by_name + named,
              [](int a, int b) { return name_order(of[a], tabla[0][a], of[b], tabla[0][b]) < 0; });
    for (int i = 0; i < named; i++)
        keys[i] = of[by_name[i]];
    for (Found &f : found)
        f = {{0, 0, 0}, 0};
}

static std::string unknown_name; // the first name of a dependency that is no attribute
static std::string unknown_hint; // what it was probably meant to be, as " (…)", or empty
static int unknown_line = 0;     // its line in the input file, 0 while every name is known
static int warned_line = 0;      // the last dependency line warned of, 0 for none
static bool plain_line = true;   // the line holds no control character
static bool at_arrow = false;    // the name at hand ends the left side, where its "-" stands
static bool bad_arrow = false;   // the line's "-" is followed by something else than ">"
static bool hyphen_name = false; // the left side's last name and its "-" begin an attribute

// dep_line: the input file's line of dependency d, after the component lines and the empty one
static int dep_line(int d)
{
    return sorm + 1 + d;
}

// letters: the characters of a name, each as its bytes
static std::vector<std::string> letters(const std::string &name)
{
    std::vector<std::string> all;
    for (size_t i = 0; i < name.size();) {
        unsigned char ch = static_cast<unsigned char>(name[i]);
        size_t n = ch >= 0xC0 && utf8_input() ? (ch >= 0xF0 ? 4 : ch >= 0xE0 ? 3 : 2) : 1;
        all.push_back(name.substr(i, n));
        i += n;
    }
    return all;
}

// joined_letters: the hint for a name written as in textbooks, one letter an attribute, when
// name is one letter of an attribute's name; else empty
static std::string joined_letters(std::string_view name)
{
    if (letters(std::string(name)).size() != 1)
        return "";
    for (int c = 1; c < oszlm; c++) {
        std::vector<std::string> all = letters(tabla[0][c]);
        if (all.size() < 2 || all.size() > NAME_CUT || tabla[0][c].find(name) == std::string::npos)
            continue;
        std::string split;
        for (const std::string &letter : all)
            split += (split.empty() ? "" : ",") + shown(letter);
        return " (az attribútumokat vessző választja el: \"" + shown(tabla[0][c]) + "\" helyett " +
               split + "?)";
    }
    return "";
}

// hint: what the unknown name was probably meant to be, as " (…)", or empty; past_end when it
// is the character behind a comma that ends the line or an arrow cut short, whole_left when it
// is the whole left side
static std::string hint(std::string_view name, bool past_end, bool whole_left)
{
    if (at_arrow && hyphen_name)
        return " (a bal oldalon a \"-\" a nyíl kezdete: kötőjeles név?)";
    if (bad_arrow)
        return " (hiányzik a \">\" a nyílból?)";
    if (past_end)
        return " (vessző a sor végén?)";
    if (name.empty() && whole_left)
        return " (üres a bal oldal?)";
    if (name.empty())
        return " (felesleges vessző?)";
    if (name.find(',') != std::string_view::npos)
        return " (két vessző egymás után?)";
    for (int c = 1; c < oszlm; c++)
        if (trimmed(tabla[0][c]) == trimmed(name))
            return " (talán \"" + shown(tabla[0][c]) + "\"?)";
    return joined_letters(name);
}

// put_name: stores the column of name at place k of list, and 0 behind it, warning of a likely
// slip in the name; false past the limit
static bool put_name(int *list, int k, std::string_view name)
{
    if (k == SIDE - 1) {
        hiba(inp_name, dep_line(fd_count),
             "a függőség egy oldalán legfeljebb " + std::to_string(SIDE - 1) + " név lehet");
        return false;
    }
    int c = column_of(name);
    list[k] = c == 0 ? -1 : c;
    list[k + 1] = 0;
    // A comma that ends the line is followed by the name of the '\0' behind the line.
    bool past_end = name.data() == str.c_str() + str.size();
    if (list[k] < 0 && unknown_line == 0) {
        // The name behind the line is the '\0' that str holds there: it is shown as empty.
        unknown_name = past_end ? "" : std::string(name);
        unknown_hint = hint(name, past_end, at_arrow && k == 0);
        unknown_line = dep_line(fd_count);
    }
    // In a line without control characters only a name's ends can look like a slip.
    if (warned_line != dep_line(fd_count) && (past_end || !plain_name(name, !plain_line))) {
        std::string slip = name_slip(past_end ? std::string_view() : name);
        if (!slip.empty()) {
            figyelmeztet(inp_name, dep_line(fd_count), slip);
            warned_line = dep_line(fd_count);
        }
    }
    return true;
}

// check_arrow: notes whether the "-" at i of str, after the left side's last name, is a slip:
// not followed by ">", or the hyphen of a name; warns of an arrow cut short
static void check_arrow(std::string_view name, size_t i)
{
    bad_arrow = str[i + 1] != '>';
    std::string hyphened = std::string(name) + "-";
    for (int c = 1; c < oszlm && !hyphen_name; c++)
        hyphen_name = tabla[0][c].compare(0, hyphened.size(), hyphened) == 0;
    if (bad_arrow && !hyphen_name && warned_line != dep_line(fd_count)) {
        figyelmeztet(inp_name, dep_line(fd_count), "a nyíl \"-\" jele után nem \">\" áll");
        warned_line = dep_line(fd_count);
    }
}

// scan_left: reads the left side of the dependency in str into lhs_cols[fd_count]; returns
// where the right side starts, just past the arrow's two characters, or -1 when refused
static int scan_left()
{
    size_t start = 0;
    int k = 0;
    bad_arrow = hyphen_name = false;
    // The line's last character is never part of the left side: an arrow needs two.
    const char *line = str.data(), *last = line + str.size() - 1;
    for (size_t i = 0;; i++) {
        i = static_cast<size_t>(first_of(line + i, last, ',', '-') - line);
        if (i + 1 >= str.size())
            break;
        std::string_view name = std::string_view(str).substr(start, i - start);
        if (str[i] == '-')
            check_arrow(name, i);
        at_arrow = str[i] == '-';
        bool ok = put_name(lhs_cols[fd_count], k++, name);
        at_arrow = false;
        if (!ok)
            return -1;
        if (str[i] == '-')
            return static_cast<int>(i) + 2;
        start = i + 1;
    }
    // A line without a "-" at all is most often a component that an empty line cut off.
    hiba(inp_name, dep_line(fd_count),
         std::string("a függőségből hiányzik a nyíl (->)") +
             (str.find('-') == std::string::npos ? " (komponensnek látszik: üres sor áll előtte?)"
                                                 : ""));
    return -1;
}

// scan_right: reads the right side of the dependency in str, from position p, into
// rhs_cols[fd_count]; false when refused
static bool scan_right(size_t p)
{
    const char *line = str.c_str();
    size_t start = p;
    int k = 0;
    for (const void *comma; p < str.size() && (comma = std::memchr(line + p, ',', str.size() - p));
         p++) {
        p = static_cast<size_t>(static_cast<const char *>(comma) - line);
        if (!put_name(rhs_cols[fd_count], k++, std::string_view(line + start, p - start)))
            return false;
        // After a comma the next character is taken as it is, a comma too; past a comma that
        // ends the line it is the '\0' that str holds behind its last character.
        start = ++p;
    }
    p = std::max(p, str.size());
    return put_name(rhs_cols[fd_count], k, std::string_view(line + start, p - start));
}

// echo_list: writes the entries of list up to its closing 0 at p, each followed by "; ";
// returns the end of what it wrote
static char *echo_list(char *p, const int *list)
{
    // The texts of the entries -1 … 50, at their entry + 1, each four bytes with its "; ".
    static const std::string texts = [] {
        std::string t;
        for (int n = -1; n < COLS; n++)
            t += (std::to_string(n) + "; " + "  ").substr(0, 4);
        return t;
    }();
    for (int k = 0; list[k] != 0; k++) {
        // Four bytes go, and p moves past the three of a one-digit entry.
        std::memcpy(p, texts.data() + 4 * (list[k] + 1), 4);
        p += list[k] >= 0 && list[k] < 10 ? 3 : 4;
    }
    return p;
}

// echo_dep: prints dependency d as its column numbers, on a line of its own; the console is
// flushed before a message and at the end of the echo
static void echo_dep(int d)
{
    char line[2 * SIDE * 5 + 8];
    char *p = echo_list(line, lhs_cols[d]);
    p = std::copy_n(" => ", 4, p);
    p = echo_list(p, rhs_cols[d]);
    *p++ = '\n';
    std::cout.write(line, p - line);
}

// warn_not_read: warns of line, which holds an arrow after the dependency section
static void warn_not_read(int line)
{
    figyelmeztet(inp_name, line,
                 "a sor függőségnek látszik, de csak másolat lesz: az előtte álló üres sor lezárta "
                 "a függőségeket");
}

// Tail: where the scan of the lines after the dependency section stands between two blocks
struct Tail {
    bool fresh = true; // the line at hand holds no arrow yet
    bool dash = false; // the byte before was a "-"
};

// byte_sum: the sum of the sixteen bytes of x
static int byte_sum(Bytes x)
{
    // The bytes added in pairs, into sixteen bits each, then the four pairs by one multiplication.
    uint64_t half[2];
    std::memcpy(half, &x, 16);
    const uint64_t low = 0x00FF00FF00FF00FFu;
    uint64_t pairs =
        (half[0] & low) + (half[0] >> 8 & low) + (half[1] & low) + (half[1] >> 8 & low);
    return static_cast<int>(pairs * 0x0001000100010001u >> 48);
}

// arrow_lines_of: arrow_lines, the masks of 64 bytes taken 32 at a time where wide is set
template <bool wide>
static inline int arrow_lines_of(const char *p, const char *end, Tail &at, int *line, bool &ascii)
{
    // Most runs of 64 bytes hold no ">", and so end no arrow: their line feeds are only added up
    // by their places in the sixteen, in feeds_at, which is summed before the next ">" and after
    // every 63 such runs (a place holds at most 4 a run).
    int n = 0, quiet = 0;
    Bytes feeds_at = {}, all = {};
    auto sum_feeds = [&]() {
        if (line != nullptr)
            *line += byte_sum(feeds_at);
        feeds_at = Bytes{};
        quiet = 0;
    };
    for (; end - p >= 64; p += 64) {
        Bytes x[4] = {sixteen(p), sixteen(p + 16), sixteen(p + 32), sixteen(p + 48)};
        all |= x[0] | x[1] | x[2] | x[3];
        if (hit_bits((x[0] == '>') | (x[1] == '>') | (x[2] == '>') | (x[3] == '>')) == 0) {
            Hits lf = (x[0] == '\n') + (x[1] == '\n') + (x[2] == '\n') + (x[3] == '\n');
            feeds_at -= reinterpret_cast<Bytes>(lf); // each hit is -1
            at.fresh = at.fresh || hit_bits(lf != 0) != 0;
            at.dash = p[63] == '-';
            if (++quiet == 63)
                sum_feeds();
            continue;
        }
        sum_feeds();
        // the "-", the line feeds and the ">"
        uint64_t dashes = bits_of<wide>(p, '-'), feeds = bits_of<wide>(p, '\n'),
                 ends = bits_of<wide>(p, '>');
        uint64_t arrows = ends & (dashes << 1 | (at.dash ? 1 : 0)); // at their ">"
        uint64_t events = arrows | feeds;
        // The events whose last event before them is a line feed (or, for the first, the line
        // at hand holding no arrow yet): adding a bit just past each feed to the places without
        // an event carries it through them to the next event.
        uint64_t counted = arrows & (~events + (feeds << 1 | (at.fresh ? 1 : 0)));
        n += ones(counted);
        // Each counted arrow's line: the line feeds before it in the 64 bytes.
        for (uint64_t rest = counted; line != nullptr && rest != 0; rest &= rest - 1)
            warn_not_read(*line + ones(feeds & ((rest & (0 - rest)) - 1)));
        if (line != nullptr)
            *line += ones(feeds);
        if (events != 0)
            at.fresh = (feeds >> (63 - __builtin_clzll(events)) & 1) != 0;
        at.dash = (dashes >> 63) != 0;
    }
    sum_feeds();
    ascii = hit_bits(reinterpret_cast<Hits>(all) < 0) == 0;
    for (; p < end; p++) {
        if (*p == '>' && at.dash && at.fresh) {
            n++;
            at.fresh = false;
            if (line != nullptr)
                warn_not_read(*line);
        }
        at.fresh = at.fresh || *p == '\n';
        if (line != nullptr && *p == '\n')
            ++*line;
        at.dash = *p == '-';
        ascii = ascii && static_cast<unsigned char>(*p) < 0x80;
    }
    return n;
}

#ifdef WIDE
// wide_arrow_lines: arrow_lines_of, 32 bytes at a time
__attribute__((target("avx2"), flatten)) static int
wide_arrow_lines(const char *p, const char *end, Tail &at, int *line, bool &ascii)
{
    return arrow_lines_of<true>(p, end, at, line, ascii);
}
#endif

// arrow_lines: the lines from p up to end that hold an arrow, the one at hand counted only when
// it holds none yet, as at counts them; 64 bytes at a time. Where line is given, each is warned
// of at its number, and *line goes on by the line feeds. ascii is set when every byte is below
// 0x80.
static int arrow_lines(const char *p, const char *end, Tail &at, int *line, bool &ascii)
{
#ifdef WIDE
    if (widening)
        return wide_arrow_lines(p, end, at, line, ascii);
#endif
    return arrow_lines_of<false>(p, end, at, line, ascii);
}

// tail_bytes: the next n bytes at p of the lines after the dependency section, line the line
// they go on: warned of (or counted) where a line holds an arrow, handed to the encoding's check
// and, where copy is set, to the output
static void tail_bytes(const char *p, size_t n, Tail &at, int &line, bool copy)
{
    if (copy)
        copy_bytes(p, n);
    bool ascii;
    if (warnings_full())
        count_warnings(arrow_lines(p, p + n, at, nullptr, ascii));
    else
        arrow_lines(p, p + n, at, &line, ascii);
    // Bytes of ASCII, as most are, tell the encoding's check nothing it must look at.
    if (ascii)
        note_ascii();
    else
        note_utf8(p, n, false);
}

// read_tail: reads the lines after the dependency section, from line on: warns of every one that
// holds an arrow, which is copied into the output but never read, and hands them to the
// encoding's check and, where copy is set, to the output as they are read
static void read_tail(int line, bool copy)
{
    // A window of the mapped input at a time, or where it isn't mapped a block read, so that a
    // long tail costs the memory of one; and 64 bytes at a time, so that no byte of it (a line of
    // "-", of ">") costs a call. An arrow that a window or a block cuts is seen by the "-" that
    // ends it. Once no more warning is shown, the lines that hold an arrow are only counted.
    drop_kept();
    Tail at;
    uintmax_t size = 0, from = 0; // the file's bytes, and where the tail stands in them
    if (!input_utf16 && !inp.fail()) {
        std::streamoff here = inp.tellg();
        size = here < 0 ? 0 : input_size();
        from = static_cast<uintmax_t>(std::max<std::streamoff>(here, 0));
    }
    Mapped m;
    for (; map_window_at(from, size, m); from += m.size, unmap_input(m))
        for (size_t i = 0; i < m.size; i += BLOCK) // a block at a time, while it is in the cache
            tail_bytes(m.bytes + i, std::min(m.size - i, BLOCK), at, line, copy);
    // The rest is read from where the mapped windows end, or at the end as reading leaves it.
    if (size > 0 && from >= size)
        inp.setstate(std::ios::eofbit | std::ios::failbit);
    else if (size > 0)
        inp.seekg(static_cast<std::streamoff>(from));
    static char block[BLOCK];
    while (inp.read(block, sizeof block), inp.gcount() > 0)
        tail_bytes(block, static_cast<size_t>(inp.gcount()), at, line, copy);
    end_utf8();
    if (copy && inp.bad())
        copy_broken();
}

// read_deps: reads the dependency lines that follow the decomposition on inp, up to an empty
// line or the end of the file, into the column lists, echoing each; false when refused
bool read_deps()
{
    fd_count = 0;
    unknown_line = 0;
    warned_line = 0;
    index_columns();
    if (sorm == 1)
        figyelmeztet(inp_name, 1, "a fájlban nincs komponens");
    while (!inp.eof()) {
        if (!next_line()) {
            hiba(inp_name, dep_line(fd_count), "olvasási hiba");
            return false;
        }
        if (str.empty())
            break;
        plain_line = !holds_of(str).control;
        if (fd_count == FDS) {
            hiba(inp_name, dep_line(fd_count),
                 "legfeljebb " + std::to_string(FDS) + " függőség lehet");
            return false;
        }
        int p = scan_left();
        if (p < 0 || !scan_right(p))
            return false;
        echo_dep(fd_count);
        fd_count++;
    }
    if (fd_count == 0 && sorm > 1)
        figyelmeztet(inp_name, unseparated ? sorm - 1 : sorm, "a komponensek után nincs függőség");
    return true;
}

// read_rest: reads the rest of the input after the dependency section, warned of where it looks
// read; a run that goes on to its verdict, every name known, writes the output as it reads
void read_rest()
{
    read_tail(dep_line(fd_count) + 1, unknown_line == 0 && start_copy());
    end_warnings();
}

// names_known: true when every name of the dependencies is an attribute; else reports the first
// that is not, with its hint
bool names_known()
{
    if (unknown_line == 0)
        return true;
    hiba(inp_name, unknown_line,
         "ismeretlen attribútum: \"" + shown(unknown_name) + "\"" + unknown_hint);
    return false;
}
