/*
 * Checks the foundation layer's managers, run-scoped values, game speed, deferred calls, timers,
 * queues, asset loading and sensors. Most tests schedule actions that each append a letter to
 * Calls, advance frames with Step or Wait, then compare the whole string, which proves order,
 * number and absence at once. Game speed and real time are kept apart, since several calls must go
 * on while the game is held.
 */
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "foundation/AddressebleAssetManager.h"
#include "foundation/PerRun.h"
#include "foundation/QIVUtils.h"
#include "foundation/scheduling/CoroutineThread.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "foundation/scheduling/DelayedInvokeInUpdate.h"
#include "foundation/scheduling/MainThreadQueues.h"
#include "foundation/timers/GameSpeed.h"
#include "foundation/timers/PolledTimers.h"
#include "foundation/timers/QIVTimer.h"
#include "foundation/timers/Sensors.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <thread>

namespace vx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct LoneManager : QIVSingleManager<LoneManager> {};

// Ended is static and so outlives the instances. Tests must compare it with an earlier reading,
// not with a fixed number.
struct RunState : QIVSingletone<RunState> {
    ~RunState() { ++Ended; }
    int Laps = 0;
    static inline int Ended = 0;
};

PerRun<int> gBestLap{90};

class Scheduling : public EngineTest {
protected:
    // Members are initialised before this body runs, so Host has already lived through one frame
    // when a test begins.
    Scheduling() { Step(); }
    Action Note(char letter) {
        return [this, letter] { Calls += letter; };
    }

    Ref<Component> Host = Object::Create("Host").Add<Component>();
    std::string Calls;
};

TEST_F(Scheduling, AManagerIsFoundOnlyWhereActiveAndIsMadeOtherwise) {
    Object& hidden = Object::Create("Hidden");
    hidden.Add<LoneManager>();
    hidden.SetActive(false);
    // The inactive manager is passed over, so a new object named after the type is made. Once that
    // one is destroyed, IsDestroyed is true although the hidden manager still exists.
    EXPECT_EQ(LoneManager::Instance().Owner().Name(), "LoneManager");
    LoneManager::Instance().Owner().DestroyNow();
    EXPECT_TRUE(LoneManager::IsDestroyed());
    hidden.SetActive(true);
    EXPECT_EQ(LoneManager::Instance().Owner().Name(), "Hidden");
}

TEST_F(Scheduling, PlainSingletonsAndPerRunValuesStartAfreshWithEachRun) {
    const int endedBefore = RunState::Ended;
    RunState::Instance().Laps = 5;
    gBestLap = 61;
    gBestLap += 1;
    EXPECT_EQ(gBestLap, 62);
    Restart();
    EXPECT_EQ(RunState::Ended, endedBefore + 1);
    // This has to come before the next call to Instance, which makes a new RunState and turns the
    // answer to false.
    EXPECT_TRUE(RunState::IsDestroyed());
    EXPECT_EQ(gBestLap, 90);
    EXPECT_EQ(RunState::Instance().Laps, 0);
    EXPECT_FALSE(RunState::IsDestroyed());
}

TEST_F(Scheduling, TheGameStandsStillWhileAnyoneHoldsItAndPlaysOnAtItsOwnSpeed) {
    using GameSpeed::EHolder;
    GameSpeed::Play(1.2f);
    GameSpeed::Hold(EHolder::eRacePause);
    GameSpeed::Hold(EHolder::eRacePause); // Holds do not nest within one holder.
    GameSpeed::Hold(EHolder::eFullScreenAd);
    GameSpeed::Release(EHolder::eRacePause);
    // A held game runs at LeastScale rather than at a speed of its own choosing. One Release undid
    // both race holds, so the ad alone holds it here.
    EXPECT_EQ(Time::Scale(), Time::LeastScale);
    EXPECT_TRUE(GameSpeed::IsHeldBy(EHolder::eFullScreenAd));
    GameSpeed::Play(1); // Meanwhile the speed of play changes, and is kept for later.
    EXPECT_EQ(Time::Scale(), Time::LeastScale);
    GameSpeed::Release(EHolder::eFullScreenAd);
    EXPECT_FALSE(GameSpeed::IsHeld());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Scheduling, DeferredCallsKeepTheirOwnClocks) {
    GameSpeed::Hold(GameSpeed::EHolder::eRacePause);
    Step();
    DelayedInvoke(Host, 0, Note('a'));
    // The DelayedInvoke is a temporary that is gone at the end of the statement, yet its call
    // still comes. Destroying the object does not cancel what it scheduled.
    DelayedInvoke(Host, 0.001f, Note('b'));
    DelayedInvoke(Host, 2, Note('c'));
    DelayedInvokeScaledTime(Host, 2, Note('x'));
    QIVLibraries::DelayedInvokeInUpdate::Instance().InvkokeLater(1, Note('u'));
    // A delay of 0 runs inside the call itself, while 0.001 waits for a later frame.
    EXPECT_EQ(Calls, "a");
    Wait(1.9f);
    EXPECT_EQ(Calls, "abu");
    Wait(0.2f);
    // 'c' arrives after 2 real seconds despite the hold, but 'x' counts scaled time and has hardly
    // advanced.
    EXPECT_EQ(Calls, "abuc");
}

