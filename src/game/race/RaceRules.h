// The arithmetic of a race that needs no scene.
#pragma once

#include <optional>
#include <vector>

namespace vx::RaceRules {

/// Integer division to the nearest, ties to even. Exact where a float would be off by one.
int RoundedQuotient(long long dividend, int divisor);
/// Metres, moved to the nearest tenth of a mile.
int RoundToTenthsOfMile(int metres);

/// The infinite mode eases its traffic for a breather every few kilometres. None where the density stays as it is.
std::optional<int> InfiniteTrafficDensity(int metres, bool isTwoWay, bool isHard);

/// In gold. Continues count from 1.
constexpr int ContinueCost(int number) { return 2 * number - 1; }
/// The first two are offered even without the gold, since a video may pay for them.
constexpr bool IsContinueOffered(int number, int gold) {
    return number < 3 || (number == 3 && gold >= ContinueCost(number));
}

/// What one game knows at the end of an online race. A time is the race time at the finish, or absent while unknown.
struct OnlineEnd {
    std::optional<float> Own;
    std::optional<float> Opponent;
    bool IsInRoom = true;
    bool IsOpponentInRoom = true;
    bool IsCancelled = false;
    bool Leads = false; ///< The leader wins a tie, so that both games name the same winner
};
/// Both games decide alike from the same two times, whichever arrived first: the lower race time wins.
bool WinsOnline(const OnlineEnd& end);

/// The lanes to clear ahead of a car that goes on from where it stands.
std::vector<int> LanesAround(float x);

} // namespace vx::RaceRules
