#include "engine/storage/Profile.h"

#include "engine/storage/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace vx::Profile {

namespace {
std::filesystem::path gFolder;
int gLock = -1;
} // namespace

std::filesystem::path DefaultFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "vortaxa";
    }
    // Without a home of its own, the profile would depend on where the game was started.
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || *home != '/') {
        throw std::runtime_error("there is no home folder to keep the profile in; set HOME, or choose a profile with "
                                 "--profile");
    }
    return std::filesystem::path(home) / ".local/share/vortaxa";
}

const std::filesystem::path& Folder() { return gFolder; }

// The folder itself is locked: that works on a read-only disk too, and a killed game leaves nothing behind.
void Open(const std::filesystem::path& folder) {
    Close();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    gLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (gLock < 0) {
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "cannot use " + Files::Quoted(folder) + " as the profile folder");
    }
    if (flock(gLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Close();
        throw InUse("another game is using the profile " + Files::Quoted(folder) +
                    "; close it, or choose one with --profile");
    }
    gFolder = folder;
}

void Close() {
    if (gLock >= 0) {
        close(gLock);
    }
    gLock = -1;
}

} // namespace vx::Profile
