#include "services/games/QIVAchievementManager.h"

#include "contracts/IGameManagerInterface.h"
#include "contracts/IVehicleControlInterface.h"
#include "foundation/config/Game.h"
#include "foundation/config/Switches.h"

namespace vx {

namespace {
constexpr float TickSeconds = 0.27f;
}

void QIVAchievementManager::Run(IGameManagerInterface* game, IVehicleControlInterface* vehicle) {
    if (Config::Game::AchievementEnabled()) {
        mGameManager = game;
        mVehicle = vehicle;
        Init();
        StartRoutine(Watch());
    }
}

void QIVAchievementManager::Init() {
    if (!Config::Game::AchievementEnabled() || !mAchievementsInRace.empty()) {
        return;
    }
    for (const AchievementRow& row : AchievementTable) {
        const auto index = EACHIEVEMENTINDEX(mAchievementsInRace.size());
        mAchievementsInRace.emplace_back(AchievementId(index), index, row.Type, row.Threshold).Init();
    }
}

void QIVAchievementManager::Tick() {
    if (Config::Game::ExternalPause) {
        return;
    }
    const int combo = mGameManager ? mGameManager->OvertakeCombo() : 0;
    const float speed = mVehicle ? mVehicle->GetSpeed() : 0;
    const float meters = mVehicle ? float(mVehicle->GetDistanceMeters()) : 0;
    for (QIVAchievement& achievement : mAchievementsInRace) {
        if (achievement.CheckAchievement(combo, speed, meters) && achievement.Unlock(100)) {
            return;
        }
    }
}

Routine QIVAchievementManager::Watch() {
    while (true) {
        Tick();
        co_await Seconds{TickSeconds};
    }
}

} // namespace vx
