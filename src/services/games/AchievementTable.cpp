/*
 * Looks up platform ids in a setting, derives the keys under which progress is saved, and checks
 * that those keys stay distinct. An id belongs to an achievement by position alone, so the setting
 * must follow the order of EACHIEVEMENTINDEX. The check derives its keys with AchievementSavedKey
 * itself, so a change there carries over.
 */
#include "services/games/AchievementTable.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/text/Utf8.h"

#include <fmt/format.h>
#include <map>

namespace vx {

namespace {

/// All the platform's ids begin alike, so the saved key leaves this many characters out.
constexpr size_t SharedPrefixLength = 12;
/// The platform's ids are a few dozen characters; the saved key sits beside the player's other values.
constexpr size_t LongestId = 100;

[[noreturn]] void Refuse(const std::string& problem) {
    throw std::invalid_argument(fmt::format("the setting 'games.achievement_ids' {}", problem));
}

} // namespace

std::string AchievementId(EACHIEVEMENTINDEX index) {
    const std::vector<std::string> ids = Settings::List("games.achievement_ids");
    // Just the requested index is checked: ePROFESSOR_OF_SPEED, index 3, is found in a list of
    // four, while the message names all 17.
    if (size_t(index) >= ids.size()) {
        throw std::runtime_error(fmt::format("games.achievement_ids needs {} ids", AchievementTable.size()));
    }
    return ids[size_t(index)];
}

std::string AchievementSavedKey(const std::string& id) {
    const size_t prefix = Utf8::CutToLength(id, SharedPrefixLength).size();
    // An id of 15 plain letters keeps its last 3; one of 12 or fewer would leave nothing and is
    // used whole.
    return prefix < id.size() ? id.substr(prefix) : id;
}

void CheckAchievementIds() {
    const std::vector<std::string> ids = Settings::List("games.achievement_ids");
    std::map<std::string, std::string, std::less<>> byKey;
    for (const std::string& id : ids) {
        if (id.empty()) {
            Refuse("holds an empty id");
        }
        if (const size_t length = Utf8::Length(id); length > LongestId) {
            Refuse(fmt::format("holds an id of {} characters, \"{}\"; the longest may have {}", length, Log::Quote(id),
                               LongestId));
        }
        // emplace keeps the earlier entry, so both ids can be named; an id listed twice is refused
        // too.
        const auto [earlier, isNew] = byKey.emplace(AchievementSavedKey(id), id);
        if (!isNew) {
            Refuse(fmt::format("holds \"{}\" and \"{}\", which would share their progress: what follows the {}th "
                               "character must differ",
                               Log::Quote(earlier->second), Log::Quote(id), SharedPrefixLength));
        }
    }
}

} // namespace vx
