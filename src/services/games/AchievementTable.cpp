#include "services/games/AchievementTable.h"

#include "engine/storage/Settings.h"

#include <fmt/format.h>

namespace vx {

std::string AchievementId(EACHIEVEMENTINDEX index) {
    const std::vector<std::string> ids = Settings::List("games.achievement_ids");
    if (size_t(index) >= ids.size()) {
        throw std::runtime_error(fmt::format("games.achievement_ids needs {} ids", AchievementTable.size()));
    }
    return ids[size_t(index)];
}

} // namespace vx
