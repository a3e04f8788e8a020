#include "engine/storage/PreferenceFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace vx {

namespace fs = std::filesystem;

PreferenceFile::PreferenceFile(const fs::path& folder)
    : mPath(folder / "preferences.db"), mCopyPath(folder / "preferences.good.db") {}

PreferenceFile::Values PreferenceFile::Load() {
    try {
        // Three tries: the file, its copy, and a new file.
        for (int attempt = 0;; ++attempt) {
            try {
                return ReadAll();
            } catch (const Database::Error& error) {
                if (!error.IsDamage || attempt == 2) {
                    throw;
                }
                Recover();
            }
        }
    } catch (const std::exception& problem) {
        // What could not be read must not be written over by a game that started from nothing.
        std::error_code ignored;
        mIsUnread = fs::exists(mPath, ignored) || fs::exists(mCopyPath, ignored);
        Report(problem);
        return {};
    }
}

PreferenceFile::Values PreferenceFile::ReadAll() {
    // Without its file, or with one cut to nothing, SQLite would start a new profile, and the copy must then serve.
    if (fs::exists(mCopyPath) && (!fs::exists(mPath) || fs::file_size(mPath) == 0)) {
        throw Database::Error(fs::exists(mPath) ? "the file is empty" : "the file is missing", true);
    }
    if (Connection().Run("PRAGMA quick_check") != std::vector<Database::Row>{{std::string("ok")}}) {
        throw Database::Error("the check failed", true);
    }
    Values values;
    for (Database::Row& row : Connection().Run("SELECT CAST(key AS TEXT), value FROM preferences WHERE key NOTNULL")) {
        values[std::get<std::string>(row[0])] = std::move(row[1]);
    }
    return values;
}

// Each step leaves the good copy where it is, and a file in the main place that is either the damaged one or the
// copy's twin, so that a game killed at any step recovers at its next start.
void PreferenceFile::Recover() {
    mDatabase.reset();
    const bool wasThere = fs::exists(mPath);
    const fs::path aside = wasThere ? SetAside() : fs::path();
    const bool hasCopy = fs::exists(mCopyPath) && !mHasRestoredCopy;
    if (hasCopy) {
        Files::Write(mPath, Files::Read(mCopyPath));
        mHasRestoredCopy = true;
    } else {
        // What is left is the damaged copy's twin, which SetAside has kept.
        fs::remove(mCopyPath);
        fs::remove(mPath);
    }
    const char* outcome =
        hasCopy ? "The last good copy takes its place." : "There is no good copy, so the game starts anew.";
    if (wasThere) {
        Log::Warning("The saved game was damaged, and is kept as {}. {}", aside.string(), outcome);
    } else {
        Log::Warning("The saved game was missing. {}", outcome);
    }
}

fs::path PreferenceFile::SetAside() const {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = mPath.parent_path() / fmt::format("preferences.damaged-{}.db", number);
    }
    // A second name for the damaged file, so that the main name can then be replaced in one step.
    std::error_code noLinks;
    fs::create_hard_link(mPath, aside, noLinks);
    if (noLinks) {
        fs::copy_file(mPath, aside);
    }
    // The journal belongs to the damaged file: beside the copy's twin, SQLite would play it into that.
    std::error_code noJournal;
    fs::rename(mPath.string() + "-journal", aside.string() + "-journal", noJournal);
    return aside;
}

void PreferenceFile::Commit(const Values& changes) {
    for (const auto& [key, value] : changes) {
        mUnwritten[key] = value;
    }
    if (mUnwritten.empty() || mIsUnread) {
        return;
    }
    try {
        Connection().Transaction([this] {
            for (const auto& [key, value] : mUnwritten) {
                if (std::holds_alternative<std::monostate>(value)) {
                    mDatabase->Run("DELETE FROM preferences WHERE key = ?", {key});
                } else {
                    mDatabase->Run("REPLACE INTO preferences VALUES (?, ?)", {key, value});
                }
            }
        });
        mUnwritten.clear();
        mReported.clear();
    } catch (const std::exception& problem) {
        Report(problem);
    }
}

void PreferenceFile::KeepCopy() {
    // A file made anew this run holds less than any copy, which waits for a start that can read what it had.
    if (mIsUnread || !mUnwritten.empty() || (mIsNew && fs::exists(mCopyPath))) {
        return;
    }
    try {
        ReadAll(); // Damage must never reach the copy.
        Files::Write(mCopyPath, Files::Read(mPath));
    } catch (const std::exception& problem) {
        Report(problem);
    }
}

void PreferenceFile::Close() {
    if (mUnwritten.empty()) {
        KeepCopy();
    } else if (!mIsUnread) {
        Log::Warning("The game closes with {} changes that could not be saved.", mUnwritten.size());
    }
}

void PreferenceFile::Report(const std::exception& problem) {
    if (mReported.insert(problem.what()).second) {
        Log::Warning("Progress cannot be saved ({}). The earlier save is left as it was.", problem.what());
    }
}

Database& PreferenceFile::Connection() {
    if (!mDatabase) {
        mIsNew = !fs::exists(mPath);
        auto database = std::make_unique<Database>(mPath);
        database->Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        mDatabase = std::move(database);
    }
    return *mDatabase;
}

} // namespace vx
