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
/// Its draft is made afresh beside it, never through whatever stands under the draft's name.
void Write(const std::filesystem::path& path, std::string_view bytes);
/// What stands at the path itself, a link being a link; none when that cannot be told. Never throws.
std::filesystem::file_type TypeOf(const std::filesystem::path& path);
/// What a line may show of a path: its folder as outside text is quoted, and its own name after it.
std::string Quoted(const std::filesystem::path& path);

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
