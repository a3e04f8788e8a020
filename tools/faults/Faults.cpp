// libvortaxa-faults: loaded with LD_PRELOAD, it counts the calls of every thread that change a file in one folder, and
// kills the game at the chosen one or makes it fail, as a power cut or a bad disk would. Counting across threads is
// what sets it apart from a tracer's per-thread counts: the save's own thread is reached as well as the main one.
//
//   VORTAXA_FAULTS_FOLDER   the folder whose files count, the folder itself included
//   VORTAXA_FAULTS_KILL_AT  the number of the call, from 1, at which the game is killed before the call is made
//   VORTAXA_FAULTS_FAIL_AT  the number of the call that fails with EIO instead of being made
//   VORTAXA_FAULTS_FAIL_WHILE  a file: while it exists, every call counted fails with EIO, as a disk gone bad does
//   VORTAXA_FAULTS_LOG      a file that gets "NUMBER CALL THREAD PATH" for each call counted, THREAD "main" or "other"
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Plain data only, which is set before any constructor runs, as the game may call these before this library's own.
char gFolder[PATH_MAX];
size_t gFolderLength = 0;
long gKillAt = 0;
long gFailAt = 0;
char gFailWhile[PATH_MAX];
int gLog = -1;
std::atomic<long> gCount{0};
thread_local bool tInside = false;

template <class F> F Real(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, name)); }

using WriteCall = ssize_t (*)(int, const void*, size_t);
WriteCall RealWrite() {
    static const auto call = Real<WriteCall>("write");
    return call;
}

