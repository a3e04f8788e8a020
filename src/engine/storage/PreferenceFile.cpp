#include "engine/storage/PreferenceFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>

namespace vx {

namespace fs = std::filesystem;

namespace {

/// The game's table as it has always made it. A table of the same name in another shape is someone else's.
constexpr const char* TableShape = "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

/// The names beside a database that it opens of its own accord. The game keeps its changes in place, so a log of
/// changes beside the save is never its own, and the database would play it into the save.
constexpr struct {
    const char* Suffix;
    bool IsOurs;
} Companions[] = {{"-journal", true}, {"-wal", false}, {"-shm", false}};

Database::Error Damage(const char* what) { return {what, true}; }

/// Moves a file beside the database out of the way of SQLite, which would open it of its own accord.
void MoveAside(const fs::path& companion, std::string_view why) {
    const fs::path aside = companion.string() + ".odd";
    std::error_code refused;
    fs::rename(companion, aside, refused);
    if (refused) {
        throw Database::Error(
            fmt::format("{} {}, and cannot be moved aside ({})", Files::Quoted(companion), why, refused.message()),
            false);
    }
    Log::Warning("{} {}, and is moved aside as {}.", Files::Quoted(companion), why,
                 Log::Quote(aside.filename().string()));
}

bool IsPlain(const fs::path& path) { return Files::TypeOf(path) == fs::file_type::regular; }

/// Where a database's header says how it keeps its changes, and how its text is encoded.
constexpr size_t HeaderSize = 100;
constexpr size_t WriteVersionAt = 18;
constexpr size_t ReadVersionAt = 19;
constexpr size_t EncodingAt = 56;
/// Changes made in place, with a journal to undo them: not in a log of their own, which a copy of the file would lack.
constexpr char InPlace = 1;
constexpr char Utf8 = 1;

/// The game makes every save in place and in UTF-8. A file that keeps its changes in a log beside it, or its text in
/// another encoding, acts on what the game writes, and is damage before it is opened, which would start that log.
void CheckHeader(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::array<char, HeaderSize> header{};
    if (!stream.read(header.data(), header.size())) {
        return; // Too short to be opened as a database, which says so.
    }
    if (header[WriteVersionAt] != InPlace || header[ReadVersionAt] != InPlace) {
        throw Damage("the file keeps its changes in a log of its own, as the game never does");
    }
    if (header[EncodingAt] != 0 || header[EncodingAt + 1] != 0 || header[EncodingAt + 2] != 0 ||
        (header[EncodingAt + 3] != 0 && header[EncodingAt + 3] != Utf8)) {
        throw Damage("the file's text is not in UTF-8, as the game writes it");
    }
}

/// A save's values; none when it holds no table of the game's name. Anything that the game would not have written
/// is damage: a table of another shape, anything beside it in the schema (a trigger, a view, an index or a table, any
/// of which could change what the game writes or reads, and would travel with a copy of the file), a key that is not
/// text, or a value that is neither text nor a number.
std::optional<PreferenceFile::Values> ReadSave(Database& database) {
    if (database.Run("PRAGMA quick_check") != std::vector<Database::Row>{{std::string("ok")}}) {
        throw Damage("the check failed");
    }
    const std::vector<Database::Row> schema = database.Run("SELECT type, name, sql FROM sqlite_schema");
    const auto isTable = [](const Database::Row& row) {
        const std::string* name = std::get_if<std::string>(&row[1]);
        return row[0] == Database::Value(std::string("table")) && name &&
               std::ranges::equal(*name, std::string_view("preferences"),
                                  [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    };
    const auto table = std::ranges::find_if(schema, isTable);
    if (table == schema.end()) {
        return std::nullopt;
    }
    if ((*table)[2] != Database::Value(std::string(TableShape))) {
        throw Damage("the file's table is not the game's");
    }
    if (schema.size() != 1) {
        throw Damage("the file holds more than the game's table: something that may act on what the game writes");
    }
    if (!database
             .Run("SELECT 1 FROM preferences WHERE typeof(key) != 'text' OR typeof(value) NOT IN ('text', 'integer', "
                  "'real') LIMIT 1")
             .empty()) {
        throw Damage("the file holds entries that the game never writes");
    }
    PreferenceFile::Values values;
    for (Database::Row& row : database.Run("SELECT key, value FROM preferences")) {
        values[std::get<std::string>(row[0])] = std::move(row[1]);
    }
    return values;
}

/// The values of a file read where it is, as ReadSave gives them; none for any damage.
std::optional<PreferenceFile::Values> ReadWhereItIs(const fs::path& file) {
    try {
        CheckHeader(file);
        Database save(file, Database::Access::eReadOnly);
        return ReadSave(save);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

PreferenceFile::PreferenceFile(const fs::path& folder, SaveCheck check)
    : mPath(folder / "preferences.db"), mCopyPath(folder / "preferences.good.db"), mCheck(std::move(check)) {
    // The database takes its files by their whole path, and the journal's is the longest.
    std::error_code unresolved;
    fs::path whole = fs::canonical(folder, unresolved);
    if (unresolved) {
        whole = fs::absolute(folder, unresolved);
    }
    const size_t length = (whole / "preferences.db-journal").native().size();
    if (length > Database::LongestPath()) {
        throw std::runtime_error(
            fmt::format("cannot keep the save in {}: the path of its journal would be {} bytes, and at most {} can be "
                        "used; choose a shorter one with --profile",
                        Files::Quoted(folder), length, Database::LongestPath()));
    }
}

PreferenceFile::Values PreferenceFile::Load() {
    try {
        // Four tries: the file, its copy, the newest save kept aside, and a new file.
        for (int attempt = 0;; ++attempt) {
            try {
                Open();
                std::optional<Values> values = ReadAll();
                // Without a copy, a file that is no save is a game that started anew and ended early, as after a
                // start under another key, and a save kept aside is then taken back.
                if (!IsPlain(mCopyPath) && !mHasRecovered && !(values && IsSave(*values)) && Damaged().NewestGame()) {
                    throw Damage("the file holds a game that started anew, and a save is kept aside");
                }
                if (!values) {
                    mDatabase->Run(TableShape);
                    values.emplace();
                }
                mHasReadGameData = !values->empty();
                if (mHasRecovered) {
                    Damaged().ForgetOld(IsSave(*values));
                }
                return std::move(*values);
            } catch (const Database::Error& error) {
                if (!error.IsDamage || attempt == 3) {
                    throw;
                }
                Recover();
            }
        }
    } catch (const std::exception& problem) {
        // What could not be read must not be written over by a game that started from nothing.
        mDatabase.reset();
        mIsReadOnly =
            Files::TypeOf(mPath) != fs::file_type::not_found || Files::TypeOf(mCopyPath) != fs::file_type::not_found;
        mIsKeptInMemory = mIsReadOnly;
        Report(problem);
        // The progress is still in the copy, or in a save kept aside, though it cannot take the main file's place.
        if (std::optional<Values> kept = ReadCopy()) {
            Log::Warning("The game plays from the last good copy, and keeps this run's changes in memory only.");
            return std::move(*kept);
        }
        if (const std::optional<fs::path> newest = Damaged().NewestGame()) {
            if (std::optional<Values> kept = ReadGame(*newest)) {
                Log::Warning("The game plays from {}, and keeps this run's changes in memory only.",
                             Files::Quoted(*newest));
                return std::move(*kept);
            }
        }
        return {};
    }
}

void PreferenceFile::Open() {
    const fs::file_type type = Files::TypeOf(mPath);
    // A pipe or a device would hold the start up, and a link would write where the game does not know.
    if (type != fs::file_type::regular && type != fs::file_type::not_found) {
        throw Database::Error(Files::Quoted(mPath) + ": it is not a plain file", false);
    }
    // Without its file, or with one cut to nothing, SQLite would start a new profile, and the copy must then serve, or
    // else a save kept aside: a game killed as it started anew leaves neither file.
    const bool isMissing = type == fs::file_type::not_found || fs::file_size(mPath) == 0;
    if (isMissing && (IsPlain(mCopyPath) || (!mHasRecovered && Damaged().NewestGame()))) {
        throw Damage(type == fs::file_type::not_found ? "the file is missing" : "the file is empty");
    }
    if (type == fs::file_type::regular) {
        CheckHeader(mPath);
    }
    ClearCompanions();
    JudgeJournal();
    Connection();
}

void PreferenceFile::JudgeJournal() const {
    const fs::path journal = mPath.string() + "-journal";
    const fs::path trial = mPath.string() + ".trial";
    const fs::path trialJournal = trial.string() + "-journal";
    const auto clearTrial = [&trial, &trialJournal] {
        std::error_code ignored;
        for (const fs::path& file :
             {trial, trialJournal, fs::path(trial.string() + "-wal"), fs::path(trial.string() + "-shm")}) {
            if (Files::TypeOf(file) == fs::file_type::regular) {
                fs::remove(file, ignored);
            }
        }
    };
    // A trial left by a game killed as it judged the journal is only a twin of what stands beside it.
    clearTrial();
    std::error_code unknown;
    if (!IsPlain(mPath) || !IsPlain(journal) || fs::file_size(journal, unknown) == 0 || unknown) {
        return;
    }
    // SQLite plays a journal into the file at its first read, after the header was judged, so it is played first
    // into a twin: a journal of the game's only puts back what a change killed halfway had begun to write, and leaves
    // a file that is read as the save was before that change.
    try {
        Files::Write(trial, Files::Read(mPath));
        Files::Write(trialJournal, Files::Read(journal));
    } catch (const std::exception&) {
        // Without room for the twin, the journal plays as it always did: the check of what it leaves still follows.
        clearTrial();
        return;
    }
    bool isOurs = false;
    try {
        {
            Database played(trial);
            played.Run("PRAGMA schema_version");
            CheckHeader(trial);
            const std::optional<Values> values = ReadSave(played);
            isOurs = !IsPlain(mCopyPath) || (values && IsSave(*values));
        }
        clearTrial();
    } catch (const Database::Error& error) {
        clearTrial();
        if (!error.IsDamage) {
            throw;
        }
    } catch (...) {
        clearTrial();
        throw;
    }
    if (isOurs) {
        return;
    }
    MoveAside(journal, "would change what the save is, as no change of the game's does");
}

std::optional<PreferenceFile::Values> PreferenceFile::ReadAll() const {
    std::optional<Values> values = ReadSave(*mDatabase);
    // A sound database of something else, or one whose entries are gone, is damage as much as random bytes are.
    if (!values && !mIsNew) {
        throw Damage("the file holds no saved game");
    }
    // Without a copy, an empty table, or one without the marks, is only a first start that ended early, and a value
    // that the check refuses is left for the game to read as best it can. The copy is made only from a file that is
    // the save, and every file that follows it is.
    if (IsPlain(mCopyPath) && !(values && IsSave(*values))) {
        throw Damage(!values || values->empty()
                         ? "the file holds no saved game"
                         : "the file does not hold what every save holds, as the game writes it");
    }
    return values;
}

bool PreferenceFile::IsSave(const Values& values) const {
    const auto isAsWritten = [this](const auto& entry) {
        const auto& [key, value] = entry;
        const std::string* text = std::get_if<std::string>(&value);
        return mCheck.IsAsWritten(key, text ? std::optional<std::string_view>(*text) : std::nullopt);
    };
    return !values.empty() &&
           std::ranges::all_of(mCheck.Marks, [&values](const auto& mark) { return values.contains(mark); }) &&
           (!mCheck.IsAsWritten || std::ranges::all_of(values, isAsWritten));
}

std::optional<PreferenceFile::Values> PreferenceFile::ReadCopy() const {
    return IsPlain(mCopyPath) ? ReadGame(mCopyPath) : std::nullopt;
}

std::optional<PreferenceFile::Values> PreferenceFile::ReadGame(const fs::path& file) const {
    std::optional<Values> values = ReadWhereItIs(file);
    return values && IsSave(*values) ? std::move(values) : std::nullopt;
}

bool PreferenceFile::HoldsAGame(const Values& values) const {
    const auto hasForm = [this](const auto& entry) {
        const auto& [key, value] = entry;
        const std::string* text = std::get_if<std::string>(&value);
        return mCheck.HasWrittenForm(key, text ? std::optional<std::string_view>(*text) : std::nullopt);
    };
    return mCheck.HasWrittenForm && !values.empty() &&
           std::ranges::all_of(mCheck.Marks, [&values](const auto& mark) { return values.contains(mark); }) &&
           std::ranges::all_of(values, hasForm);
}

DamagedSaves PreferenceFile::Damaged() const {
    return DamagedSaves(mPath, [this](const fs::path& file) {
        const std::optional<Values> values = ReadWhereItIs(file);
        if (values && IsSave(*values)) {
            return DamagedSaves::Holds::eTheGame;
        }
        return values && HoldsAGame(*values) ? DamagedSaves::Holds::eAGame : DamagedSaves::Holds::eNothing;
    });
}

// Each step leaves a file that holds the game where it is, or a second name for it, and a file in the main place
// that is either the damaged one or a twin of a save, so that a game killed at any step recovers at its next start.
// No file that held a game is removed here: a save's twin stands beside whatever goes.
void PreferenceFile::Recover() {
    mDatabase.reset();
    mHasRecovered = true;
    const DamagedSaves damaged = Damaged();
    const bool wasThere = Files::TypeOf(mPath) != fs::file_type::not_found;
    // The copy is judged where it stands. One that is no save is kept aside before the save, whose later progress then
    // bears the newer number; after its twin was tried in the save's place, the save is that twin.
    const bool isCopyGood = !mHasRestoredCopy && ReadCopy();
    const bool isCopyKept = !isCopyGood && !mHasRestoredCopy && IsPlain(mCopyPath);
    const fs::path copyAside = isCopyKept ? damaged.SetAside(mCopyPath) : fs::path();
    const fs::path aside = wasThere ? damaged.SetAside(mPath) : fs::path();
    std::string outcome;
    if (isCopyGood) {
        Files::Write(mPath, Files::Read(mCopyPath));
        mHasRestoredCopy = true;
        outcome = "The last good copy takes its place.";
    } else if (const std::optional<fs::path> newest = mHasRestoredKept ? std::nullopt : damaged.NewestGame()) {
        // As under the key put back, after a run under another.
        Files::Write(mPath, Files::Read(*newest));
        mHasRestoredKept = true;
        outcome = fmt::format("There is no good copy, so {}, the newest save kept aside, takes its place.",
                              Files::Quoted(*newest));
    } else {
        if (Files::TypeOf(mCopyPath) != fs::file_type::directory) {
            fs::remove(mCopyPath);
        }
        fs::remove(mPath);
        outcome = "There is no good copy, so the game starts anew, and what is kept aside stays.";
    }
    const std::string copy =
        isCopyKept ? fmt::format(", and its copy, no save either, as {}", Files::Quoted(copyAside)) : std::string();
    if (wasThere) {
        Log::Warning("The saved game was damaged, and is kept as {}{}. {}", Files::Quoted(aside), copy, outcome);
    } else {
        Log::Warning("The saved game was missing{}. {}", copy, outcome);
    }
}

void PreferenceFile::ClearCompanions() const {
    for (const auto& [suffix, isOurs] : Companions) {
        const fs::path companion = mPath.string() + suffix;
        const fs::file_type type = Files::TypeOf(companion);
        if ((type == fs::file_type::regular && isOurs) || type == fs::file_type::not_found ||
            type == fs::file_type::none) {
            continue;
        }
        MoveAside(companion, type == fs::file_type::regular ? "was no file of the game's" : "was not a plain file");
    }
}

void PreferenceFile::Commit(const Values& changes) {
    for (const auto& [key, value] : changes) {
        mUnwritten[key] = value;
    }
    if (mUnwritten.empty()) {
        return;
    }
    if (mIsReadOnly) {
        mIsKeptInMemory = true;
        return;
    }
    try {
        ClearCompanions();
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
        mIsKeptInMemory = false;
    } catch (const std::exception& problem) {
        mIsKeptInMemory = true;
        Report(problem);
    }
}

void PreferenceFile::KeepCopy() {
    // A start that did not read the game's entries from a file holds less than any copy, which waits for one that can.
    if (mIsReadOnly || !mUnwritten.empty() || (!mHasReadGameData && IsPlain(mCopyPath))) {
        return;
    }
    try {
        // Damage must never reach the copy, nor a file without the game's entries, which would read as damage.
        Connection();
        if (const std::optional<Values> values = ReadAll(); values && IsSave(*values)) {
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
