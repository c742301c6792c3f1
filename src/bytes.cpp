// bytes.cpp: the loops that see every byte of the input, which may be of any size: the check for
// UTF-8, the lines after the dependencies that hold an arrow, the copy that drops the CR of each
// CR LF, and UTF-16's units, checked, decoded, or made a byte each for the look for arrows; and
// the look for the bytes that a name seldom holds, since a name may be megabytes long.
//
// Five of them look at many bytes at a time, with the compiler's vectors (GCC's and Clang's, which
// the MinGW build has too), without asking which processor they run on; each stands beside its
// twin of a byte at a time, which the tests and the fuzzer hold it to. Each is there for a goal
// that its twin misses, measured on files of 100 MB against cp of the same file, the twin in
// place of the wide loop and the rest as it is:
//   the UTF-8 check, tails at 2.5x cp: with its twin Devanagari 4.3x, lone CRs 4.8x, emoji 3.2x
//     (wide: 1.7x, 1.9x, 1.6x);
//   the look for arrows, tails at 2.5x: with its twin 2.8x to 3.9x on most shapes (wide: 1.1x to
//     2.3x);
//   the copy, lone CRs among LF lines at 2.5x: with its twin 2.6x to 3.0x (wide: 1.9x); a tail of
//     CR LF lines, allowed 3.5x, would be met by the twin (3.1x at most);
//   UTF-16 a byte a unit, UTF-16 tails at 2.5x: with its twin, and the plain check below, 2.55x to
//     2.6x (wide: 1.85x);
//   the look for unusual bytes, names of 1 MB at 5x: with its twin 6.9x (wide: 4.0x).
// The UTF-16 check for pairs and the decoding of UTF-16 to UTF-8 are plain loops, a pair in the
// same loop as the other units; the check or-s the answers of thirty-two units, which the
// compiler takes many at a time (fifty names of 1 MB of emoji: 8.6x cp a pair at a time; 4.4x
// so, with the line's room taken at once).
#include "tableau.h"

#include <cstring>

