// Where the game's files are, and reading and writing whole ones.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vx::Files {

/// The path of a file under assets/, installed or in the source tree.
std::filesystem::path Asset(std::string_view relativePath);
/// Throws an error that names the file.
std::string Read(const std::filesystem::path& path);
/// Replaces the file in one step, so that a crash leaves the old one or the new. Throws an error that names the file.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

} // namespace vx::Files
