/*
 * Finds the assets, reads and replaces whole files, and makes temporary folders. Write puts the
 * bytes in a draft beside the target, syncs it, renames it over the target and then syncs the
 * folder; that order keeps the target whole at every moment. Failed system calls reach the caller
 * through Fail, which takes its reason from errno.
 */
#include "engine/storage/Files.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <unistd.h>

namespace vx::Files {

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const char* verb, const fs::path& path) {
    // Taken first, as building the message may change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), std::string("cannot ") + verb + ' ' + Quoted(path));
}

/// A disk that refuses once refuses every time, and one line says so.
void WarnOnce(const std::string& text) {
    static std::mutex lock;
    static std::set<std::string> told;
    const std::scoped_lock guard(lock);
    if (told.insert(text).second) {
        Log::Warning("{}", text);
    }
}

fs::path FindAssets() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programs / "assets";
    // For a program in /usr/bin without assets beside it, this gives /usr/share/vortaxa/assets.
    return fs::exists(beside) ? beside : programs.parent_path() / "share/vortaxa/assets";
}

} // namespace

fs::path Asset(std::string_view relativePath) {
    static const fs::path folder = FindAssets();
    return folder / relativePath;
}

std::string Read(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) {
        Fail("read", path);
    }
    std::string bytes;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
        bytes.append(block, count);
    }
    // fread returns 0 at the end and on an error alike. A folder, which Linux lets fopen open for
    // reading, is refused here.
    if (std::ferror(file.get()) != 0) {
        Fail("read", path);
    }
    return bytes;
}

void Write(const fs::path& path, std::string_view bytes) {
    // Beside the target, as a rename cannot cross file systems.
    const fs::path draft = path.string() + ".new";
    // A draft left by a killed game goes, and so does a link, a pipe or a device in its place: opening what stands
    // there could follow it, or wait for ever. A folder that holds something is moved aside.
    if (std::error_code ignored; TypeOf(draft) != fs::file_type::not_found && !fs::remove(draft, ignored)) {
        const fs::path aside = draft.string() + ".odd";
        // If this fails too, the draft's name stays taken, and the exclusive open below reports
        // EEXIST.
        if (fs::rename(draft, aside, ignored); !ignored) {
            Log::Warning("{} stood in the way of a draft, and is moved aside as {}.", Quoted(draft),
                         Log::Quote(aside.filename().native()));
        }
    }
    // Plain calls rather than a stream's, so that each step is one the tests can stop the game at.
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0 && errno == EEXIST) {
        throw std::system_error(EEXIST, std::generic_category(),
                                fmt::format("cannot write {}, as {} stands in the way of its draft", Quoted(path),
                                            Quoted(draft.filename())));
    }
    bool isWritten = file >= 0;
    // One write may take only part: if 6 of 10 bytes go, the next call offers the other 4. An
    // interrupted call adds 0 and is tried again.
    for (size_t done = 0; isWritten && done < bytes.size();) {
        const ssize_t count = write(file, bytes.data() + done, bytes.size() - done);
        isWritten = count > 0 || (count < 0 && errno == EINTR);
        done += size_t(std::max<ssize_t>(count, 0));
    }
    // Before the rename, or a power cut could leave the new name on a file whose bytes never
    // reached the disk.
    isWritten = isWritten && fsync(file) == 0;
    if (file >= 0 && close(file) != 0) {
        isWritten = false;
    }
    if (!isWritten || std::rename(draft.c_str(), path.c_str()) != 0) {
        // Removing the draft may change errno, which Fail reads.
        const int reason = errno;
        std::remove(draft.c_str());
        errno = reason;
        Fail("write", path);
    }
    // The new name, too, must outlast a power cut.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target is already replaced by now, so a failure only warns instead of telling the caller
    // that nothing was written.
    if (directory < 0 || fsync(directory) != 0) {
        WarnOnce(fmt::format("The folder {} cannot be synced ({}), so a power cut may undo its latest changes.",
                             Quoted(folder), std::generic_category().message(errno)));
    }
    if (directory >= 0) {
        close(directory);
    }
}

fs::file_type TypeOf(const fs::path& path) {
    std::error_code unknown;
    // A missing path gives not_found; another failure, such as a folder that may not be searched,
    // gives none.
    return fs::symlink_status(path, unknown).type();
}

std::string Quoted(const fs::path& path) {
    if (!path.has_parent_path()) {
        return Log::Quote(path.native());
    }
    return Log::Quote(path.parent_path().native()) + '/' + Log::Quote(path.filename().native());
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "vortaxa-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the pattern is afterwards the real path.
    if (!mkdtemp(pattern.data())) {
        Fail("create", pattern);
    }
    mPath = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal there rather than throwing out of a
    // destructor.
    fs::remove_all(mPath, ignored);
}

} // namespace vx::Files
