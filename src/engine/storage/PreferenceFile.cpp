#include "engine/storage/PreferenceFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cstdio>

namespace vx {

namespace fs = std::filesystem;

PreferenceFile::PreferenceFile(const fs::path& folder)
    : mPath(folder / "preferences.db"), mCopyPath(folder / "preferences.good.db") {}

PreferenceFile::Values PreferenceFile::Load() {
    try {
        // Three tries: the file, its copy, and a new file.
        for (int attempt = 0;; ++attempt) {
            try {
                Values values = ReadAll();
                mHasReadGameData = !values.empty();
                return values;
            } catch (const Database::Error& error) {
                if (!error.IsDamage || attempt == 2) {
                    throw;
                }
                Recover();
            }
        }
    } catch (const std::exception& problem) {
        // What could not be read must not be written over by a game that started from nothing.
        mDatabase.reset();
        std::error_code ignored;
        mIsUnread = fs::exists(mPath, ignored) || fs::exists(mCopyPath, ignored);
        Report(problem);
        // The progress is still in the copy, though it cannot take the main file's place.
        if (std::optional<Values> kept = ReadCopy()) {
            Log::Warning("The game plays from the last good copy, and keeps this run's changes in memory only.");
            return std::move(*kept);
        }
        return {};
    }
}

PreferenceFile::Values PreferenceFile::ReadAll() {
    const bool hasCopy = fs::exists(mCopyPath);
    // Without its file, or with one cut to nothing, SQLite would start a new profile, and the copy must then serve.
    if (hasCopy && (!fs::exists(mPath) || fs::file_size(mPath) == 0)) {
        throw Database::Error(fs::exists(mPath) ? "the file is empty" : "the file is missing", true);
    }
    Database& database = Connection();
    if (database.Run("PRAGMA quick_check") != std::vector<Database::Row>{{std::string("ok")}}) {
        throw Database::Error("the check failed", true);
    }
    // A sound database of something else, or one whose entries are gone, is damage as much as random bytes are.
    const bool hasTable =
        !database.Run("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'preferences'").empty();
    if (!hasTable && !mIsNew) {
        throw Database::Error("the file holds no saved game", true);
    }
    if (!hasTable) {
        database.Run("CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    }
    Values values;
    for (Database::Row& row : database.Run("SELECT CAST(key AS TEXT), value FROM preferences WHERE key NOTNULL")) {
        values[std::get<std::string>(row[0])] = std::move(row[1]);
    }
    // Without a copy, an empty table is only a first start that ended early.
    if (values.empty() && hasCopy) {
        throw Database::Error("the file holds no saved game", true);
    }
    return values;
}

std::optional<PreferenceFile::Values> PreferenceFile::ReadCopy() const {
    try {
        if (!fs::is_regular_file(mCopyPath)) {
            return std::nullopt;
        }
        Database copy(mCopyPath, Database::Access::eReadOnly);
        if (copy.Run("PRAGMA quick_check") != std::vector<Database::Row>{{std::string("ok")}}) {
            return std::nullopt;
        }
        Values values;
        for (Database::Row& row : copy.Run("SELECT CAST(key AS TEXT), value FROM preferences WHERE key NOTNULL")) {
            values[std::get<std::string>(row[0])] = std::move(row[1]);
        }
        return values.empty() ? std::nullopt : std::optional(std::move(values));
    } catch (const std::exception&) {
        return std::nullopt;
    }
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
    ForgetOldDamage();
    const char* outcome =
        hasCopy ? "The last good copy takes its place." : "There is no good copy, so the game starts anew.";
    if (wasThere) {
        Log::Warning("The saved game was damaged, and is kept as {}. {}", aside.string(), outcome);
    } else {
        Log::Warning("The saved game was missing. {}", outcome);
    }
}

namespace {

/// How many damaged files are kept aside, the newest.
constexpr int KeptDamage = 3;

/// The numbers of the damaged files kept aside, in ascending order.
std::vector<int> DamageNumbers(const fs::path& folder) {
    std::vector<int> numbers;
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
        const std::string name = entry.path().filename().string();
        int number = 0;
        if (int length = 0; std::sscanf(name.c_str(), "preferences.damaged-%d.db%n", &number, &length) == 1 &&
                            size_t(length) == name.size() && number > 0) {
            numbers.push_back(number);
        }
    }
    std::ranges::sort(numbers);
    return numbers;
}

} // namespace

fs::path PreferenceFile::SetAside() const {
    const fs::path folder = mPath.parent_path();
    const std::vector<int> numbers = DamageNumbers(folder);
    // After the newest, so that the oldest are the ones with the lowest numbers.
    fs::path aside;
    for (int number = numbers.empty() ? 1 : numbers.back() + 1; aside.empty() || fs::exists(aside); ++number) {
        aside = folder / fmt::format("preferences.damaged-{}.db", number);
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

void PreferenceFile::ForgetOldDamage() const {
    const std::vector<int> numbers = DamageNumbers(mPath.parent_path());
    for (size_t i = 0; i + KeptDamage < numbers.size(); ++i) {
        const fs::path old = mPath.parent_path() / fmt::format("preferences.damaged-{}.db", numbers[i]);
        std::error_code ignored;
        fs::remove(old.string() + "-journal", ignored);
        fs::remove(old, ignored);
    }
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
    // A start that did not read the game's entries from a file holds less than any copy, which waits for one that can.
    if (mIsUnread || !mUnwritten.empty() || (!mHasReadGameData && fs::exists(mCopyPath))) {
        return;
    }
    try {
        // Damage must never reach the copy, nor a file without the game's entries, which would read as damage.
        if (!ReadAll().empty()) {
            Files::Write(mCopyPath, Files::Read(mPath));
        }
    } catch (const std::exception& problem) {
        Report(problem);
    }
}

void PreferenceFile::Close() {
    if (mUnwritten.empty()) {
        KeepCopy();
    } else {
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
        std::error_code missing;
        mIsNew = fs::file_size(mPath, missing) == 0 || missing;
        mDatabase = std::make_unique<Database>(mPath);
    }
    return *mDatabase;
}

} // namespace vx