namespace
{

typedef unsigned char Bytes __attribute__((vector_size(16))); // sixteen bytes
typedef signed char Hits __attribute__((vector_size(16)));    // what comparing Bytes gives
typedef uint16_t Units __attribute__((vector_size(16)));      // eight units of UTF-16
typedef unsigned char Eight __attribute__((vector_size(8)));  // eight bytes

// load: the sixteen bytes at p
inline Bytes load(const unsigned char *p)
{
    Bytes x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// load_units: the eight UTF-16 units at p, big-endian where big is set
inline Units load_units(const char *p, bool big)
{
    // Read in the processor's order of bytes, which is little-endian on every system the program
    // is built for.
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the units are read little-endian");
    Units u;
    std::memcpy(&u, p, sizeof u);
    return big ? u >> 8 | u << 8 : u;
}

// any: true when some byte of hit is not 0
inline bool any(Hits hit)
{
    uint64_t half[2];
    std::memcpy(half, &hit, sizeof half);
    return (half[0] | half[1]) != 0;
}

// bits: a bit for each of the sixteen bytes of hit that is -1 (each is 0 or -1), bit i for byte i
inline uint64_t bits(Hits hit)
{
    // Each byte keeps the bit of its place among eight, and one multiplication adds the eight
    // bits of a half into its top byte.
    const Hits places = {1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128};
    uint64_t half[2];
    Hits kept = hit & places;
    std::memcpy(half, &kept, sizeof half);
    return (half[0] * 0x0101010101010101u >> 56) | (half[1] * 0x0101010101010101u >> 56) << 8;
}

// ones: the bits set in x
inline int ones(uint64_t x)
{
    // Summed in place: pairs of bits, then nibbles, then bytes by one multiplication.
    x -= x >> 1 & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + (x >> 2 & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>(x * 0x0101010101010101u >> 56);
}

// lead_length: the bytes of the character that lead begins, 0 for a byte that begins none
size_t lead_length(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
}

// finish_cut: completes the character that the bytes before cut from those at p … end; returns
// where the rest begins, or end where the character needs more bytes still
const unsigned char *finish_cut(Utf8Scan &s, const unsigned char *p, const unsigned char *end)
{
    size_t want = lead_length(s.cut[0]);
    size_t take = std::min(want - s.cut_size, static_cast<size_t>(end - p));
    std::memcpy(s.cut + s.cut_size, p, take);
    s.cut_size += take;
    p += take;
    if (s.cut_size < want)
        return end;
    s.bad = utf8_length(s.cut, s.cut + s.cut_size) != want;
    s.multibyte = true;
    s.cut_size = 0;
    return p;
}

// scan_chars: the check of the bytes from p to end a character at a time, p the start of one;
// a character that end cuts is kept for the next bytes
void scan_chars(Utf8Scan &s, const unsigned char *p, const unsigned char *end)
{
    while (p < end && !s.bad) {
        if (*p < 0x80) {
            p++;
            continue;
        }
        if (lead_length(*p) > static_cast<size_t>(end - p)) {
            s.cut_size = static_cast<size_t>(end - p); // it may go on in the next bytes
            std::memcpy(s.cut, p, s.cut_size);
            return;
        }
        size_t k = utf8_length(p, end);
        s.bad = k == 0;
        s.multibyte = true;
        p += k;
    }
}

// broken_at: the bytes of the sixteen at p that break UTF-8, by what they are and by the three
// bytes before them: a continuation byte (80 … BF) must stand where a lead before it wants one,
// and only there; C0, C1 and F5 … FF begin nothing; and after E0, ED, F0 and F4 the second byte
// has narrower bounds (no longer form than needed, no surrogate, nothing past U+10FFFF)
inline Hits broken_at(const unsigned char *p)
{
    // The bytes are compared as signed, which the processor does in one step: 80 … FF are
    // -128 … -1. A lead's top bits are compared by masking them. The bounds after E0, ED, F0 and
    // F4 are set for a continuation byte alone: a byte of ASCII there is caught as a continuation
    // missing.
    Hits x = reinterpret_cast<Hits>(load(p)), one = reinterpret_cast<Hits>(load(p - 1));
    Hits two = reinterpret_cast<Hits>(load(p - 2)), three = reinterpret_cast<Hits>(load(p - 3));
    Hits follows = x < -64;
    Hits wanted = ((one & -64) == -64) | ((two & -32) == -32) | ((three & -16) == -16);
    Hits never = ((x & -2) == -64) | ((x ^ -128) > 0x74); // C0, C1; F5 … FF
    return (follows ^ wanted) | never | ((one == -32) & (x < -96)) | ((one == -19) & (x > -97)) |
           ((one == -16) & (x < -112)) | ((one == -12) & (x > -113));
}

} // namespace

// utf8_at: code point cp in UTF-8 at w; the end of it (put_utf8, made part of the loops here)
static inline char *utf8_at(char *w, uint32_t cp)
{
    if (cp < 0x80) {
        *w++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *w++ = static_cast<char>(0xC0 | cp >> 6);
        *w++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *w++ = static_cast<char>(0xE0 | cp >> 12);
        *w++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        *w++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *w++ = static_cast<char>(0xF0 | cp >> 18);
        *w++ = static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        *w++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        *w++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return w;
}

char *put_utf8(char *w, uint32_t cp)
{
    return utf8_at(w, cp);
}

size_t utf8_length(const unsigned char *p, const unsigned char *end)
{
    if (p[0] < 0x80)
        return 1;
    size_t n = lead_length(p[0]);
    // A lead from F5 on would pass the mask only where its bits are cut off (F8 90 80 80 is no
    // U+10000).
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

void scan_utf8_bytes(Utf8Scan &s, const char *text, size_t n)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text), *end = p + n;
    if (!s.bad && s.cut_size > 0)
        p = finish_cut(s, p, end);
    if (!s.bad)
        scan_chars(s, p, end);
}

void scan_utf8(Utf8Scan &s, const char *text, size_t n)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text), *end = p + n;
    if (!s.bad && s.cut_size > 0)
        p = finish_cut(s, p, end);
    // The first characters one by one, until three bytes of these stand before p (the sixteen at
    // a time look back at them); then 64 bytes at a time, of which those of ASCII are only looked
    // at for a byte above 0x7F, and sixteen at a time; then from the start of the character that
    // the last sixteen cut, one by one again.
    const unsigned char *from = p;
    while (p < end && p - from < 3 && !s.bad) {
        size_t k = lead_length(*p);
        if (k == 0 || k > static_cast<size_t>(end - p))
            break;
        scan_chars(s, p, p + k);
        p += k;
    }
    if (s.bad || p - from < 3)
        return scan_chars(s, p, end);
    Hits broken = {}, high = {};
    for (; end - p >= 64 && !any(broken); p += 64) {
        // Only the first sixteen of 64 bytes of ASCII can break a character begun before them.
        Bytes all = load(p) | load(p + 16) | load(p + 32) | load(p + 48);
        Hits beyond = reinterpret_cast<Hits>(all) < 0;
        broken |= broken_at(p);
        if (any(beyond))
            broken |= broken_at(p + 16) | broken_at(p + 32) | broken_at(p + 48);
        high |= beyond;
    }
    for (; end - p >= 16 && !any(broken); p += 16) {
        broken |= broken_at(p);
        high |= reinterpret_cast<Hits>(load(p)) < 0;
    }
    s.bad = any(broken);
    s.multibyte = s.multibyte || any(high);
    if (s.bad)
        return;
    p = p[-1] >= 0xC0 ? p - 1 : p[-2] >= 0xE0 ? p - 2 : p[-3] >= 0xF0 ? p - 3 : p;
    scan_chars(s, p, end);
}