TEST_F(Scheduling, ADeferredCallCanBePausedCancelledReplacedOrOrphaned) {
    DelayedInvoke paused(Host, 1, Note('p'));
    paused.Pause();
    DelayedInvoke cancelled(Host, 1, Note('x'));
    // Scheduling again on the same object replaces 'x' with 'y'. Cancel then drops 'y', and the
    // object can still be used for 'b'.
    cancelled.InvokeLater(Host, 1, Note('y'));
    cancelled.Cancel();
    cancelled.InvokeLater(Host, 1, Note('b'));
    DelayedInvoke::InvokeNextFrameUnique(Host, Note('z'));
    // The second unique call for the same host replaces the first, so 'z' never runs.
    DelayedInvoke::InvokeNextFrameUnique(Host, Note('a'));
    Wait(3);
    EXPECT_EQ(Calls, "ab");
    paused.Resume();
    DelayedInvoke(Host, 2, Note('o'));
    Wait(1.1f);
    // 'o' has waited 1.1 of its 2 seconds. Deactivating the host drops it for good, and activating
    // the host again does not bring it back.
    Host->Owner().SetActive(false);
    Host->Owner().SetActive(true);
    Wait(2);
    EXPECT_EQ(Calls, "abp");
}

TEST_F(Scheduling, TheLastTickComesTwoFramesLateUnlessCancelled) {
    CoroutineThread finished;
    CoroutineThread cancelled;
    finished.Tick(Host, 0, Note('t'), Note('L'));
    cancelled.Tick(Host, 0, {}, Note('x'));
    Step();
    // One frame has passed and the last tick is due on the second, so a cancel here is still in
    // time. The empty tick action is accepted.
    cancelled.Cancel();
    EXPECT_EQ(Calls, "t");
    Step();
    EXPECT_EQ(Calls, "tL");
}

