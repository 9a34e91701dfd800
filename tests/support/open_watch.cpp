// Watches the file work of a test program: open, openat (and their 64-bit and checked forms), fopen, opendir,
// stat, lstat, mkdir, rename, unlink and unlinkat are taken over here, noted when a watch is on and the path lies
// under one of its folders, and passed on to the C library.
#undef _FORTIFY_SOURCE  // the checked inline forms of open would clash with the definitions below

#include "support/open_watch.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdarg>
#include <cstring>

namespace marvoke::test {

namespace {

// Written last in watchopens and read first in note, so a thread that sees true also sees the
// folders and the thread id stored before it.
std::atomic<bool> watching{false};
std::atomic<int> guiopens{0};
std::atomic<int> otheropens{0};
pthread_t guithread{};
constexpr std::size_t maxFolders = 4;
// Fixed arrays let note compare paths without allocating. Each copy stops at 4095 characters,
// which leaves the final zero in place.
std::array<std::array<char, 4096>, maxFolders> folders{};
std::size_t folderCount = 0;
char firstgui[4096];  // the first path opened on the watched thread, for the failure message

// Runs before the real call in each wrapper, so failed calls are counted too and errno reaches the
// caller as the C library left it.
void note(const char* path)
{
    if (!watching.load() || path == nullptr) {
        return;
    }
    bool under = false;
    for (std::size_t i = 0; i < folderCount && !under; ++i) {
        // A plain text prefix test: the path has to be spelled the way the folder was given, and
        // nothing is resolved.
        under = std::strncmp(path, folders[i].data(), std::strlen(folders[i].data())) == 0;
    }
    if (!under) {
        return;
    }
    if (pthread_equal(pthread_self(), guithread) != 0) {
        // fetch_add returns the old value, so just the first noted path sees 0 and is copied. This
        // branch runs on the watched thread alone, which gives firstgui a single writer here.
        if (guiopens.fetch_add(1) == 0) {
            std::strncpy(firstgui, path, sizeof firstgui - 1);
        }
    } else {
        otheropens.fetch_add(1);
    }
}

// RTLD_NEXT looks past this program's own definition to the next one in search order. Calling the
// function by its plain name would re-enter the wrapper without end.
template <typename F>
F next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Gives 0 without touching args when no bit of either flag is set, since callers may then leave
// the mode out.
mode_t modeof(int flags, va_list args)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

}  // namespace

// Has to be called on the thread to be measured, because that thread's id is what note compares
// with. Each call starts afresh, replacing the folders and zeroing the counts.
void watchopens(const std::vector<std::string>& under)
{
    folderCount = 0;
    for (const std::string& f : under) {
        // An empty name would be a prefix of every path, so it is skipped and uses up no slot.
        // Folders beyond the fourth are ignored.
        if (folderCount < maxFolders && !f.empty()) {
            std::strncpy(folders[folderCount].data(), f.c_str(), folders[folderCount].size() - 1);
            ++folderCount;
        }
    }
    guithread = pthread_self();
    guiopens = 0;
    otheropens = 0;
    firstgui[0] = '\0';
    watching = true;
}

// Switches the watch off before reading, and copies the first path out, so the result outlasts the
// next watch.
OpensSeen stopwatchingopens()
{
    watching = false;
    return OpensSeen{guiopens.load(), otheropens.load(), firstgui};
}

}  // namespace marvoke::test

using marvoke::test::modeof;
using marvoke::test::next;
using marvoke::test::note;

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeof(flags, args);
    va_end(args);
    note(path);
    // The lookup runs once, at the first call, and the pointer is kept for later ones.
    static const auto real = next<int (*)(const char*, int, ...)>("open");
    // The mode is passed every time. Without a creating flag it is 0 and the C library ignores it.
    return real(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeof(flags, args);
    va_end(args);
    note(path);
    static const auto real = next<int (*)(const char*, int, ...)>("open64");
    return real(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeof(flags, args);
    va_end(args);
    // The directory descriptor plays no part: the path is compared as given, so a name relative to
    // dir does not match an absolute folder.
    note(path);
    static const auto real = next<int (*)(int, const char*, int, ...)>("openat");
    return real(dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeof(flags, args);
    va_end(args);
    note(path);
    static const auto real = next<int (*)(int, const char*, int, ...)>("openat64");
    return real(dir, path, flags, mode);
}

// The C library's fortified headers turn some calls to open without a mode into this one, so it
// takes no variable arguments.
int __open_2(const char* path, int flags)
{
    note(path);
    static const auto real = next<int (*)(const char*, int)>("__open_2");
    return real(path, flags);
}

int __open64_2(const char* path, int flags)
{
    note(path);
    static const auto real = next<int (*)(const char*, int)>("__open64_2");
    return real(path, flags);
}

// Needs its own wrapper, because the C library opens the directory internally rather than through
// the open above.
DIR* opendir(const char* path)
{
    note(path);
    static const auto real = next<DIR* (*)(const char*)>("opendir");
    return real(path);
}

FILE* fopen(const char* path, const char* mode)
{
    note(path);
    static const auto real = next<FILE* (*)(const char*, const char*)>("fopen");
    return real(path, mode);
}

FILE* fopen64(const char* path, const char* mode)
{
    note(path);
    static const auto real = next<FILE* (*)(const char*, const char*)>("fopen64");
    return real(path, mode);
}

// The struct keyword is required, as the function name hides the type of the same name.
int stat(const char* path, struct stat* st)
{
    note(path);
    static const auto real = next<int (*)(const char*, struct stat*)>("stat");
    return real(path, st);
}

int lstat(const char* path, struct stat* st)
{
    note(path);
    static const auto real = next<int (*)(const char*, struct stat*)>("lstat");
    return real(path, st);
}

int mkdir(const char* path, mode_t mode)
{
    note(path);
    static const auto real = next<int (*)(const char*, mode_t)>("mkdir");
    return real(path, mode);
}

int rename(const char* from, const char* to)
{
    // The source path alone decides, so one rename counts at most once, and a move into a watched
    // folder from outside is not counted.
    note(from);
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

int unlink(const char* path)
{
    note(path);
    static const auto real = next<int (*)(const char*)>("unlink");
    return real(path);
}

// Also covers directories, which unlinkat removes when flags holds AT_REMOVEDIR.
int unlinkat(int dir, const char* path, int flags)
{
    note(path);
    static const auto real = next<int (*)(int, const char*, int)>("unlinkat");
    return real(dir, path, flags);
}

}  // extern "C"
