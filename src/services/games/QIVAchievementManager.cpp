/*
 * Fills the list of achievements from AchievementTable and polls it during a race. Run keeps the
 * game and the vehicle and starts Watch, which calls Tick, then waits 0.27 seconds, and so on;
 * each Tick takes one measurement for the whole list.
 */
#include "services/games/QIVAchievementManager.h"

#include "contracts/IGameManagerInterface.h"
#include "contracts/IVehicleControlInterface.h"
#include "foundation/config/Game.h"
#include "foundation/config/Switches.h"

namespace vx {

namespace {
constexpr float TickSeconds = 0.27f;
/// Speed and distance without a car, in km/h and metres.
constexpr float NoCarReading = 10;
} // namespace

void QIVAchievementManager::Run(IGameManagerInterface* game, IVehicleControlInterface* vehicle) {
    if (Config::Game::AchievementEnabled()) {
        mGameManager = game;
        mVehicle = vehicle;
        Init();
        StartRoutine(Watch());
    }
}

void QIVAchievementManager::Init() {
    // Both Run and OnFirstFrame come here, so a filled list must not be filled again.
    if (!Config::Game::AchievementEnabled() || !mAchievementsInRace.empty()) {
        return;
    }
    for (const AchievementRow& row : AchievementTable) {
        // The size before the row is appended, so rows count 0, 1, 2 and their order in the table
        // decides their identifiers.
        const auto index = EACHIEVEMENTINDEX(mAchievementsInRace.size());
        mAchievementsInRace.emplace_back(AchievementId(index), index, row.Type, row.Threshold).Init();
    }
}

void QIVAchievementManager::Tick() {
    if (Config::Game::ExternalPause) {
        return;
    }
    const Progress progress = Measure();
    for (QIVAchievement& achievement : mAchievementsInRace) {
        // An achievement earned before still passes its check, but Unlock then returns false and
        // the loop goes on to the next.
        if (achievement.CheckAchievement(progress.Overtake, progress.Speed, progress.Meters) &&
            achievement.Unlock(100)) {
            return;
        }
    }
}

QIVAchievementManager::Progress QIVAchievementManager::Measure() const {
    return {.Overtake = mGameManager ? mGameManager->OvertakeCombo() : 0,
            .Speed = mVehicle ? mVehicle->GetSpeed() : NoCarReading,
            .Meters = mVehicle ? float(mVehicle->GetDistanceMeters()) : NoCarReading};
}

Routine QIVAchievementManager::Watch() {
    while (true) {
        Tick();
        co_await Seconds{TickSeconds};
    }
}

} // namespace vx
