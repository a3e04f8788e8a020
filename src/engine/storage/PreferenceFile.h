// The preferences on disk: an SQLite file, and the last good copy of it.
#pragma once

#include "engine/Engine.h"
#include "engine/storage/DamagedSaves.h"
#include "engine/storage/Database.h"

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace vx {

class PreferenceFile {
public:
    /// Among changes, an empty value removes its key.
    using Values = std::map<std::string, Database::Value, std::less<>>;

    /// `check` tells the game's save from a file that only looks like it.
    /// Throws for a folder whose files' paths would be too long for the database.
    PreferenceFile(const std::filesystem::path& folder, SaveCheck check);

    /// Reads everything. A damaged or missing file gives way to the last good copy, or else to the newest save kept
    /// aside, and a damaged one is kept aside. A file that cannot be repaired in place is played from the copy, and
    /// nothing is written this run.
    Values Load();
    /// Some of this run's changes are in memory only: the disk refused them, or the save could not be read or
    /// repaired in place. May be asked on any thread.
    bool IsKeptInMemory() const { return mIsKeptInMemory; }
    /// Writes the changes as one transaction. Those that the disk refuses are tried again with the next ones.
    void Commit(const Values& changes);
    /// Makes the file as it stands the last good copy.
    void KeepCopy();
    /// Says so if changes are left that the disk has refused.
    void Close();

private:
    /// Opens the file, after moving aside what would stand in the database's way.
    void Open();
    /// The open file's values, read without a change; none for a new file, which holds no table yet.
    std::optional<Values> ReadAll() const;
    /// The values hold every mark, and each reads as the game wrote it, so they may be the copy.
    bool IsSave(const Values& values) const;
    /// The copy's values, read where it is; none when it cannot be read or is no save.
    std::optional<Values> ReadCopy() const;
    /// The values of a plain file, read where it is; none when it cannot be read or is no save.
    std::optional<Values> ReadGame(const std::filesystem::path& file) const;
    /// The values hold every mark, each in the form that the game gives it, whatever the key: they are a game's.
    bool HoldsAGame(const Values& values) const;
    DamagedSaves Damaged() const;
    void Recover();
    /// Moves away whatever stands as one of the database's own companion files without being a plain file, so that
    /// the database never opens it.
    void ClearCompanions() const;
    /// Moves aside a journal beside the save that, played into it, would leave a file that is no save of the game's.
    void JudgeJournal() const;
    void Report(const std::exception& problem);
    Database& Connection();

    std::filesystem::path mPath;
    std::filesystem::path mCopyPath;
    SaveCheck mCheck;
    std::unique_ptr<Database> mDatabase;
    Values mUnwritten;
    std::set<std::string> mReported; ///< Each cause is told once, until a save gets through again.
    std::atomic<bool> mIsKeptInMemory = false;
    bool mIsReadOnly = false;      ///< The save could not be read or repaired in place, so nothing is written this run.
    bool mIsNew = false;           ///< The file was made this run, or was empty.
    bool mHasReadGameData = false; ///< The start read the game's entries from a file, so it may become the copy.
    bool mHasRestoredCopy = false; ///< A copy that turns out damaged too is not restored again.
    bool mHasRestoredKept = false; ///< Nor is a save kept aside.
    bool mHasRecovered = false;    ///< The start repaired the save, so the damaged files kept aside are sorted.
};

} // namespace vx