void end_scan(Utf8Scan &s)
{
    s.bad = s.bad || s.cut_size > 0; // a character cut by the end of the file
}

long arrow_lines_bytes(TailScan &t, const char *text, size_t n, long *found, long most)
{
    long count = 0;
    for (const char *p = text, *end = text + n; p < end; p++) {
        if (*p == '>' && t.dash && t.fresh) {
            if (count < most)
                found[count] = t.line;
            count++;
            t.fresh = false;
        }
        if (*p == '\n') {
            t.line++;
            t.fresh = true;
        }
        t.dash = *p == '-';
    }
    return count;
}

long arrow_lines(TailScan &t, const char *text, size_t n, long *found, long most)
{
    // The first byte alone, so that the byte before each of the rest is at hand: an arrow is a
    // ">" after a "-". The line feeds are added up by their places among the sixteen, in
    // feeds_at, which is summed into t.line where the line of an arrow is wanted and after every
    // 63 stretches of 64 bytes (a place holds at most 4 a stretch). Most stretches hold no arrow:
    // only their line feeds are looked at.
    long count = n > 0 ? arrow_lines_bytes(t, text, 1, found, most) : 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text) + (n > 0 ? 1 : 0);
    const unsigned char *end = reinterpret_cast<const unsigned char *>(text) + n;
    int stretches = 0;
    Bytes feeds_at = {};
    Hits fed = {}; // the line feeds since the last arrow
    auto sum_lines = [&]() {
        uint64_t half[2];
        std::memcpy(half, &feeds_at, sizeof half);
        const uint64_t low = 0x00FF00FF00FF00FFu;
        uint64_t pairs =
            (half[0] & low) + (half[0] >> 8 & low) + (half[1] & low) + (half[1] >> 8 & low);
        t.line += static_cast<long>(pairs * 0x0001000100010001u >> 48);
        feeds_at = Bytes{};
        stretches = 0;
    };
    for (; end - p >= 64; p += 64) {
        Hits arrows[4], lf[4];
#pragma GCC unroll 4
        for (int k = 0; k < 4; k++) {
            arrows[k] = (load(p + 16 * k) == '>') & (load(p + 16 * k - 1) == '-');
            lf[k] = load(p + 16 * k) == '\n';
        }
        Hits feeds_here = lf[0] + lf[1] + lf[2] + lf[3];
        if (any(arrows[0] | arrows[1] | arrows[2] | arrows[3])) {
            t.fresh = t.fresh || any(fed);
            fed = Hits{};
            uint64_t at = 0, feeds = 0; // the arrows, at their ">", and the line feeds
#pragma GCC unroll 4
            for (int k = 0; k < 4; k++) {
                at |= bits(arrows[k]) << 16 * k;
                feeds |= bits(lf[k]) << 16 * k;
            }
            uint64_t events = at | feeds;
            // The arrows whose last event before them is a line feed (or, for the first, the
            // line at hand holding no arrow yet): a bit added just past each feed is carried
            // through the places without an event to the next event.
            uint64_t counted = at & (~events + (feeds << 1 | (t.fresh ? 1 : 0)));
            // The lines of the first of them, while they are wanted; the rest only counted.
            if (counted != 0 && count < most)
                sum_lines();
            uint64_t rest = counted;
            for (; rest != 0 && count < most; rest &= rest - 1, count++)
                found[count] = t.line + ones(feeds & ((rest & (0 - rest)) - 1));
            count += ones(rest);
            t.fresh = (feeds >> (63 - __builtin_clzll(events)) & 1) != 0;
        } else {
            fed |= feeds_here;
        }
        feeds_at -= reinterpret_cast<Bytes>(feeds_here); // each hit is -1
        if (++stretches == 63)
            sum_lines();
    }
    sum_lines();
    t.fresh = t.fresh || any(fed);
    if (n > 0)
        t.dash = p[-1] == '-';
    long rest =
        arrow_lines_bytes(t, reinterpret_cast<const char *>(p), static_cast<size_t>(end - p),
                          found + std::min(count, most), std::max(most - count, 0L));
    return count + rest;
}

