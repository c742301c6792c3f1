// files.cpp: the files that the program writes, the output file and the page, each replaced whole
// or not at all: written into a new file beside it, closed and the close checked, and only then
// renamed over it, so that a failed write, a full disk, an interrupt, a kill or a crash leave the
// old file as it was, and two runs at once one of their two whole files. The output and the page
// of one run replace their old files together: both new files are whole before either is renamed.
#include "tableau.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <iostream>
#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

// The new files while they are written and until they are renamed, removed where the run ends
// before: their names as the system takes them, in buffers of their own that the handler of a
// signal can read. A run writes at most two, the output and the page.
#ifdef _WIN32
static wchar_t pending[2][32768];
#else
static char pending[2][4096];
#endif

// note_pending: the new file named temp waits to be renamed, in the first free slot
static void note_pending(const fs::path &temp)
{
    for (auto &slot : pending) {
        if (slot[0] == 0) {
#ifdef _WIN32
            wcsncpy(slot, temp.c_str(), sizeof slot / sizeof slot[0] - 1);
#else
            std::strncpy(slot, temp.c_str(), sizeof slot - 1);
#endif
            return;
        }
    }
}

// forget_pending: the new file named temp waits no more: renamed, or removed
static void forget_pending(const fs::path &temp)
{
    for (auto &slot : pending)
        if (temp.native() == slot)
            slot[0] = 0;
}

// remove_file: the file named name removed, by the system's own call, which a signal's handler
// may make
static void remove_file(const fs::path::value_type *name)
{
#ifdef _WIN32
    DeleteFileW(name);
#else
    unlink(name);
#endif
}

// remove_pending: every new file that waits is removed; calls nothing that a signal's handler
// may not call
static void remove_pending()
{
    for (auto &slot : pending) {
        if (slot[0] == 0)
            continue;
        remove_file(slot);
        slot[0] = 0;
    }
}

#ifdef _WIN32
// on_close: a Ctrl-C, or the console window closed: the new files go, and the run ends as it
// would have
static BOOL WINAPI on_close(DWORD)
{
    remove_pending();
    return FALSE;
}
#else
/* Every signal that the program can catch and whose default action ends it: a run ended by any of
   them removes its new files first, then ends as the signal would have ended it, by the action
   that was there before (the default, or a sanitizer's report). SIGKILL and SIGSTOP can't be
   caught: a killed run leaves at most its hidden new files. */
static const int ENDING[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                             SIGFPE,  SIGSEGV, SIGPIPE,   SIGALRM, SIGTERM, SIGUSR1, SIGUSR2,
                             SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGSYS,
#ifdef SIGPWR
                             SIGPWR
#endif
};
static struct sigaction before[NSIG]; // each watched signal's action before the run watched it
static sigset_t watched;              // the signals watched

// on_signal: a signal that ends the run: the new files go first
static void on_signal(int sig)
{
    remove_pending();
    sigaction(sig, &before[sig], nullptr);
    raise(sig);
}

// watch: sig removes the new files before it ends the run; a signal that was ignored stays so
static void watch(int sig)
{
    struct sigaction act = {};
    act.sa_handler = on_signal;
    sigemptyset(&act.sa_mask);
    if (sigaction(sig, nullptr, &before[sig]) != 0 || before[sig].sa_handler == SIG_IGN)
        return;
    sigaction(sig, &act, nullptr);
    sigaddset(&watched, sig);
}

// hold_signals: the watched signals wait while held is true, so that none comes between a new
// file made and its name noted, or between the renames and the names forgotten: an interrupt in
// that moment would leave a file behind, remove what another run has just named so, or leave one
// of the two files old and the other new. No test can aim a signal at the moment; the test of
// interrupts meets it by chance.
static void hold_signals(bool held)
{
    sigprocmask(held ? SIG_BLOCK : SIG_UNBLOCK, &watched, nullptr);
}
#endif

// watch_signals: has the new files removed where the run ends by a signal before they are
// renamed
static void watch_signals()
{
    static bool watching = false;
    if (watching)
        return;
    watching = true;
#ifdef _WIN32
    SetConsoleCtrlHandler(on_close, TRUE);
#else
    sigemptyset(&watched);
    for (int sig : ENDING)
        watch(sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; sig++)
        watch(sig);
#endif
}

