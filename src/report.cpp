// report.cpp: the output file, a copy of the input file followed by the verdict in words.
#include "tableau.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define SHUFFLES 1 // the processor may shuffle bytes, eight or sixteen at once
#endif

// The verdict in the input file's encoding: the é is the byte 0xE9 of the single-byte code page,
// or the two bytes of UTF-8.
static const char LOSSLESS_TEXT[] = "vesztes\xE9gmentes";
static const char LOSSY_TEXT[] = "nem vesztes\xE9gmentes";
static const char LOSSLESS_UTF8[] = "vesztes\xC3\xA9gmentes";
static const char LOSSY_UTF8[] = "nem vesztes\xC3\xA9gmentes";

// The output is written as the input is read: once the dependencies are read and every name is
// known, the run goes on to its verdict, and the rest of the input is copied as it is read, so
// that a long file is read once and never held. Before then nothing is written: a refused run
// leaves the output file alone.
static std::ofstream out;    // the output file, while the input is copied into it
static bool copying = false; // the input goes into out as it is read
static bool broken = false;  // a read of the input failed on the way
static bool cr_held = false; // the last byte copied was a CR, which a line feed would drop

void drop_copy()
{
    out.close();
    out.clear();
    copying = broken = cr_held = false;
}

#ifdef SHUFFLES
// has_shuffle: true where the processor has SSSE3's shuffle of bytes, as all but the first
// x86-64 processors do
static bool has_shuffle()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3");
}
bool packing = has_shuffle();

// For each set of bytes to drop among eight (bit i for byte i), the places of those kept, in
// order, and how many they are.
struct Packs {
    uint64_t order[256];
    unsigned char kept[256];
};

// packs: the table of Packs, for every set of bytes to drop
static constexpr Packs packs()
{
    Packs t{};
    for (unsigned m = 0; m < 256; m++) {
        int n = 0;
        for (int i = 0; i < 8; i++)
            if (!(m >> i & 1))
                t.order[m] |= uint64_t(i) << 8 * n++;
        t.kept[m] = static_cast<unsigned char>(n);
    }
    return t;
}
static constexpr Packs PACKS = packs();

// pack_group: puts the 64 bytes at p into w but those of drop (bit i for byte i), eight at a
// time by one shuffle and one store, whatever drop; returns the end of what it put
__attribute__((target("ssse3"))) static char *pack_group(const char *p, char *w, uint64_t drop)
{
    for (int k = 0; k < 64; k += 8, drop >>= 8) {
        unsigned m = drop & 0xFF;
        __m128i x = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(p + k));
        __m128i order = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(&PACKS.order[m]));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(w), _mm_shuffle_epi8(x, order));
        w += PACKS.kept[m];
    }
    return w;
}
#else
bool packing = false;
#endif

// copy_group: puts the 64 bytes at p, whose CRs are crs (bit i for byte i), into w as copy_bytes
// does, the sixteen bytes after them readable, their line feeds found 32 bytes at a time where
// wide is set; returns the end of what it put
template <bool wide> static inline char *copy_group(const char *p, char *w, uint64_t crs)
{
    // The runs between the CR LF go sixteen bytes a store, each run's last store overwritten by
    // the next run from its end on, so that a CR LF costs a store or two however close they
    // stand; 64 bytes of empty CR LF lines alone go as their line feeds.
    uint64_t lfs = bits_of<wide>(p, '\n');
    uint64_t drop = crs & (lfs >> 1 | uint64_t(p[64] == '\n') << 63);
    if ((crs | lfs) == ~uint64_t(0) && crs == drop) {
        std::memset(w, '\n', 64);
        return w + 64 - ones(drop);
    }
#ifdef SHUFFLES
    // Four CR LF or more go by the shuffle, fewer by their runs.
    uint64_t past_three = drop & (drop - 1);
    past_three &= past_three - 1;
    past_three &= past_three - 1;
    if (packing && past_three != 0)
        return pack_group(p, w, drop);
#endif
    int from = 0;
    for (;; drop &= drop - 1) {
        int cr = drop != 0 ? __builtin_ctzll(drop) : 64; // the run's end
        for (int k = from; k < cr; k += 16)
            std::memcpy(w + (k - from), p + k, 16);
        w += cr - from;
        from = cr + 1;
        if (drop == 0)
            return w;
    }
}

// copy_close: puts the bytes from p on into w as copy_bytes does, 64 at a time, as long as they
// hold a CR and 80 stand before stop, their masks found 32 bytes at a time where wide is set;
// returns the end of what it put, p moved past what it read
template <bool wide> static inline char *copy_close(const char *&p, const char *stop, char *w)
{
    for (uint64_t crs; stop - p >= 80 && (crs = bits_of<wide>(p, '\r')) != 0; p += 64)
        w = copy_group<wide>(p, w, crs);
    return w;
}

#ifdef WIDE
// wide_copy_close: copy_close, 32 bytes at a time
__attribute__((target("avx2"), flatten)) static char *wide_copy_close(const char *&p,
                                                                      const char *stop, char *w)
{
    return copy_close<true>(p, stop, w);
}
#endif