size_t copy_without_crlf_bytes(const char *p, size_t n, char *w)
{
    char *start = w;
    for (size_t i = 0; i < n; i++)
        if (!(p[i] == '\r' && i + 1 < n && p[i + 1] == '\n'))
            *w++ = p[i];
    return static_cast<size_t>(w - start);
}

size_t copy_without_crlf(const char *text, size_t n, char *w)
{
    // 64 bytes at a time: at once where they hold no CR LF, else eight at a time, so that CR LF
    // cost a few steps in a word however close they stand. (The byte after the 64 is looked at:
    // they go so only where 80 stand.)
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text), *end = p + n;
    char *start = w;
    for (; end - p >= 80; p += 64) {
        Hits crlf[4];
#pragma GCC unroll 4
        for (int k = 0; k < 4; k++)
            crlf[k] = (load(p + 16 * k) == '\r') & (load(p + 16 * k + 1) == '\n');
        if (!any(crlf[0] | crlf[1] | crlf[2] | crlf[3])) {
            std::memcpy(w, p, 64);
            w += 64;
            continue;
        }
        uint64_t drop = 0;
#pragma GCC unroll 4
        for (int k = 0; k < 4; k++)
            drop |= bits(crlf[k]) << 16 * k;
        int from = 0;
        for (; drop != 0; drop &= drop - 1) {
            int cr = __builtin_ctzll(drop); // the run's end
            std::memcpy(w, p + from, 16);
            if (cr - from > 16)
                for (int k = 16; k < cr - from; k += 16)
                    std::memcpy(w + k, p + from + k, 16);
            w += cr - from;
            from = cr + 1;
        }
        for (int k = 0; k < 64 - from; k += 16)
            std::memcpy(w + k, p + from + k, 16);
        w += 64 - from;
    }
    w +=
        copy_without_crlf_bytes(reinterpret_cast<const char *>(p), static_cast<size_t>(end - p), w);
    return static_cast<size_t>(w - start);
}

uint32_t unit_at(const char *p, bool big)
{
    uint32_t a = static_cast<unsigned char>(p[0]), b = static_cast<unsigned char>(p[1]);
    return big ? a << 8 | b : b << 8 | a;
}

