// Whatever a server sends, the rewards can be worked out, and are never below their bases.
#include "fuzz/FuzzEngine.h"
#include "player/GameScenario.h"
#include "player/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vx;
    Fuzz::StartEngine();
    const std::string input(reinterpret_cast<const char*>(data), size);
    RemoteConfig& remote = RemoteConfig::Instance();
    GameScenario& scenario = GameScenario::Instance();
    // The second form puts the input where the rewards are read.
    for (const std::string& text : {input, "0:0:0:0:0:" + input}) {
        remote.Parse(text);
        Fuzz::Require(scenario.CalculateCashRewardForVideoAd() >= std::min(remote.RewardedCashBase(), 10000));
        const int daily = scenario.CalculateDaiyBonusBaseMoney();
        Fuzz::Require(remote.DailyBonusBase() < 0 || daily >= remote.DailyBonusBase());
        scenario.CalculateDaiyIncrementBaseMoney(daily);
    }
    return 0;
}
