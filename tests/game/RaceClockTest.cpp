// The race's frame time: every part of a race steps with the same one in a frame, whichever updates first.
#include "contracts/RaceClock.h"
#include "content/Content.h"
#include "engine/scene/Scenes.h"
#include "game/race/GameManager.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

/// Reads the frame time where the player's car does.
struct EarlyReader final : Component {
    static constexpr int Order = 0;
    float Read = -1;
    void OnUpdate() override { Read = RaceClock::DeltaTime; }
};

/// After every update: what the race manager has written for this frame by then.
struct LateReader final : Component {
    static constexpr int Order = 1000;
    Ref<EarlyReader> Early;
    int Frames = 0;
    int Stale = 0;
    void OnUpdate() override {
        ++Frames;
        Stale += Early->Read != RaceClock::DeltaTime.Get();
    }
};

using RaceClockTest = EngineTest;

TEST_F(RaceClockTest, TheCarStepsWithThisFramesTimeThroughAPauseAndItsEnd) {
    Content::Install();
    Content::Start(); // A first start goes straight into the first race.
    const auto manager = [] { return Scenes::FindComponent<GameManager>(); };
    ASSERT_TRUE(StepUntil([&] { return manager() && manager()->GameState() == GameManager::EGameState::eRacing; }, 30));
    Object& probe = Object::Create("Probe");
    auto& late = probe.Add<LateReader>();
    late.Early = probe.Add<EarlyReader>();
    Wait(2);
    manager()->PauseRace();
    Wait(0.5f);
    manager()->StartRace(false);
    Wait(0.5f);
    EXPECT_GT(late.Frames, 150);
    EXPECT_EQ(late.Stale, 0);
}

} // namespace
} // namespace vx
