// The preferences on disk: an SQLite file, and the last good copy of it.
#pragma once

#include "engine/storage/Database.h"

#include <map>
#include <memory>
#include <utility>

namespace vx {

class PreferenceFile {
public:
    /// Among changes, an empty value removes its key.
    using Values = std::map<std::string, Database::Value, std::less<>>;

    explicit PreferenceFile(const std::filesystem::path& folder);

    /// Reads everything. A damaged file is moved aside, and the last good copy is read in its place.
    Values Load();
    /// Writes the changes as one transaction. Those that the disk refuses are tried again with the next ones.
    void Commit(const Values& changes);
    /// Makes the file as it stands the last good copy.
    void KeepCopy();

private:
    Values ReadAll();
    void Recover();
    void Report(const std::exception& problem);
    Database& Connection();

    std::filesystem::path mPath;
    std::filesystem::path mCopyPath;
    std::unique_ptr<Database> mDatabase;
    Values mUnwritten;
    bool mIsUnread = false;
    bool mHasReported = false;
};

} // namespace vx
