// files.cpp: the files that the program writes, the output file and the page, each replaced whole
// or not at all: written into a new file beside it, closed and the close checked, and only then
// renamed over it, so that a failed write, a full disk, an interrupt, a kill or a crash leave the
// old file as it was, and two runs at once one of their two whole files.
#include "tableau.h"

#include <csignal>
#include <cstring>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

// The new file while it is written, removed where the run ends before it is renamed: its name as
// the system takes it, in a buffer of its own that the handler of a signal can read.
#ifdef _WIN32
static wchar_t pending[32768];
#else
static char pending[4096];
#endif

// forget_pending: no new file waits any more
static void forget_pending()
{
    pending[0] = 0;
}

void drop_pending()
{
    if (pending[0] == 0)
        return;
#ifdef _WIN32
    DeleteFileW(pending);
#else
    unlink(pending);
#endif
    forget_pending();
}

#ifdef _WIN32
// on_close: a Ctrl-C, or the console window closed: the new file goes, and the run ends as it
// would have
static BOOL WINAPI on_close(DWORD)
{
    drop_pending();
    return FALSE;
}
#else
// on_signal: a signal that ends the run: the new file goes first
static void on_signal(int sig)
{
    if (pending[0] != 0)
        unlink(pending);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
#endif

#ifndef _WIN32
static const int WATCHED[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};

// hold_signals: the watched signals wait while held is true, so that none comes between a new
// file made and its name noted, or between its rename and its name forgotten: an interrupt in
// that moment would leave the file behind, or remove what another run has just named so. No test
// can aim a signal at the moment; the test of interrupts meets it by chance.
static void hold_signals(bool held)
{
    sigset_t set;
    sigemptyset(&set);
    for (int sig : WATCHED)
        sigaddset(&set, sig);
    sigprocmask(held ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}
#endif

// watch_signals: has the new file removed where the run is interrupted, killed politely or
// passes the limit of a file's size; a signal that was ignored stays ignored
static void watch_signals()
{
    static bool watching = false;
    if (watching)
        return;
    watching = true;
#ifdef _WIN32
    SetConsoleCtrlHandler(on_close, TRUE);
#else
    for (int sig : WATCHED)
        if (std::signal(sig, on_signal) == SIG_IGN)
            std::signal(sig, SIG_IGN);
#endif
}

// new_beside: makes a new empty file in the folder of target, named for it and the program, with
// the permission bits of target where it exists, else of a new file; its name into temp and into
// pending, false where the folder takes no new file
static bool new_beside(const fs::path &target, bool exists, fs::path &temp)
{
    fs::path folder = target.parent_path();
    fs::path name = folder / (fs::path(".").native() + target.filename().native() +
                              fs::path(".lossless-").native());
#ifdef _WIN32
    (void)exists;
    for (int k = 0; k < 1000; k++) {
        temp = name.native() + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(k);
        HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
            wcsncpy(pending, temp.c_str(), sizeof pending / sizeof pending[0] - 1);
            watch_signals();
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    return false;
#else
    std::string made = name.native() + "XXXXXX";
    watch_signals();
    hold_signals(true);
    int fd = mkstemp(made.data());
    if (fd >= 0)
        std::strncpy(pending, made.c_str(), sizeof pending - 1);
    hold_signals(false);
    if (fd < 0)
        return false;
    // The bits of the file it replaces, or those a new file gets: mkstemp gives only the owner's.
    struct stat st;
    mode_t mask = umask(0);
    umask(mask);
    mode_t mode = exists && stat(target.c_str(), &st) == 0 ? st.st_mode & 07777 : 0666 & ~mask;
    fchmod(fd, mode);
    close(fd);
    temp = made;
    return true;
#endif
}

bool open_whole(const fs::path &name, std::ofstream &out, std::ios::openmode mode, Whole &w)
{
    std::error_code ec;
    // A link keeps pointing where it did: the file it names is replaced.
    w.target = name;
    if (fs::is_symlink(name, ec)) {
        fs::path to = fs::canonical(name, ec);
        if (!ec)
            w.target = to;
    }
    w.temp.clear();
    fs::file_status st = fs::status(w.target, ec);
    bool exists = fs::exists(st);
    // A device or a FIFO (/dev/null, NUL) is written as it is. A read-only file is refused, not
    // replaced: on Linux its new file gets its bits, and can't be opened for writing either; on
    // Windows, whose new file is writable, it is tried as it stands.
    if (exists && !fs::is_regular_file(st)) {
        out.open(name, mode);
#ifdef _WIN32
    } else if (exists && !std::ofstream(w.target, std::ios::app).is_open()) {
        // refused below
#endif
    } else if (new_beside(w.target, exists, w.temp)) {
        out.open(w.temp, mode | std::ios::trunc);
    }
    if (!out.is_open())
        drop_whole(w);
    return out.is_open();
}

bool close_whole(const fs::path &name, std::ofstream &out, Whole &w)
{
    out.close();
    bool ok = !out.fail();
#ifdef _WIN32
    ok = ok && (w.temp.empty() ||
                MoveFileExW(w.temp.c_str(), w.target.c_str(), MOVEFILE_REPLACE_EXISTING) != 0);
    if (ok)
        forget_pending();
#else
    hold_signals(true);
    ok = ok && (w.temp.empty() || rename(w.temp.c_str(), w.target.c_str()) == 0);
    if (ok)
        forget_pending();
    hold_signals(false);
#endif
    if (ok) {
        w.temp.clear();
        return true;
    }
    drop_whole(w);
    hiba(name, 0, "írási hiba");
    return false;
}

void drop_whole(Whole &w)
{
    if (!w.temp.empty())
        drop_pending();
    w.temp.clear();
}