TEST_F(Scheduling, ATimerTellsEachSecondAndThenExpires) {
    QIVTimer timer(3, "Test");
    timer.OnIntegerSubTick.Subscribe([this](int second) { Calls += std::to_string(second); });
    timer.OnTick.Subscribe(Note('T'));
    timer.OnLastTick.Subscribe(Note('L'));
    timer.Start(Host);
    Wait(4);
    // Both ends are told, so 3 seconds give four whole-second calls. The tick and last tick follow
    // the 0, in that order.
    EXPECT_EQ(Calls, "3210TL");
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(Scheduling, ACountdownLabelShowsEverySecondOnceAndInOrder) {
    // As the daily gifts and the lucky wheel show what is left: at each whole second, from the timer's value.
    QIVTimer timer(120, "DailyGifts");
    std::vector<std::string> shown;
    timer.OnIntegerSubTick.Subscribe([&](int) {
        // The cast drops the fraction, so a value such as 119.98 is shown as 119. That is why the
        // expected labels begin at 119 and not at 120.
        const std::string label = QIVUtils::LongSecondsToTime_Day(int64_t(timer.Value()));
        // Only a repeat of the latest label is skipped. A skipped second or one out of order still
        // makes the lists differ.
        if (shown.empty() || shown.back() != label) {
            shown.push_back(label);
        }
    });
    timer.Start(Host);
    Wait(121);
    std::vector<std::string> expected;
    for (int64_t second = 119; second >= 0; --second) {
        expected.push_back(QIVUtils::LongSecondsToTime_Day(second));
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(Scheduling, ALongTimerKeepsItsRateWhenRestartedWithinAFrame) {
    // Floats of this size are 1 apart, so taking one frame's time from such a value would change
    // nothing. Elapsed must still come to 60, and the repeated starts must not make the timer run
    // two or three times as fast.
    QIVTimer timer(9999999, "Race");
    timer.Start(Host);
    timer.Stop();
    timer.Start(Host);
    timer.Pause();
    timer.Start(Host);
    Wait(60);
    EXPECT_NEAR(timer.Elapsed(), 60, 0.1);
}

TEST_F(Scheduling, AQueueRunsEveryEntryOnceWhateverTheOthersDo) {
    RunOnTheUpdate& queue = *RunOnTheUpdate::Instance();
    queue.Run([] { throw std::runtime_error("bad"); });
    // An entry added while the queue is running waits for the next frame, so 'n' is missing after
    // the first Step.
    queue.Run([&] { queue.Run(Note('n')); });
    queue.Run(Host.Get(), Note('x'));
    queue.Run(Note('a'));
    // The entry for 'x' is tied to Host and is dropped because Host is gone before the queue runs.
    Host->DestroyNow();
    Step();
    EXPECT_EQ(Calls, "a");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[RunOnTheUpdate Exception]")));

    int count = 0;
    const auto post = [&] {
        for (int i = 0; i < 500; ++i) {
            queue.Run([&count] { ++count; });
        }
    };
    {
        // The threads post while frames are running. Both are joined at the end of this block, so
        // the Step after it finds all remaining entries and the count must be 2 * 500 = 1000.
        const std::jthread first(post);
        const std::jthread second(post);
        Step(20);
    }
    Step();
    EXPECT_EQ(count, 1000);
    EXPECT_EQ(Calls, "an");
}

TEST_F(Scheduling, AFailedAssetIsRetriedBehindTheOthersAndABatchComesShort) {
    Templates::Add("Car", [](Object&) {});
    AddressebleAssetManager& assets = AddressebleAssetManager::Instance();
    Ref<Object> car;
    assets.LoadItem("Missing", {}, {}, [this](Object* item) { Calls += item ? "?" : "none "; });
    assets.LoadItem("Car", {1, 2, 3}, {}, [&](Object* item) {
        car = item;
        Calls += "car ";
    });
    Step(10);
    // "Missing" was asked for first but answers last, because its retries go behind "Car". Its
    // callback still comes, with null, and the failure is reported once.
    EXPECT_EQ(Calls, "car none ");
    EXPECT_EQ(car->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(assets.PendingLoadCount(), 0);
    EXPECT_EQ(TakeErrors().size(), 1U);

    size_t made = 0;
    assets.EreaseItem(car);
    assets.LoadItems({"Car", "Missing", "Car"}, 4, [&made](const std::vector<Object*>& all) { made = all.size(); });
    Step(5);
    EXPECT_FALSE(car);
    // Three names times 4 copies make 12 loads. The 4 of "Missing" fail with an error each, and
    // the batch still answers with the other 8.
    EXPECT_EQ(made, 8U);
    EXPECT_EQ(TakeErrors().size(), 4U);
}

TEST_F(Scheduling, SensorsAndPolledTimersFireOnce) {
    Host->Owner().SetEuler({0, 0, 170});
    const InverseSensor overturned(*Host, Host->Owner(), 1, 60, Note('i'));
    const StopSensor stopped(Host, 0.1f, 0.5f, 5, Note('s'));
    const StopSensor tooLate(Host, 0.1f, 2, 1, Note('x'));
    Pulser pulser(0.5f, 0.5f, 2);
    pulser.Start();
    Timer timer(2, true, "Test");
    int highFrames = 0;
    // Step is the loop's increment, so the pulser and timer are polled before each frame advances.
    // Polling goes on after the timer is due, which shows that Tick returns true just once.
    for (int frame = 0; frame < 180; ++frame, Step()) {
        highFrames += pulser.Output() ? 1 : 0;
        Calls += timer.Tick() ? "t" : "";
    }
    EXPECT_EQ(Calls, "sit");
    // Two pulses of 0.5 s make one second, or about 60 frames. The tolerance allows for a frame at
    // the edges of each pulse.
    EXPECT_NEAR(highFrames, 60, 2);
}

} // namespace
} // namespace vx
