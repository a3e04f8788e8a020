/*
 * Works out cash rewards and picks the lucky wheel's prize car. The two cash rewards start from a
 * base in the remote configuration and grow with the player's wealth or quality level, up to a
 * limit. The daily amount is kept in a member, so that a later call can repeat it without working
 * it out again.
 */
#include "player/GameScenario.h"

#include "engine/storage/DataFile.h"
#include "foundation/Saturate.h"
#include "player/PlayerData.h"
#include "player/RemoteConfig.h"

#include <algorithm>

namespace vx {

namespace {

constexpr int MostCashForVideo = 10000;
constexpr int64_t MostDailyBonusInBases = 4;

/// The base wins over the limit, should the two cross.
int Bounded(int64_t amount, int base, int64_t limit) {
    return amount < base ? base : SaturateToInt(double(std::min(amount, limit)));
}

} // namespace

int GameScenario::CalculateCashRewardForVideoAd() const {
    const RemoteConfig& remote = RemoteConfig::Instance();
    const int base = remote.RewardedCashBase();
    const int divisor = remote.RewardedCashDivident();
    const auto step = float(remote.RewardedCashRound());

    // A divisor of 0 turns the wealth share off.
    const int64_t share = divisor == 0 ? 0 : GameStats::Instance().Wealth() / divisor;
    // Rounds to the nearest step: base 500, wealth 123,456 and divisor 100 make 500 + 1234 = 1734,
    // which a step of 100 turns into 1700. A step of 0 gives 0, which Bounded lifts to a positive
    // base.
    const int rounded = step == 0 ? 0 : SaturateToInt(std::nearbyint(float(base + share) / step) * step);
    return Bounded(rounded, base, MostCashForVideo);
}

// Half a coefficient more for each further block of quality levels.
int GameScenario::CalculateDaiyBonusBaseMoney(bool refresh) {
    if (refresh) {
        const RemoteConfig& remote = RemoteConfig::Instance();
        const int base = remote.DailyBonusBase();
        const float levelsPerBlock = remote.DailyBonusDivident();
        const auto level = float(GameStats::Instance().PlayerQualityLevel());

        // The first block earns nothing extra. With 10 levels to a block, level 10 gives 0 and
        // level 25 gives 3 - 1 = 2. Level 0 gives -1, and with a positive coefficient Bounded
        // brings the amount back to the base.
        const int64_t blocks = levelsPerBlock == 0 ? 0 : int64_t(std::ceil(level / levelsPerBlock)) - 1;
        // Multiplying before halving keeps the half of an odd count: a coefficient of 500 and 3
        // blocks add 750.
        const int64_t amount = base + remote.DailyBonusCoefficient() * blocks / 2;
        mDailyBonusBaseMoney = Bounded(amount, base, MostDailyBonusInBases * base);
    }
    return mDailyBonusBaseMoney;
}

// Two thirds, in whole thousands.
int GameScenario::CalculateDaiyIncrementBaseMoney(int baseMoney) const {
    // The division drops the remainder before the thousands are restored: 5000 gives 10000 / 3000
    // = 3, so 3000. Anything from 0 to 1499 gives 0. The 64-bit product keeps the doubling from
    // overflowing.
    return int(2 * int64_t{baseMoney} / 3000 * 1000);
}

std::string GameScenario::GetDesirableVehicle() const {
    const DataNode prizes = DataFile::Load("tables/prize-cars.toml");
    const int level = GameStats::Instance().PlayerQualityLevel();
    std::vector<std::string> candidates;
    for (const DataNode& band : prizes["bands"].Items()) {
        // A later band that fits replaces an earlier one, so the table has to list its bands by
        // rising level. A band without a starting level fits every player.
        if (level >= band["from_level"].Or(level)) {
            candidates = band["cars"].Texts();
        }
    }
    const auto found = std::ranges::find_if(candidates, [](const std::string& key) {
        const VehicleInfo* car = VehicleInfo::GetVehicleInfoByName(key);
        return car && !car->Owned.Get();
    });
    // The fallback also serves when no band fitted, since the candidates are then empty.
    return found == candidates.end() ? prizes["when_all_owned"].Text() : *found;
}

} // namespace vx
