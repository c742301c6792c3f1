// bytes.cpp: the few loops over the input that look at more than one byte at a time, each beside
// its twin that looks at one byte at a time and that the tests hold it to: the check of the input
// for UTF-8, the lines after the dependencies that hold an arrow, and the copy that drops the CR
// of each CR LF. A file may be of any size, and these loops see every byte of it; the readers of
// the two sections see only their lines, and need none of this.
//
// The wide loops take sixteen bytes at a time with the compiler's vectors (GCC's and Clang's, which
// the MinGW build has too), and never ask which processor they run on.
#include "tableau.h"

#include <cstring>

namespace
{

typedef unsigned char Bytes __attribute__((vector_size(16))); // sixteen bytes
typedef signed char Hits __attribute__((vector_size(16)));    // what comparing Bytes gives

// load: the sixteen bytes at p
inline Bytes load(const unsigned char *p)
{
    Bytes x;
    std::memcpy(&x, p, sizeof x);
    return x;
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

// mask: a bit for each of the 64 bytes at p that is ch, bit i for byte i
inline uint64_t mask(const unsigned char *p, unsigned char ch)
{
    uint64_t m = 0;
    for (int k = 0; k < 4; k++)
        m |= bits(load(p + 16 * k) == ch) << 16 * k;
    return m;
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
    Bytes x = load(p), one = load(p - 1), two = load(p - 2), three = load(p - 3);
    Hits follows = reinterpret_cast<Hits>(x) < -64;
    Hits wanted = (one >= 0xC0) | (two >= 0xE0) | (three >= 0xF0);
    return (follows ^ wanted) | ((x & 0xFE) == 0xC0) | (x >= 0xF5) | ((one == 0xE0) & (x < 0xA0)) |
           ((one == 0xED) & (x >= 0xA0)) | ((one == 0xF0) & (x < 0x90)) |
           ((one == 0xF4) & (x >= 0x90));
}

} // namespace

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
    // a time look back at them); then sixteen at a time, where 64 bytes of ASCII are only looked
    // at for a byte above 0x7F; then from the start of the character that the last sixteen cut,
    // one by one again.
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
    for (; end - p >= 16 && !any(broken); p += 16) {
        if (end - p >= 64) {
            // Only the first sixteen of 64 bytes of ASCII can break a character begun before.
            Bytes all = load(p) | load(p + 16) | load(p + 32) | load(p + 48);
            if (!any(reinterpret_cast<Hits>(all) < 0)) {
                broken |= broken_at(p);
                p += 48;
                continue;
            }
        }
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
    // Most stretches of 64 bytes hold no ">", and so end no arrow: their line feeds are only added
    // up by their places among the sixteen, in feeds_at, which is summed before the next ">" and
    // after every 63 such stretches (a place holds at most 4 a stretch).
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text), *end = p + n;
    long count = 0;
    int quiet = 0;
    Bytes feeds_at = {};
    Hits fed = {};
    auto sum_feeds = [&]() {
        uint64_t half[2];
        std::memcpy(half, &feeds_at, sizeof half);
        const uint64_t low = 0x00FF00FF00FF00FFu;
        uint64_t pairs =
            (half[0] & low) + (half[0] >> 8 & low) + (half[1] & low) + (half[1] >> 8 & low);
        t.line += static_cast<long>(pairs * 0x0001000100010001u >> 48);
        t.fresh = t.fresh || any(fed);
        feeds_at = Bytes{};
        fed = Hits{};
        quiet = 0;
    };
    for (; end - p >= 64; p += 64) {
        Bytes x[4] = {load(p), load(p + 16), load(p + 32), load(p + 48)};
        if (!any((x[0] == '>') | (x[1] == '>') | (x[2] == '>') | (x[3] == '>'))) {
            Hits lf = (x[0] == '\n') + (x[1] == '\n') + (x[2] == '\n') + (x[3] == '\n');
            feeds_at -= reinterpret_cast<Bytes>(lf); // each hit is -1
            fed |= lf;
            t.dash = p[63] == '-';
            if (++quiet == 63)
                sum_feeds();
            continue;
        }
        sum_feeds();
        uint64_t dashes = mask(p, '-'), feeds = mask(p, '\n'), ends = mask(p, '>');
        uint64_t arrows = ends & (dashes << 1 | (t.dash ? 1 : 0)); // at their ">"
        uint64_t events = arrows | feeds;
        // The arrows whose last event before them is a line feed (or, for the first, the line at
        // hand holding no arrow yet): a bit added just past each feed is carried through the
        // places without an event to the next event.
        uint64_t counted = arrows & (~events + (feeds << 1 | (t.fresh ? 1 : 0)));
        for (uint64_t rest = counted; rest != 0; rest &= rest - 1, count++)
            if (count < most)
                found[count] = t.line + ones(feeds & ((rest & (0 - rest)) - 1));
        t.line += ones(feeds);
        if (events != 0)
            t.fresh = (feeds >> (63 - __builtin_clzll(events)) & 1) != 0;
        t.dash = (dashes >> 63) != 0;
    }
    sum_feeds();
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
    // 64 bytes at a time: where they hold no CR at once, else by the runs between the CRs that go,
    // sixteen bytes a store, each run's last store overwritten by the next run, so that CR LF
    // cost a store or two however close they stand.
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text), *end = p + n;
    char *start = w;
    // (The runs' stores read up to fifteen bytes past the 64, and the byte after them is looked
    // at: the 64 bytes go so only where 80 stand.)
    for (; end - p >= 80; p += 64) {
        uint64_t crs = mask(p, '\r');
        if (crs == 0) {
            std::memcpy(w, p, 64);
            w += 64;
            continue;
        }
        uint64_t drop = crs & (mask(p, '\n') >> 1 | uint64_t(p[64] == '\n') << 63);
        for (int from = 0;; drop &= drop - 1) {
            int cr = drop != 0 ? __builtin_ctzll(drop) : 64; // the run's end
            for (int k = from; k < cr; k += 16)
                std::memcpy(w + (k - from), p + k, 16);
            w += cr - from;
            from = cr + 1;
            if (drop == 0)
                break;
        }
    }
    w +=
        copy_without_crlf_bytes(reinterpret_cast<const char *>(p), static_cast<size_t>(end - p), w);
    return static_cast<size_t>(w - start);
}
