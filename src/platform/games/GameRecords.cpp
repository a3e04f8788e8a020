/*
 * Keeps players, scores, achievements and saved games in one SQLite file. The constructor makes
 * the folder and any absent table, so the other methods can count on the schema. Scores and
 * achievements hang on the id that Enrol returns for a name, while slots belong to no player and
 * are shared by all who use the file.
 */
#include "platform/games/GameRecords.h"

namespace vx::games {
namespace {

// The times need REAL columns, since they are read back with std::get<double>, which throws on
// another type; cover and data declare no type.
constexpr const char* Schema[] = {
    "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
    "CREATE TABLE IF NOT EXISTS scores (board TEXT, player INTEGER, score INTEGER NOT NULL, PRIMARY KEY (board, "
    "player))",
    "CREATE TABLE IF NOT EXISTS achievements (player INTEGER, id TEXT, earned REAL NOT NULL, PRIMARY KEY (player, id))",
    "CREATE TABLE IF NOT EXISTS slots (name TEXT PRIMARY KEY, description TEXT NOT NULL, saved REAL NOT NULL, cover, "
    "data)",
};

std::filesystem::path FileIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "game-services.db";
}

// A column that holds something other than a blob, such as NULL, reads as empty.
Database::Blob BlobOf(const Database::Value& value) {
    const auto* blob = std::get_if<Database::Blob>(&value);
    return blob ? *blob : Database::Blob{};
}

} // namespace

GameRecords::GameRecords(const std::filesystem::path& folder) : mDatabase(FileIn(folder)) {
    mDatabase.Transaction([this] {
        for (const char* statement : Schema) {
            mDatabase.Run(statement);
        }
    });
}

PlayerId GameRecords::Enrol(const std::string& name) {
    mDatabase.Run("INSERT OR IGNORE INTO players (name) VALUES (?)", {name});
    // The insert does nothing for a known name, so the id is looked up either way and the same
    // name gets the same id.
    return std::get<int64_t>(mDatabase.Run("SELECT id FROM players WHERE name = ?", {name}).at(0).at(0));
}

void GameRecords::PostScore(PlayerId player, const std::string& leaderboard, int64_t score) {
    // One row per board and player keeps the best score: 300 posted over 500 leaves 500.
    mDatabase.Run("INSERT INTO scores VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = max(score, excluded.score)",
                  {leaderboard, player, score});
}

std::vector<Ranking> GameRecords::Rankings(PlayerId player, const std::string& leaderboard, int count) {
    std::vector<Ranking> rankings;
    // Equal scores share a rank and leave a gap, so 900, 900 and 700 rank 1, 1 and 3.
    for (const Database::Row& row :
         mDatabase.Run("SELECT rank() OVER (ORDER BY score DESC), name, score, player FROM scores "
                       "JOIN players ON players.id = player WHERE board = ? ORDER BY score DESC, name",
                       {leaderboard})) {
        const Ranking ranking{int(std::get<int64_t>(row[0])), std::get<std::string>(row[1]), std::get<int64_t>(row[2]),
                              std::get<int64_t>(row[3]) == player};
        // Rows beyond the count are dropped unless they are the player's own, which takes the last
        // place: with a count of 8 and an own rank of 20, seven leaders and rank 20 are returned.
        // The count must be at least 1.
        if (std::ssize(rankings) < count) {
            rankings.push_back(ranking);
        } else if (ranking.IsOwn) {
            rankings.back() = ranking;
        }
    }
    return rankings;
}

void GameRecords::Unlock(PlayerId player, const std::string& achievement, DateTime now) {
    // A repeated unlock is ignored, so the first time stands.
    mDatabase.Run("INSERT OR IGNORE INTO achievements VALUES (?, ?, ?)", {player, achievement, now.Seconds});
}

std::map<std::string, DateTime> GameRecords::Unlocked(PlayerId player) {
    std::map<std::string, DateTime> unlocked;
    for (const Database::Row& row : mDatabase.Run("SELECT id, earned FROM achievements WHERE player = ?", {player})) {
        unlocked[std::get<std::string>(row[0])] = {std::get<double>(row[1])};
    }
    return unlocked;
}

std::vector<Slot> GameRecords::Slots() {
    std::vector<Slot> slots;
    // The data column is left out, so a listing does not read the saves themselves.
    for (const Database::Row& row :
         mDatabase.Run("SELECT name, description, saved, cover FROM slots ORDER BY saved DESC")) {
        slots.push_back(
            {std::get<std::string>(row[0]), std::get<std::string>(row[1]), {std::get<double>(row[2])}, BlobOf(row[3])});
    }
    return slots;
}

Slot GameRecords::FindSlot(const std::string& name) {
    for (Slot& slot : Slots()) {
        if (slot.Name == name) {
            return std::move(slot);
        }
    }
    return {.Name = name};
}

Database::Blob GameRecords::ReadSlot(const std::string& name) {
    const std::vector<Database::Row> rows = mDatabase.Run("SELECT data FROM slots WHERE name = ?", {name});
    return rows.empty() ? Database::Blob{} : BlobOf(rows[0][0]);
}

void GameRecords::CommitSlot(const Slot& slot, const Database::Blob& data) {
    // Counting after the write lets a slot be overwritten when all are taken, as the count stays
    // at MaxSlots, while a new name makes it MaxSlots + 1 and throws.
    mDatabase.Transaction([&] {
        mDatabase.Run("INSERT OR REPLACE INTO slots VALUES (?, ?, ?, ?, ?)",
                      {slot.Name, slot.Description, slot.SavedAt.Seconds, slot.Cover, data});
        // Another profile may have taken the last free slot since this one was picked.
        if (std::get<int64_t>(mDatabase.Run("SELECT count(*) FROM slots").at(0).at(0)) > MaxSlots) {
            throw std::runtime_error("every slot for saved games is in use");
        }
    });
}

void GameRecords::DeleteSlot(const std::string& name) { mDatabase.Run("DELETE FROM slots WHERE name = ?", {name}); }

} // namespace vx::games