__attribute__((constructor)) void Start() {
    if (const char* folder = std::getenv("VORTAXA_FAULTS_FOLDER"); folder && realpath(folder, gFolder)) {
        gFolderLength = std::strlen(gFolder);
    }
    if (const char* at = std::getenv("VORTAXA_FAULTS_KILL_AT")) {
        gKillAt = std::atol(at);
    }
    if (const char* at = std::getenv("VORTAXA_FAULTS_FAIL_AT")) {
        gFailAt = std::atol(at);
    }
    if (const char* marker = std::getenv("VORTAXA_FAULTS_FAIL_WHILE")) {
        std::snprintf(gFailWhile, sizeof gFailWhile, "%s", marker);
    }
    if (const char* log = std::getenv("VORTAXA_FAULTS_LOG")) {
        using OpenCall = int (*)(const char*, int, ...);
        gLog = Real<OpenCall>("open")(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
}

bool IsInFolder(const std::string& path) {
    return gFolderLength > 0 && path.compare(0, gFolderLength, gFolder) == 0 &&
           (path.size() == gFolderLength || path[gFolderLength] == '/');
}

std::string FdPath(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = readlink(link, target, sizeof target);
    return length > 0 ? std::string(target, size_t(length)) : std::string();
}

std::string FullPath(int directory, const char* path) {
    if (!path || path[0] == '/') {
        return path ? path : "";
    }
    if (directory != AT_FDCWD) {
        return FdPath(directory) + '/' + path;
    }
    char here[PATH_MAX];
    return getcwd(here, sizeof here) ? std::string(here) + '/' + path : std::string(path);
}

/// Counts a call on that path; false when it is to fail.
bool Count(const char* call, const std::string& path) {
    if (tInside || !IsInFolder(path)) {
        return true;
    }
    tInside = true;
    const long number = ++gCount;
    if (gLog >= 0) {
        const bool isMain = syscall(SYS_gettid) == getpid();
        char line[PATH_MAX + 64];
        const int length =
            std::snprintf(line, sizeof line, "%ld %s %s %s\n", number, call, isMain ? "main" : "other", path.c_str());
        RealWrite()(gLog, line, size_t(std::min(length, int(sizeof line) - 1)));
    }
    tInside = false;
    if (number == gKillAt) {
        kill(getpid(), SIGKILL);
    }
    return number != gFailAt && (gFailWhile[0] == '\0' || access(gFailWhile, F_OK) != 0);
}

bool CountFd(const char* call, int fd) { return tInside || gFolderLength == 0 || Count(call, FdPath(fd)); }

bool Changes(int flags) { return (flags & (O_CREAT | O_TRUNC)) != 0 || (flags & O_TMPFILE) == O_TMPFILE; }

/// A call that moves a file counts once if either end is in the folder.
bool CountMove(const char* call, const std::string& from, const std::string& to) {
    return Count(call, IsInFolder(from) ? from : to);
}

template <class R> R Refuse() {
    errno = EIO;
    return R(-1);
}

/// Every open of the three: only one that can create or empty a file counts, and only one that can create takes a
/// mode. On this system each is the real openat, which takes large files as they come.
static_assert(sizeof(off_t) == 8, "open64 goes on as openat only where every file may be a large one");
int CountedOpen(int directory, const char* path, int flags, va_list rest) {
    const bool takesMode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = takesMode ? mode_t(va_arg(rest, int)) : 0;
    static const auto call = Real<int (*)(int, const char*, int, ...)>("openat");
    return !Changes(flags) || Count("open", FullPath(directory, path)) ? call(directory, path, flags, mode)
                                                                       : Refuse<int>();
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int fd = CountedOpen(AT_FDCWD, path, flags, rest);
    va_end(rest);
    return fd;
}

int open64(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int fd = CountedOpen(AT_FDCWD, path, flags, rest);
    va_end(rest);
    return fd;
}

int openat(int directory, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int fd = CountedOpen(directory, path, flags, rest);
    va_end(rest);
    return fd;
}

ssize_t write(int fd, const void* bytes, size_t count) {
    return CountFd("write", fd) ? RealWrite()(fd, bytes, count) : Refuse<ssize_t>();
}

ssize_t writev(int fd, const iovec* parts, int count) {
    static const auto call = Real<ssize_t (*)(int, const iovec*, int)>("writev");
    return CountFd("writev", fd) ? call(fd, parts, count) : Refuse<ssize_t>();
}

ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
    static const auto call = Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return CountFd("pwrite", fd) ? call(fd, bytes, count, offset) : Refuse<ssize_t>();
}

ssize_t pwrite64(int fd, const void* bytes, size_t count, off64_t offset) {
    static const auto call = Real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return CountFd("pwrite", fd) ? call(fd, bytes, count, offset) : Refuse<ssize_t>();
}

int fsync(int fd) {
    static const auto call = Real<int (*)(int)>("fsync");
    return CountFd("fsync", fd) ? call(fd) : Refuse<int>();
}

int fdatasync(int fd) {
    static const auto call = Real<int (*)(int)>("fdatasync");
    return CountFd("fdatasync", fd) ? call(fd) : Refuse<int>();
}

int ftruncate(int fd, off_t length) {
    static const auto call = Real<int (*)(int, off_t)>("ftruncate");
    return CountFd("ftruncate", fd) ? call(fd, length) : Refuse<int>();
}

int ftruncate64(int fd, off64_t length) {
    static const auto call = Real<int (*)(int, off64_t)>("ftruncate64");
    return CountFd("ftruncate", fd) ? call(fd, length) : Refuse<int>();
}

ssize_t sendfile(int to, int from, off_t* offset, size_t count) {
    static const auto call = Real<ssize_t (*)(int, int, off_t*, size_t)>("sendfile");
    return CountFd("sendfile", to) ? call(to, from, offset, count) : Refuse<ssize_t>();
}

ssize_t copy_file_range(int from, off64_t* fromOffset, int to, off64_t* toOffset, size_t count, unsigned flags) {
    static const auto call = Real<ssize_t (*)(int, off64_t*, int, off64_t*, size_t, unsigned)>("copy_file_range");
    return CountFd("copy_file_range", to) ? call(from, fromOffset, to, toOffset, count, flags) : Refuse<ssize_t>();
}

int rename(const char* from, const char* to) {
    static const auto call = Real<int (*)(const char*, const char*)>("rename");
    return CountMove("rename", FullPath(AT_FDCWD, from), FullPath(AT_FDCWD, to)) ? call(from, to) : Refuse<int>();
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) {
    static const auto call = Real<int (*)(int, const char*, int, const char*)>("renameat");
    return CountMove("rename", FullPath(fromDirectory, from), FullPath(toDirectory, to))
               ? call(fromDirectory, from, toDirectory, to)
               : Refuse<int>();
}

int link(const char* from, const char* to) {
    static const auto call = Real<int (*)(const char*, const char*)>("link");
    return Count("link", FullPath(AT_FDCWD, to)) ? call(from, to) : Refuse<int>();
}

int linkat(int fromDirectory, const char* from, int toDirectory, const char* to, int flags) {
    static const auto call = Real<int (*)(int, const char*, int, const char*, int)>("linkat");
    return Count("link", FullPath(toDirectory, to)) ? call(fromDirectory, from, toDirectory, to, flags) : Refuse<int>();
}

int unlink(const char* path) {
    static const auto call = Real<int (*)(const char*)>("unlink");
    return Count("unlink", FullPath(AT_FDCWD, path)) ? call(path) : Refuse<int>();
}

int unlinkat(int directory, const char* path, int flags) {
    static const auto call = Real<int (*)(int, const char*, int)>("unlinkat");
    return Count("unlink", FullPath(directory, path)) ? call(directory, path, flags) : Refuse<int>();
}

int remove(const char* path) {
    static const auto call = Real<int (*)(const char*)>("remove");
    return Count("remove", FullPath(AT_FDCWD, path)) ? call(path) : Refuse<int>();
}

int rmdir(const char* path) {
    static const auto call = Real<int (*)(const char*)>("rmdir");
    return Count("rmdir", FullPath(AT_FDCWD, path)) ? call(path) : Refuse<int>();
}

int mkdir(const char* path, mode_t mode) {
    static const auto call = Real<int (*)(const char*, mode_t)>("mkdir");
    return Count("mkdir", FullPath(AT_FDCWD, path)) ? call(path, mode) : Refuse<int>();
}

} // extern "C"
