// The folder that holds one player's data. One game at a time may use it.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace vx::Profile {

/// Another game has the profile open.
struct InUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// "vortaxa" in the XDG data folder. Throws when the user has no home folder to find it by.
std::filesystem::path DefaultFolder();
const std::filesystem::path& Folder();

/// Creates the folder and locks it until Close. Throws InUse.
void Open(const std::filesystem::path& folder);
void Close();

} // namespace vx::Profile
