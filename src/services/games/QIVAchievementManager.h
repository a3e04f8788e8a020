// Looks at a running race a few times a second, and unlocks the achievements that it earns.
#pragma once

#include "foundation/Singletons.h"
#include "services/games/QIVAchievement.h"

namespace vx {

class IGameManagerInterface;
class IVehicleControlInterface;

class QIVAchievementManager final : public QIVSingleManager<QIVAchievementManager> {
public:
    /// What the achievements are measured against: a combo, km/h and metres.
    struct Progress {
        int Overtake = 0;
        float Speed = 0;
        float Meters = 0;
    };

    /// Checks from now until the scene ends.
    void Run(IGameManagerInterface* game = nullptr, IVehicleControlInterface* vehicle = nullptr);
    void Init();
    /// Unlocks one achievement at most, so that their notices come one by one.
    void Tick();
    /// Of the race being watched. Without a car, speed and distance read as a crawl that earns nothing.
    Progress Measure() const;

    void OnFirstFrame() override { Init(); }

private:
    Routine Watch();

    std::vector<QIVAchievement> mAchievementsInRace;
    Ref<IGameManagerInterface> mGameManager;
    Ref<IVehicleControlInterface> mVehicle;
};

} // namespace vx
