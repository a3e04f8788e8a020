// The preferences on disk: an SQLite file, and the last good copy of it.
#pragma once

#include "engine/storage/Database.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace vx {

class PreferenceFile {
public:
    /// Among changes, an empty value removes its key.
    using Values = std::map<std::string, Database::Value, std::less<>>;

    explicit PreferenceFile(const std::filesystem::path& folder);

    /// Reads everything. A damaged or missing file gives way to the last good copy, and a damaged one is kept aside.
    Values Load();
    /// Writes the changes as one transaction. Those that the disk refuses are tried again with the next ones.
    void Commit(const Values& changes);
    /// Makes the file as it stands the last good copy.
    void KeepCopy();
    /// Says so if changes are left that the disk has refused.
    void Close();

private:
    Values ReadAll();
    void Recover();
    /// Keeps the damaged file under a new name, and returns that.
    std::filesystem::path SetAside() const;
    void Report(const std::exception& problem);
    Database& Connection();

    std::filesystem::path mPath;
    std::filesystem::path mCopyPath;
    std::unique_ptr<Database> mDatabase;
    Values mUnwritten;
    std::set<std::string> mReported; ///< Each cause is told once, until a save gets through again.
    bool mIsUnread = false;
    bool mIsNew = false;           ///< The file was made this run, so it holds less than a copy can.
    bool mHasRestoredCopy = false; ///< A copy that turns out damaged too is not restored again.
};

} // namespace vx