void hold_standard_files()
{
#ifndef _WIN32
    // Closed by the caller (2>&-, a service, a job of cron), 0, 1 or 2 would be the number of the
    // first file the run opens: its warnings would go into the output file. Held on the null
    // device for reading only, a write to 1 or 2 still fails, as it would have.
    for (int fd = 0; fd < 3; fd++)
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF && open("/dev/null", O_RDONLY) != fd)
            return;
#endif
}

void out_of_memory()
{
    /* Without memory no exception can be thrown and no message built: the C++ library's own
       reserve for exceptions may be gone too, and the run would end in std::terminate. So here,
       and only here, the run ends where it stands: its new files removed, standard output as far
       as it was written, and the message written by the system's own call. */
    remove_pending();
    std::cout.flush();
#ifdef _WIN32
    static const wchar_t text[] = L"lossless: nincs elég memória\n";
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode, n;
    if (GetConsoleMode(err, &mode))
        WriteConsoleW(err, text, sizeof text / sizeof text[0] - 1, &n, nullptr);
    else
        WriteFile(err, "lossless: nincs el\xC3\xA9g mem\xC3\xB3ria\n", 30, &n, nullptr);
    ExitProcess(1);
#else
    static const char text[] = "lossless: nincs elég memória\n";
    if (write(STDERR_FILENO, text, sizeof text - 1) < 0) {
        // nothing more can be said
    }
    _exit(1);
#endif
}

#ifndef _WIN32
// descriptor_named: the descriptor that name stands for where it is one of the process's own
// (/proc/self/fd/N, /dev/fd/N and their like), else -1
static int descriptor_named(const fs::path &name)
{
    std::error_code ec;
    fs::path full = fs::absolute(name, ec).lexically_normal();
    std::string folder = full.parent_path().native(), file = full.filename().native();
    if (file.empty() || file.size() > 9 || file.find_first_not_of("0123456789") != file.npos)
        return -1;
    bool own = folder == "/dev/fd" || folder == "/proc/self/fd" ||
               folder == "/proc/thread-self/fd" ||
               folder == "/proc/" + std::to_string(getpid()) + "/fd";
    return own ? std::stoi(file) : -1;
}

// may_follow: the kernel's rule for links in a folder that everyone may write, whose sticky bit
// is set (/tmp): such a link is followed only where its owner is the folder's or the user's, so
// that no user can aim another's writes at a file of his choosing
static bool may_follow(const fs::path &link, const struct stat &st)
{
    struct stat folder;
    fs::path dir = link.parent_path().empty() ? fs::path(".") : link.parent_path();
    if (stat(dir.c_str(), &folder) != 0)
        return true;
    bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || st.st_uid == geteuid() || st.st_uid == folder.st_uid;
}
#endif

