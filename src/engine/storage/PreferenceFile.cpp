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
        mIsUnread = fs::exists(mPath, ignored);
        Report(problem);
        return {};
    }
}

PreferenceFile::Values PreferenceFile::ReadAll() {
    // SQLite would take a file that was cut to nothing for a new one.
    if (fs::exists(mCopyPath) && fs::exists(mPath) && fs::file_size(mPath) == 0) {
        throw Database::Error("the file is empty", true);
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

void PreferenceFile::Recover() {
    mDatabase.reset();
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = mPath.parent_path() / fmt::format("preferences.damaged-{}.db", number);
    }
    fs::rename(mPath, aside);
    std::error_code noJournal;
    fs::rename(mPath.string() + "-journal", aside.string() + "-journal", noJournal);

    const bool hasCopy = fs::exists(mCopyPath);
    if (hasCopy) {
        fs::rename(mCopyPath, mPath);
    }
    Log::Warning("The saved game was damaged, and is kept as {}. {}", aside.string(),
                 hasCopy ? "The last good copy takes its place." : "There is no good copy, so the game starts anew.");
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
    } catch (const std::exception& problem) {
        Report(problem);
    }
}

void PreferenceFile::KeepCopy() {
    if (mIsUnread || !mUnwritten.empty()) {
        return;
    }
    try {
        ReadAll(); // Damage must never reach the copy.
        Files::Write(mCopyPath, Files::Read(mPath));
    } catch (const std::exception& problem) {
        Report(problem);
    }
}

void PreferenceFile::Report(const std::exception& problem) {
    if (!std::exchange(mHasReported, true)) {
        Log::Warning("Progress cannot be saved ({}). The earlier save is left as it was.", problem.what());
    }
}

Database& PreferenceFile::Connection() {
    if (!mDatabase) {
        auto database = std::make_unique<Database>(mPath);
        database->Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        mDatabase = std::move(database);
    }
    return *mDatabase;
}

} // namespace vx
