// mapped.cpp: the input file mapped into memory, whole while its sections are read and copied
// and a window at a time after them, so that its long stretches (a name of megabytes, the lines
// after the dependencies, the copy) are looked at and written where they stand in the system's
// cache of the file, rather than read into a buffer first.
// Where the system maps nothing (an empty file, no room), the callers read the file instead.
#include "tableau.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

bool mapping = true;
size_t map_window = WINDOW;
bool keeping = true;

// granularity: where a view of the file may begin, a multiple of it
static uintmax_t granularity()
{
#ifdef _WIN32
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwAllocationGranularity;
#else
    return static_cast<uintmax_t>(sysconf(_SC_PAGESIZE));
#endif
}

static bool map_view(uintmax_t from, size_t size, Mapped &m);

// input_size: the input file's bytes, 0 where they can't be known
uintmax_t input_size()
{
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(inp_name, ec);
    return ec ? 0 : size;
}

// map_window_at: maps the window of the input from from, up to end at most; false where none
// is mapped, the end reached too
bool map_window_at(uintmax_t from, uintmax_t end, Mapped &m)
{
    return from < end &&
           map_input(from, static_cast<size_t>(std::min<uintmax_t>(map_window, end - from)), m);
}

// The sections are mapped once, the whole input at a time, from the start of their reading to
// the end of their copy: their blocks are read where they stand, and the pages of a long name,
// looked at as it is read, are written into the output without a second fault each. The lines
// after them are mapped a window at a time, so that they never stay in memory.
static Mapped kept; // the whole input, or nothing

// map_input: maps the input's bytes from … from + size into m, from the input kept whole where
// it is; false where none are mapped
bool map_input(uintmax_t from, size_t size, Mapped &m)
{
    m = Mapped{};
    if (!mapping || size == 0)
        return false;
    if (from + size <= kept.size) {
        m.bytes = kept.bytes + from;
        m.size = size;
        return true; // no view of its own to give back
    }
    return map_view(from, size, m);
}

void keep_input()
{
    drop_kept();
    uintmax_t size = input_size();
    if (mapping && keeping && size > 0 && size <= SIZE_MAX)
        map_view(0, static_cast<size_t>(size), kept);
}

// kept_bytes: the bytes of the input kept whole from from on, at most most of them, into p and
// n, none at its end; false where the input isn't kept whole
bool kept_bytes(uintmax_t from, size_t most, const char *&p, size_t &n)
{
    if (kept.view == nullptr || from > kept.size)
        return false;
    p = kept.bytes + from;
    n = static_cast<size_t>(std::min<uintmax_t>(most, kept.size - from));
    return true;
}

void drop_kept()
{
    unmap_input(kept);
}

// map_view: maps the input's bytes from … from + size into m, in a view of their own; false
// where none are mapped
static bool map_view(uintmax_t from, size_t size, Mapped &m)
{
    uintmax_t start = from - from % granularity();
    size_t length = size + static_cast<size_t>(from - start);
#ifdef _WIN32
    HANDLE file = CreateFileW(inp_name.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    HANDLE map = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    CloseHandle(file);
    if (map == nullptr)
        return false;
    void *view = MapViewOfFile(map, FILE_MAP_READ, static_cast<DWORD>(start >> 32),
                               static_cast<DWORD>(start), length);
    CloseHandle(map); // the view keeps the mapping
    if (view == nullptr)
        return false;
#else
    int fd = open(inp_name.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    void *view = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, static_cast<off_t>(start));
    close(fd); // the mapping keeps the file
    if (view == MAP_FAILED)
        return false;
#endif
    m.view = view;
    m.length = length;
    m.bytes = static_cast<const char *>(view) + (from - start);
    m.size = size;
    return true;
}

// unmap_input: gives the stretch of m back
void unmap_input(Mapped &m)
{
    if (m.view == nullptr)
        return;
#ifdef _WIN32
    UnmapViewOfFile(m.view);
#else
    munmap(m.view, m.length);
#endif
    m = Mapped{};
}

// fresh_pages: has the system give the new memory at p … p + n at once
void fresh_pages(char *p, size_t n)
{
    // On Linux a name of megabytes is new memory: its pages had from the system in one call
    // rather than at a fault each, which costs about as much as copying them from the file.
#ifdef MADV_POPULATE_WRITE
    uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    uintptr_t first = (reinterpret_cast<uintptr_t>(p) + page - 1) / page * page;
    uintptr_t end = (reinterpret_cast<uintptr_t>(p) + n) / page * page;
    if (end > first)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)n;
#endif
}