// device: name is one of the devices that Windows knows by a name in every folder (NUL, CON,
// CONOUT$, COM1, LPT1, …, with any extension and in any letter case) or by \\.\; elsewhere
// false: the file system tells
static bool device(const fs::path &name)
{
#ifdef _WIN32
    std::wstring file = name.filename().native();
    if (name.native().rfind(L"\\\\.\\", 0) == 0)
        return true;
    std::wstring stem = file.substr(0, file.find(L'.'));
    while (!stem.empty() && stem.back() == L' ')
        stem.pop_back();
    for (wchar_t &ch : stem)
        ch = static_cast<wchar_t>(towupper(ch));
    for (const wchar_t *known : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
        if (stem == known)
            return true;
    return stem.size() == 4 && (stem.rfind(L"COM", 0) == 0 || stem.rfind(L"LPT", 0) == 0) &&
           stem[3] >= L'0' && stem[3] <= L'9';
#else
    (void)name;
    return false;
#endif
}

/* followed: the file that writing name writes, into w.target: a link followed to its target, link
   by link, whether the target exists or not (a link's relative target read from its folder), so
   that the new file is made beside the target and renamed to it, and the link stays; or the
   descriptor that name stands for, into w.fd. False, with the message into why, for a chain of
   links that doesn't end, and for a link that the kernel would not follow either. */
static bool followed(const fs::path &name, Whole &w, std::string &why)
{
    w.target = name;
    w.fd = -1;
#ifdef _WIN32
    (void)why;
    std::error_code ec;
    if (fs::is_symlink(name, ec)) {
        fs::path to = fs::canonical(name, ec);
        if (!ec)
            w.target = to;
    }
    return true;
#else
    for (int links = 0;; links++) {
        w.fd = descriptor_named(w.target);
        struct stat st;
        if (w.fd >= 0 || lstat(w.target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        // The kernel follows at most 40 links before it calls the chain a loop.
        if (links == 40) {
            why = "nem nyitható meg írásra";
            return false;
        }
        if (!may_follow(w.target, st)) {
            why = "nem nyitható meg írásra (más felhasználó hivatkozása egy közös mappában)";
            return false;
        }
        std::error_code ec;
        fs::path to = fs::read_symlink(w.target, ec);
        if (ec)
            return true;
        w.target = to.is_absolute() ? to : w.target.parent_path() / to;
    }
#endif
}

fs::path written_file(const fs::path &name)
{
    // A link that can't be followed is said where the file is written.
    Whole w;
    std::string why;
    followed(name, w, why);
    return w.target;
}

/* replaceable: true when the file that w names (followed already) can be replaced by a new file
   beside it, or written as it is where it is no regular file; else false, with the message into
   why.
   Said before anything is written: a read-only file (with no write bit for anyone: root too
   leaves it alone), a missing folder, a folder that takes no new file, and a file that the
   folder's sticky bit keeps from being replaced. */
static bool replaceable(const Whole &w, std::string &why)
{
    std::error_code ec;
    fs::file_status st = fs::status(w.target, ec);
    bool exists = fs::exists(st);
    fs::path folder = w.target.parent_path().empty() ? fs::path(".") : w.target.parent_path();
    if (fs::is_directory(st)) {
        why = "nem nyitható meg írásra";
        return false;
    }
    if (w.fd >= 0 || device(w.target) || (exists && !fs::is_regular_file(st)))
        return true;
#ifdef _WIN32
    long most = 255;
#else
    long most = pathconf(folder.c_str(), _PC_NAME_MAX);
#endif
    // A name longer than a name may be can't be made.
    bool too_long = !exists && most > 0 && w.target.filename().native().size() > size_t(most);
    if (too_long ||
        (exists && (st.permissions() & (fs::perms::owner_write | fs::perms::group_write |
                                        fs::perms::others_write)) == fs::perms::none) ||
        !fs::is_directory(folder, ec)) {
        why = "nem nyitható meg írásra";
        return false;
    }
#ifndef _WIN32
    if (access(folder.c_str(), W_OK | X_OK) != 0 && (errno == EACCES || errno == EROFS)) {
        why = "nem írható a mappa: " + shown_path(folder);
        return false;
    }
    // In a sticky folder (/tmp) only the file's owner, the folder's and root may replace a file.
    struct stat file, dir;
    if (exists && stat(w.target.c_str(), &file) == 0 && stat(folder.c_str(), &dir) == 0 &&
        (dir.st_mode & S_ISVTX) != 0 && geteuid() != 0 && geteuid() != file.st_uid &&
        geteuid() != dir.st_uid) {
        why = "nem cserélhető le (a mappa más felhasználóé)";
        return false;
    }
#endif
    return true;
}

bool output_usable(const fs::path &name)
{
    Whole w;
    std::string why = "nem nyitható meg írásra";
    bool ok = followed(name, w, why) && replaceable(w, why);
#ifndef _WIN32
    // A descriptor is one of the run's own, or none.
    ok = ok && (w.fd < 0 || fcntl(w.fd, F_GETFD) == 0);
#endif
    if (!ok)
        hiba(name, 0, why);
    return ok;
}

#ifndef _WIN32
// Writes into a descriptor that the run was given, through it, a block at a time.
class DescriptorOut : public std::streambuf
{
  public:
    // start: writes go into fd from here on
    void start(int fd)
    {
        to = fd;
        failed = false;
        setp(buf, buf + sizeof buf);
    }
    // finish: true when everything was written
    bool finish()
    {
        return sync() == 0;
    }

  protected:
    int overflow(int ch) override
    {
        if (sync() != 0)
            return traits_type::eof();
        if (ch != traits_type::eof()) {
            *pptr() = static_cast<char>(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }
    int sync() override
    {
        for (char *p = pbase(); p < pptr() && !failed;) {
            ssize_t n = write(to, p, static_cast<size_t>(pptr() - p));
            failed = n < 0 && errno != EINTR;
            p += n > 0 ? n : 0;
        }
        setp(buf, buf + sizeof buf);
        return failed ? -1 : 0;
    }

  private:
    char buf[1 << 16];
    int to = -1;
    bool failed = false;
};

static DescriptorOut through; // the output written through a descriptor of the run's own
#endif

// new_name: the name of the new file beside target, for making the kth: hidden and named for the
// target and the program, or for the program alone where the target's name is too long to take
// more (a name may have 255 bytes; Windows takes paths of up to MAX_PATH characters)
static fs::path new_name(const fs::path &target, int k)
{
    fs::path folder = target.parent_path();
    fs::path::string_type base = target.filename().native();
#ifdef _WIN32
    std::wstring own =
        L".lossless-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(k);
    std::error_code ec;
    fs::path whole = folder / (L"." + base + own);
    bool fits =
        base.size() + own.size() < 255 && fs::absolute(whole, ec).native().size() < MAX_PATH;
    return fits ? whole : folder / own;
#else
    (void)k;
    std::string own = ".lossless-XXXXXX";
    return base.size() + 1 + own.size() <= 255 ? folder / ("." + base + own) : folder / own;
#endif
}

// new_beside: makes a new empty file in the folder of target, for it and the program, with the
// permission bits of target where it exists, and as root its owner and group, else those of a
// new file; its name into temp and among the new files that wait, false where the folder takes
// no new file
static bool new_beside(const fs::path &target, bool exists, fs::path &temp)
{
    watch_signals();
#ifdef _WIN32
    (void)exists;
    for (int k = 0; k < 1000; k++) {
        temp = new_name(target, k);
        HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
            // (Under Wine a Ctrl-C at the console ends the run with its new file left, noted
            // here or not: no test there tells the two apart.)
            note_pending(temp);
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    return false;
#else
    std::string made = new_name(target, 0).native();
    hold_signals(true);
    int fd = mkstemp(made.data());
    if (fd >= 0)
        note_pending(made);
    hold_signals(false);
    if (fd < 0)
        return false;
    // The bits of the file it replaces, or those a new file gets: mkstemp gives only the owner's.
    // Only root can give a file to another user, and so keep a replaced file its owner's; the
    // owner first, since a change of owner clears the set-id bits.
    struct stat st;
    mode_t mask = umask(0);
    umask(mask);
    bool old = exists && stat(target.c_str(), &st) == 0;
    if (old && geteuid() == 0 && fchown(fd, st.st_uid, st.st_gid) != 0) {
        // kept root's, as before
    }
    fchmod(fd, old ? st.st_mode & 07777 : 0666 & ~mask);
    close(fd);
    temp = made;
    return true;
#endif
}

bool open_whole(const fs::path &name, std::ios::openmode mode, Whole &w)
{
    w.temp.clear();
    w.out.rdbuf(nullptr);
    w.why = "nem nyitható meg írásra";
    if (!followed(name, w, w.why) || !replaceable(w, w.why))
        return false;
    std::error_code ec;
    fs::file_status st = fs::status(w.target, ec);
    bool exists = fs::exists(st);
#ifndef _WIN32
    // A descriptor that the run was given is written through itself, as it stands: opened again
    // by its name, a file would be emptied or written over from its start. What the run has
    // written there comes first. (The echo of the dependencies ends in a flush of its own, so
    // that without this one the order stays as it is today; this one keeps it whatever comes
    // before.)
    if (w.fd >= 0 && fcntl(w.fd, F_GETFD) == 0) {
        std::cout.flush();
        through.start(w.fd);
        w.out.rdbuf(&through);
        w.out.clear();
        return true;
    }
#endif
    // A device or a FIFO (/dev/null, NUL) is written as it is. On Windows, whose new file is
    // writable, a file that can't be written as it stands (read-only, or held by another program)
    // is refused, not replaced.
    if (w.fd >= 0) {
        // a descriptor the run doesn't have: refused below
    } else if (device(w.target) || (exists && !fs::is_regular_file(st))) {
        w.file.open(name, mode);
#ifdef _WIN32
    } else if (exists && !std::ofstream(w.target, std::ios::app).is_open()) {
        // refused below
#endif
    } else if (new_beside(w.target, exists, w.temp)) {
        w.file.open(w.temp, mode | std::ios::trunc);
    }
    if (!w.file.is_open()) {
        drop_whole(w);
        return false;
    }
    w.out.rdbuf(w.file.rdbuf());
    w.out.clear();
    return true;
}

static bool held = false; // the new files wait for replace_held, not renamed as they are closed

// rename_new: the new file of w renamed over its target, where it has one; false where that fails
static bool rename_new(Whole &w)
{
    if (w.temp.empty())
        return true;
#ifdef _WIN32
    bool ok = MoveFileExW(w.temp.c_str(), w.target.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
    bool ok = rename(w.temp.c_str(), w.target.c_str()) == 0;
#endif
    if (ok) {
        forget_pending(w.temp);
        w.temp.clear();
    }
    return ok;
}

// The files closed while held, waiting to be renamed together, with the names they were given.
static Whole *waiting[2];
static fs::path waiting_names[2];

bool close_whole(const fs::path &name, Whole &w)
{
    bool ok = !w.out.fail();
#ifndef _WIN32
    if (w.out.rdbuf() == &through) {
        ok = through.finish() && ok;
        std::cout.flush();
    }
#endif
    if (w.file.is_open()) {
        w.file.close();
        ok = ok && !w.file.fail();
    }
    w.out.rdbuf(nullptr);
    if (ok && held) {
        for (int k = 0; k < 2; k++) {
            if (waiting[k] == nullptr) {
                waiting[k] = &w;
                waiting_names[k] = name;
                return true;
            }
        }
    }
#ifndef _WIN32
    hold_signals(true);
#endif
    ok = ok && rename_new(w);
#ifndef _WIN32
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

void hold_replacing()
{
    held = true;
}

bool replace_held(bool ok)
{
    held = false;
    // The renames with the signals held: an interrupt leaves both files old or both new.
#ifndef _WIN32
    hold_signals(true);
#endif
    int failed = -1;
    for (int k = 0; k < 2 && ok; k++) {
        if (waiting[k] != nullptr && !rename_new(*waiting[k])) {
            failed = k;
            ok = false;
        }
    }
#ifndef _WIN32
    hold_signals(false);
#endif
    if (failed >= 0)
        hiba(waiting_names[failed], 0, "írási hiba");
    for (int k = 0; k < 2; k++) {
        if (waiting[k] != nullptr)
            drop_whole(*waiting[k]);
        waiting[k] = nullptr;
    }
    return ok;
}

void drop_whole(Whole &w)
{
    if (w.file.is_open())
        w.file.close();
    if (!w.temp.empty()) {
        remove_file(w.temp.c_str());
        forget_pending(w.temp);
    }
    w.temp.clear();
}

bool scratch_folder(fs::path &made)
{
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec) {
        hiba("", 0, "nincs ideiglenes mappa");
        return false;
    }
#ifdef _WIN32
    for (int k = 0; k < 1000; k++) {
        made = temp /
               (L"lossless-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(k));
        if (CreateDirectoryW(made.c_str(), nullptr))
            return true;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
#else
    std::string name = (temp / "lossless-XXXXXX").native();
    if (mkdtemp(name.data()) != nullptr) {
        made = name;
        return true;
    }
#endif
    hiba(temp, 0, "nem írható a mappa");
    return false;
}

bool is_standard_output(const fs::path &name)
{
#ifdef _WIN32
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    FILE_ID_INFO a, b;
    if (out == nullptr || out == INVALID_HANDLE_VALUE || GetFileType(out) != FILE_TYPE_DISK ||
        !GetFileInformationByHandleEx(out, FileIdInfo, &a, sizeof a))
        return false;
    HANDLE h = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    // Wine gives a handle that it was started with no volume (0): the file's number decides.
    bool same = GetFileInformationByHandleEx(h, FileIdInfo, &b, sizeof b) &&
                std::memcmp(&a.FileId, &b.FileId, sizeof a.FileId) == 0 &&
                (a.VolumeSerialNumber == b.VolumeSerialNumber || a.VolumeSerialNumber == 0);
    CloseHandle(h);
    return same;
#else
    struct stat out, file;
    return fstat(STDOUT_FILENO, &out) == 0 && S_ISREG(out.st_mode) &&
           stat(name.c_str(), &file) == 0 && out.st_dev == file.st_dev && out.st_ino == file.st_ino;
#endif
}
