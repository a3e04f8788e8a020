// The damaged saves kept aside beside the save, as preferences.damaged-N.db: how they are named and numbered, and which
// of them go. A file that holds a game is never thrown away while it may be the only one: another save.key may have
// written it, and the key put back reads it again.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace vx {

class DamagedSaves {
public:
    /// What a file kept aside holds, which tells whether it may go.
    enum class Holds {
        eNothing, ///< No game: random bytes, something else, or a look-alike.
        eAGame,   ///< A save in every form, whose values this game's check does not read as its own, as under another
                  ///< key.
        eTheGame, ///< A save that passes the check: it could take the save's place.
    };
    /// Tells what the plain file at the path holds. Never throws.
    using Judge = std::function<Holds(const std::filesystem::path&)>;

    /// Those of the save at `save`, in its folder.
    DamagedSaves(std::filesystem::path save, Judge judge) : mSave(std::move(save)), mJudge(std::move(judge)) {}

    /// Keeps the file, with its journal if it is the save, under a new name after the newest, and returns that name.
    /// A file that is kept already keeps its name.
    std::filesystem::path SetAside(const std::filesystem::path& file) const;
    /// The newest file kept aside that passes the check.
    std::optional<std::filesystem::path> NewestGame() const;
    /// Removes the older files, beyond the newest few, that hold nothing. Of those that pass the check, the newest
    /// stays, and the others go only while the save itself passes it. Those that hold another game stay.
    void ForgetOld(bool isSaveSound) const;

private:
    Holds JudgeAt(const std::filesystem::path& file) const;

    std::filesystem::path mSave;
    Judge mJudge;
};

} // namespace vx
