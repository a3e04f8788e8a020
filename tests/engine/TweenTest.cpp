/*
 * Checks tweens by starting them on two scene objects and moving time forward with Step or Wait.
 * Callbacks append letters to one shared string, so a single comparison shows which tweens
 * completed and in what order. Transforms are read back where the value itself matters.
 */
#include "engine/core/Time.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

class TweenTest : public EngineTest {
protected:
    // The setter does nothing, so such a tween matters only for its completion, which adds the
    // mark to Completed. A missing letter therefore means that the tween was ended early or has
    // not finished.
    TweenId Mark(Object& object, char mark, float seconds, std::string name = {}) {
        const Action record = [this, mark] { Completed += mark; };
        return Tweens::Value(object, 0, 1, [](float) {},
                             {.Seconds = seconds, .Name = std::move(name), .OnComplete = record});
    }

    Object& First = Object::Create("First");
    Object& Second = Object::Create("Second");
    std::string Completed;
};

TEST_F(TweenTest, WaitsItsDelayFollowsItsCurveAndLandsExactly) {
    Tweens::MoveTo(First, {80, 0, 0.1f},
                   {.Seconds = 1, .Delay = 0.5f, .Curve = Easing::eCubicIn, .OnStart = [&] { Completed += 's'; }});
    Step(1, 0.25f);
    EXPECT_EQ(Completed, "");
    Step(3, 0.25f);
    EXPECT_EQ(Completed, "s");
    // One second has passed, of which 0.5 was delay. Half way along a cubic curve gives 0.5 * 0.5
    // * 0.5 = 0.125, and 0.125 * 80 = 10.
    EXPECT_FLOAT_EQ(First.LocalPosition().x, 10);
    Step(2, 0.25f);
    EXPECT_EQ(First.LocalPosition(), Vec3(80, 0, 0.1f));
    EXPECT_EQ(Tweens::Count(First, TweenKind::eMove), 0);
}

TEST_F(TweenTest, OnlyGameTimeTweensWaitForAPausedGame) {
    Time::SetScale(0.00001f);
    const TweenId scaled = Tweens::ScaleTo(First, Vec3{2}, {.Seconds = 0.1f, .InGameTime = true});
    Mark(First, 'a', 0.1f);
    Wait(0.2f);
    EXPECT_EQ(Completed, "a");
    EXPECT_TRUE(Tweens::IsRunning(scaled));
}

TEST_F(TweenTest, CompletesInTheOrderOfStartingUnlessStopped) {
    Mark(Second, 'a', 0.1f);
    TweenId doomed;
    // The callback captures doomed by reference because the id is assigned on the next line. It
    // runs during the Step below, when 'x' is due in the same frame but was started later, so the
    // stop still prevents it.
    Tweens::ScaleTo(First, Vec3{2}, {.Seconds = 0.1f, .OnComplete = [&] { Tweens::Stop(doomed); }});
    doomed = Mark(First, 'x', 0.1f);
    Mark(First, 'y', 0.1f, "Named");
    Mark(Second, 'b', 0.05f, "Named");
    // Stopping by name is limited to the given object: 'y' goes, while 'b' on Second has the same
    // name and lives on.
    Tweens::Stop(First, "Named");
    EXPECT_EQ(Tweens::Count(First, TweenKind::eValue), 1);
    Step(1, 0.2f);
    // Both tweens are due within the single 0.2 s frame, so 'a' precedes 'b' although 'b' is
    // shorter.
    EXPECT_EQ(Completed, "ab");
}

TEST_F(TweenTest, EndsSilentlyWithItsObject) {
    Mark(First.AddChild("Child"), 'x', 0.1f);
    Mark(Second, 'y', 0.1f);
    First.SetActive(false);
    // A tween started on an inactive object must not complete later either, even once the object
    // is active again.
    Mark(First, 'z', 0.1f);
    First.SetActive(true);
    Second.DestroyNow();
    Wait(0.3f);
    EXPECT_EQ(Completed, "");
}

TEST_F(TweenTest, AFailingCallbackEndsOnlyItsOwnTween) {
    Tweens::Value(First, 0, 1, [](float) { throw std::runtime_error("broken"); }, {.Seconds = 0.1f});
    Mark(First, 'a', 0.1f);
    Wait(0.2f);
    // The setter would throw again on a further frame, so one error shows that the tween ended at
    // its first failure.
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(Completed, "a");
}

TEST_F(TweenTest, OverlappingPunchesLeaveTheScaleAsItWas) {
    Tweens::Punch(First, Vec3{1}, {.Seconds = 1});
    Step(3);
    EXPECT_GT(First.LocalScale().x, 1.1f);
    // The second punch starts while the scale is still enlarged. It must return to the scale from
    // before the first punch, not to the one it finds.
    Tweens::Punch(First, Vec3{1}, {.Seconds = 1});
    Wait(1.1f);
    EXPECT_EQ(First.LocalScale(), Vec3{1});
}

TEST_F(TweenTest, APropertyTweenFinishesAtEitherEndOrRepeats) {
    auto& once = First.Add<ScaleTween>(Vec3{0}, Vec3{2});
    once.OnFinished.Subscribe([&] { Completed += First.LocalScale().x > 1 ? 'e' : 'b'; });
    Second.Add<PositionTween>(Vec3{0}, Vec3{4}, TweenTiming{.Repeat = TweenRepeat::eBackAndForth});
    Step(5, 0.25f);
    // After 1.25 s the tween has reached 4 at one second and come a quarter of the way back: 4 - 1
    // = 3.
    EXPECT_FLOAT_EQ(Second.LocalPosition().x, 3);
    once.PlayBackward();
    Step(8, 0.25f);
    EXPECT_EQ(Completed, "eb");
}

} // namespace
} // namespace vx
