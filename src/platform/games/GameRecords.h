// The game services' records: players, best scores, achievements and saved games, in one SQLite file that several
// profiles may share. Every operation blocks, and throws when it fails.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/storage/Database.h"

#include <map>

namespace vx::games {

using PlayerId = int64_t;

struct Ranking {
    int Rank = 0; ///< From 1; equal scores share one.
    std::string Name;
    int64_t Score = 0;
    bool IsOwn = false;
};

struct Slot {
    static constexpr std::string_view Unwritten = "(null)";

    std::string Name;
    std::string Description{Unwritten};
    DateTime SavedAt;     ///< Local time.
    Database::Blob Cover; ///< A PNG file, or empty.
};

class GameRecords {
public:
    static constexpr int MaxSlots = 10;

    explicit GameRecords(const std::filesystem::path& folder);

    /// The player of that name, who is added if need be.
    PlayerId Enrol(const std::string& name);

    /// Keeps each player's highest.
    void PostScore(PlayerId player, const std::string& leaderboard, int64_t score);
    /// The best few; the last of them gives way to the player's own when that is lower still.
    std::vector<Ranking> Rankings(PlayerId player, const std::string& leaderboard, int count);

    void Unlock(PlayerId player, const std::string& achievement, DateTime now);
    std::map<std::string, DateTime> Unlocked(PlayerId player);

    /// Newest first.
    std::vector<Slot> Slots();
    /// A name that is not in use gives an unwritten slot.
    Slot FindSlot(const std::string& name);
    Database::Blob ReadSlot(const std::string& name);
    /// Writes all of it or nothing.
    void CommitSlot(const Slot& slot, const Database::Blob& data);
    void DeleteSlot(const std::string& name);

private:
    Database mDatabase;
};

} // namespace vx::games
