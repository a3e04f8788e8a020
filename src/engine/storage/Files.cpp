#include "engine/storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace vx::Files {

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const char* verb, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), std::string("cannot ") + verb + ' ' + path.string());
}

fs::path FindAssets() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programs / "assets";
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
    if (std::ferror(file.get()) != 0) {
        Fail("read", path);
    }
    return bytes;
}

void Write(const fs::path& path, std::string_view bytes) {
    const fs::path draft = path.string() + ".new";
    const File file(std::fopen(draft.c_str(), "wbe"), std::fclose);
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0 ||
        std::rename(draft.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        std::remove(draft.c_str());
        errno = reason;
        Fail("write", path);
    }
    // The new name, too, must outlast a power cut.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); directory >= 0) {
        fsync(directory);
        close(directory);
    }
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "vortaxa-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        Fail("create", pattern);
    }
    mPath = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

} // namespace vx::Files
