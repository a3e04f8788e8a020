// The damaged saves kept aside beside the save, as preferences.damaged-N.db: how they are named and numbered, and which
// of them go.
#pragma once

#include <filesystem>

namespace vx {

class DamagedSaves {
public:
    /// Those of the save at `save`, in its folder.
    explicit DamagedSaves(std::filesystem::path save) : mSave(std::move(save)) {}

    /// Keeps the save, with its journal, under a new name after the newest, and returns that name.
    std::filesystem::path SetAside() const;
    /// Removes all but the newest few.
    void ForgetOld() const;

private:
    std::filesystem::path mSave;
};

} // namespace vx
