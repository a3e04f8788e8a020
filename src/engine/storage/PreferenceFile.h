// The preferences on disk: an SQLite file, and the last good copy of it.
#pragma once

#include "engine/storage/Database.h"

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

    explicit PreferenceFile(const std::filesystem::path& folder);

    /// Reads everything. A damaged or missing file gives way to the last good copy, and a damaged one is kept aside.
    /// A file that cannot be repaired in place is played from the copy, and nothing is written this run.
    Values Load();
    /// This run's changes can only be kept in memory, as the save could not be read or repaired in place.
    bool IsKeptInMemory() const { return mIsUnread; }
    /// Writes the changes as one transaction. Those that the disk refuses are tried again with the next ones.
    void Commit(const Values& changes);
    /// Makes the file as it stands the last good copy.
    void KeepCopy();
    /// Says so if changes are left that the disk has refused.
    void Close();

private:
    Values ReadAll();
    /// The copy's values, read where it is; none when it cannot be read.
    std::optional<Values> ReadCopy() const;
    void Recover();
    /// Keeps the damaged file under a new name, and returns that.
    std::filesystem::path SetAside() const;
    /// Removes all but the newest few of the damaged files kept aside.
    void ForgetOldDamage() const;
    void Report(const std::exception& problem);
    Database& Connection();

    std::filesystem::path mPath;
    std::filesystem::path mCopyPath;
    std::unique_ptr<Database> mDatabase;
    Values mUnwritten;
    std::set<std::string> mReported; ///< Each cause is told once, until a save gets through again.
    bool mIsUnread = false;
    bool mIsNew = false;           ///< The file was made this run, or was empty.
    bool mHasReadGameData = false; ///< The start read the game's entries from a file, so it may become the copy.
    bool mHasRestoredCopy = false; ///< A copy that turns out damaged too is not restored again.
};

} // namespace vx