// copy_bytes: copies the next n bytes of the input at p into out as the readers see its lines:
// the CR of each CR LF dropped, every other byte as it is. A CR at the end waits for the next
// byte, of the next bytes or of none.
void copy_bytes(const char *p, size_t n)
{
    // A block at a time, gathered in kept and written with one call, so that a file of CR LF
    // lines costs no call a line. The CRs are found with memchr and the runs between them copied
    // whole; where they stand close together, 64 bytes go at once by their masks.
    static char kept[BLOCK + 64];
    for (const char *end = p + n; p < end;) {
        const char *stop = p + std::min<size_t>(static_cast<size_t>(end - p), BLOCK);
        char *w = kept;
        if (cr_held && *p != '\n')
            *w++ = '\r';
        cr_held = false;
        while (p < stop) {
            auto q = static_cast<const char *>(std::memchr(p, '\r', static_cast<size_t>(stop - p)));
            if (q == nullptr)
                q = stop;
            if (q - p < 64 && stop - p >= 80) {
                // While CRs stand close, 64 bytes at a time, as long as the next 64 hold one:
                // the CR that memchr would find there, at a call and a copy a CR.
#ifdef WIDE
                w = widening ? wide_copy_close(p, stop, w) : copy_close<false>(p, stop, w);
#else
                w = copy_close<false>(p, stop, w);
#endif
                continue;
            }
            if (q == stop && w == kept) {
                out.write(p, stop - p); // most files hold no CR: their blocks go as they are
                p = stop;
                break;
            }
            std::memcpy(w, p, static_cast<size_t>(q - p));
            w += q - p;
            p = q;
            if (p == stop)
                break;
            if (++p == stop)
                cr_held = true;
            else if (*p != '\n')
                *w++ = '\r';
        }
        out.write(kept, w - kept);
    }
}

void copy_broken()
{
    broken = true;
}

// copy_from: copies the input from its start into out, at most most bytes; from the mapped input
// a window at a time, and where it isn't mapped through in in blocks, so that a file of any size
// costs the memory of one
static void copy_from(std::ifstream &in, uintmax_t most)
{
    uintmax_t size = std::min(input_size(), most), from = 0;
    Mapped m;
    for (; map_window_at(from, size, m); from += m.size, unmap_input(m))
        copy_bytes(m.bytes, m.size);
    in.seekg(static_cast<std::streamoff>(from));
    most -= from;
    static char block[BLOCK];
    for (; most > 0 &&
           (in.read(block, static_cast<std::streamsize>(std::min<uintmax_t>(most, sizeof block))),
            in.gcount() > 0);
         most -= static_cast<uintmax_t>(in.gcount()))
        copy_bytes(block, static_cast<size_t>(in.gcount()));
    broken = broken || in.bad();
}

// open_output: opens out on the output file and in on the input; false, with the output file
// left alone, when it is the input file or either can't be opened, with the message out where
// loud is set
static bool open_output(std::ifstream &in, bool loud)
{
    // Opening the output empties it: were it the input file, the input would be lost.
    std::error_code ec;
    if (std::filesystem::equivalent(inp_name, out_name, ec)) {
        if (loud)
            hiba(out_name, 0, "ugyanaz a fájl, mint az input");
        return false;
    }
    if (loud ? !open_input(in) : (in.open(inp_name, std::ios::binary), !in.is_open()))
        return false;
    // Text, so that Windows ends its lines in CR LF; UTF-16 has its line ends in it already.
    drop_copy();
    out.open(out_name, input_utf16 ? std::ios::binary | std::ios::out : std::ios::out);
    if (!out.is_open()) {
        if (loud)
            hiba(out_name, 0, "nem nyitható meg írásra");
        return false;
    }
    return true;
}

bool start_copy()
{
    // UTF-16 is copied from its own bytes, not from the text that the readers see.
    if (input_utf16)
        return false;
    // inp stands at the end of the sections, or at the end of the file.
    uintmax_t sections = inp.eof() ? UINTMAX_MAX : static_cast<uintmax_t>(inp.tellg());
    std::ifstream in;
    if (!open_output(in, false))
        return false;
    copy_from(in, sections);
    copying = true;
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
// file, the copy made as the input was read or now; false, with the output file left alone, when
// it is the input file or either can't be opened, and false when a read or a write fails
bool write_report(int verdict)
{
    if (!copying) {
        std::ifstream in;
        if (!open_output(in, true))
            return false;
        if (!input_utf16)
            copy_from(in, UINTMAX_MAX);
    }
    copying = false;
    if (broken) {
        hiba(inp_name, 0, "olvasási hiba");
        return false;
    }
    // The copy of a file ends with a line break, which is followed by one empty line: a file that
    // ends with a line break of its own gets two empty lines before the verdict, another one.
    if (cr_held)
        out.put('\r');
    if (input_utf16)
        out << utf16_report(verdict);
    else
        out << "\n\n"
            << (utf8_input() ? verdict ? LOSSLESS_UTF8 : LOSSY_UTF8
                : verdict    ? LOSSLESS_TEXT
                             : LOSSY_TEXT);
    out.close();
    if (out.fail()) {
        hiba(out_name, 0, "írási hiba");
        return false;
    }
    return true;
}
