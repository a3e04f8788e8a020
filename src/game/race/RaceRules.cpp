#include "game/race/RaceRules.h"

#include "foundation/config/Game.h"

#include <algorithm>
#include <cmath>

namespace vx::RaceRules {

// A double holds both integers exactly, and so a tie too.
int RoundedQuotient(long long dividend, int divisor) {
    return int(std::clamp<double>(std::nearbyint(double(dividend) / divisor), INT32_MIN, INT32_MAX));
}

int RoundToTenthsOfMile(int metres) {
    constexpr int Tenth = 160;
    return RoundedQuotient(metres, Tenth) * Tenth;
}

std::optional<int> InfiniteTrafficDensity(int metres, bool isTwoWay, bool isHard) {
    struct Cycle {
        int Length, BreatherAt, Breather, Usual;
    };
    const int level = std::clamp(metres / 3000, 0, 12);
    const Cycle cycle =
        isHard ? Cycle{3000, 2500, std::min(level + (isTwoWay ? 20 : 16), 25), level + (isTwoWay ? 13 : 12)}
               : Cycle{4000, 3300, 19, 13};
    const int along = metres % cycle.Length;
    if (along > cycle.BreatherAt && along < cycle.BreatherAt + 30) {
        return cycle.Breather;
    }
    if (along > cycle.Length - 40 && along < cycle.Length - 1) {
        return cycle.Usual;
    }
    return std::nullopt;
}

std::vector<int> LanesAround(float x) {
    constexpr float Near = 0.5f;
    const float left = Config::Game::Lines[1];
    const float right = Config::Game::Lines[2];
    if (x > right + Near) {
        return {2, 3};
    }
    if (x < left - Near) {
        return {0, 1};
    }
    if (x > right - Near) {
        return {1, 2, 3};
    }
    return x < left + Near ? std::vector{0, 1, 2} : std::vector{1, 2};
}

bool WinsOnline(const OnlineEnd& end) {
    // Two times decide, even when a connection broke after they were both sent.
    if (end.Own && end.Opponent) {
        return *end.Own < *end.Opponent || (*end.Own == *end.Opponent && end.Leads);
    }
    if (!end.IsInRoom) {
        return false;
    }
    // A time that never came, from an opponent who is still there, was no better than ours; with neither time known,
    // neither game may call itself the winner.
    return end.IsOpponentInRoom ? end.Own.has_value() : !end.IsCancelled;
}

} // namespace vx::RaceRules