size_t utf16_chars(const char *p, size_t n, bool big, bool last, char *&w, bool &bad)
{
    size_t i = 0;
    bool broke = false; // stopped at a half of a pair that has no other half
    if (w == nullptr) {
        // Only checked: the high byte of a unit tells a first half (D8 … DB) from a second
        // (DC … DF), and a unit is a first half exactly where the unit after it is a second.
        // Thirty-two units at once, each with the one after it, the answers or-ed, not tested
        // one by one; the stretch that holds a fault is gone through again below, as every unit
        // would be without this loop. The units are compared as they lie in memory, with the
        // high byte's mask and halves laid out so too.
        const size_t high = big ? 0 : 1;
        auto half = [&](size_t at) { return static_cast<unsigned char>(p[at + high]) & 0xFC; };
        auto as_laid = [&](unsigned char byte) {
            unsigned char two[2] = {0, 0};
            two[high] = byte;
            uint16_t u;
            std::memcpy(&u, two, 2);
            return u;
        };
        const uint16_t mask = as_laid(0xFC), first = as_laid(0xD8), second = as_laid(0xDC);
        if (n < 2 || half(0) != 0xDC) {
            for (; i + 66 <= n; i += 64) {
                uint16_t u[33];
                std::memcpy(u, p + i, sizeof u);
                uint16_t odd = 0; // of the units' width, which lets the compiler take many
                for (size_t k = 0; k < 32; k++)
                    odd |= uint16_t(((u[k] & mask) == first) ^ ((u[k + 1] & mask) == second));
                if (odd != 0)
                    break;
            }
        }
        bool due = i > 0 && half(i - 2) == 0xD8;
        for (; i + 2 <= n; i += 2) {
            if ((half(i) == 0xDC) != due) {
                broke = true;
                break;
            }
            due = half(i) == 0xD8;
        }
        if (due)
            i -= 2; // the first half without its second, or one that waits for it
    } else {
        for (; i + 2 <= n; i += 2) {
            uint32_t u = unit_at(p + i, big);
            if ((u & 0xF800) != 0xD800) {
                w = utf8_at(w, u);
                continue;
            }
            if (u >= 0xDC00) {
                broke = true;
                break;
            }
            if (i + 4 > n)
                break; // its second half may come in the next bytes
            uint32_t low = unit_at(p + i + 2, big);
            if ((low & 0xFC00) != 0xDC00) {
                broke = true;
                break;
            }
            w = utf8_at(w, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
            i += 2;
        }
    }
    bad = broke || (last && i < n);
    return i;
}

size_t last_line_feed(const char *p, size_t n)
{
    // Eight bytes at a time from the end, as one number: one of them is a line feed where that
    // byte of the number xor-ed with line feeds is zero. (Without it the loop after it finds the
    // same line feed, a byte at a time.)
    size_t i = n;
    for (; i >= 8; i -= 8) {
        uint64_t word;
        std::memcpy(&word, p + i - 8, 8);
        uint64_t x = word ^ 0x0A0A0A0A0A0A0A0Au;
        if (((x - 0x0101010101010101u) & ~x & 0x8080808080808080u) != 0)
            break;
    }
    while (i-- > 0)
        if (p[i] == '\n')
            return i;
    return n;
}

size_t ascii_units_bytes(const char *p, size_t n, bool big, char *w)
{
    for (size_t i = 0; i + 2 <= n; i += 2) {
        uint32_t u = unit_at(p + i, big);
        w[i / 2] = static_cast<char>(u < 0x80 ? u : (u & 0xFF) | 0x80);
    }
    return n / 2;
}

size_t ascii_units(const char *p, size_t n, bool big, char *w)
{
    // Eight units at a time: the low byte of each, its top bit set where the unit is above 0x7F.
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        Units u = load_units(p + i, big);
        Units low = (u & 0xFF) | (reinterpret_cast<Units>(u > 0x7F) & 0x80);
        Eight bytes = __builtin_convertvector(low, Eight);
        std::memcpy(w + i / 2, &bytes, sizeof bytes);
    }
    return i / 2 + ascii_units_bytes(p + i, n - i, big, w + i / 2);
}

// The bytes that a name seldom holds: the control characters, the brackets of schema notation, and
// the first bytes of the invisible characters (the no-break space A0 of Windows-1250, and C2, E2,
// EF of U+00A0, U+200B and U+FEFF in UTF-8).
static const char UNUSUAL[] = "()[]{}\xA0\xC2\xE2\xEF";

bool unusual_bytes(const char *p, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        unsigned char ch = static_cast<unsigned char>(p[i]);
        if (ch < 0x20 || ch == 0x7F || std::memchr(UNUSUAL, ch, sizeof UNUSUAL - 1) != nullptr)
            return true;
    }
    return false;
}

bool unusual(const char *p, size_t n)
{
    // Sixteen bytes at a time, compared as signed: the control characters below 0x20 are the
    // bytes from 0 to 31, and A0, C2, E2 and EF are -96, -62, -30 and -17.
    const unsigned char *u = reinterpret_cast<const unsigned char *>(p);
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        Hits x = reinterpret_cast<Hits>(load(u + i));
        Hits hit = ((x >= 0) & (x < 0x20)) | (x == 0x7F) | (x == '(') | (x == ')') | (x == '[') |
                   (x == ']') | (x == '{') | (x == '}') | (x == -96) | (x == -62) | (x == -30) |
                   (x == -17);
        if (any(hit))
            return true;
    }
    return unusual_bytes(p + i, n - i);
}
