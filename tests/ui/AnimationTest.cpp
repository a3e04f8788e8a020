/*
 * Checks the animations of the screens by their end state and by the order of their callbacks.
 * Note makes a callback that adds its text to Calls, so one string shows which callbacks ran and
 * in what order. Time passes through frames of a chosen length, which lets a test stop halfway
 * through a tween or compute the exact frame on which it ends.
 */
#include "UiTest.h"
#include "engine/input/Device.h"
#include "engine/tween/PropertyTween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/NumberText.h"
#include "foundation/QIVUtils.h"
#include "foundation/timers/GameSpeed.h"
#include "ui/animation/FadeAnimatedEnable.h"
#include "ui/animation/PointsCounter.h"
#include "ui/animation/PositionAnimatedEnable.h"
#include "ui/animation/ScaleAnimatedEnable.h"
#include "ui/animation/UITweenStarter.h"

namespace vx {
namespace {

using Format = PointsCounter::EPointsCounterFormat;

class AnimationTest : public UiTest {
protected:
    Label& Text = Make<Label>();
    // Has to follow Text, whose owner it refers to.
    Object& TextObject = Text.Owner();
};

TEST_F(AnimationTest, ShortTransitionsEndInsideTheirConstructor) {
    // The limit depends on the kind: a fade of 0.0299 ends at once and one of 0.03 below is
    // tweened, while an object's move of 0.04 still ends at once. Without a label or widget to act
    // on, the callback is not called.
    TweenedFadeTransition(Text, 1, 0.5f, 0.0299f, 0.03f, Note("fade "));
    TweenedPositionTransition(Text, {5, 0, 0}, 0, 1, Note("move "), Note("never"));
    TweenedPositionObjectTransition(TextObject, {7, 0, 0}, 0.04f, 0, Note("object "));
    TweenedScaleToTransition(TextObject, Vec3{2}, 0, 0, 1, 0, Note("scale "), Note("start "));
    TweenedColorToTransition(Make(), Colors::Black, 0, 0, Note("no label"));
    TweenedFadeTransition(nullptr, 0, 1, 0, 0, Note("no widget"));
    EXPECT_EQ(Calls, "fade move object start scale ");
    EXPECT_EQ(Text.Alpha(), 0.5f);
    EXPECT_EQ(TextObject.LocalPosition().x, 7);

    Calls.clear();
    // A fade without a duration but with a delay of 0.1 has to wait, so the alpha is still 1 right
    // after it. The tweened fade of 0.03 seconds ends before it.
    TweenedFadeTransition(Text, 1, 0, 0, 0.1f, Note("late"));
    TweenedFadeTransition(Make(), 1, 0, 0.03f, 0, Note("tweened "));
    EXPECT_EQ(Text.Alpha(), 1);
    Wait(0.15f);
    EXPECT_EQ(Calls, "tweened late");
    EXPECT_EQ(Text.Alpha(), 0);
}

TEST_F(AnimationTest, CancelStopsOnlyItsOwnTransition) {
    auto& sprite = Make<Sprite>();
    // Kept in a variable so that it can be cancelled. The others are temporaries, and their tweens
    // run on after the objects are gone.
    const TweenedFadeTransition fade(Text, 1, 0, 1, 0, Note("fade"));
    TweenFillToTransitition(sprite, 0, 1, 1, 0, Note("fill "));
    TweenedColorToTransition(Text, Colors::Black, 1, 0, Note("colour "));
    TweenedPunchScaleTransition(sprite, Vec3{1}, 0.5f, 0, 2, Note("punch"));
    Step(3);
    const float alpha = Text.Alpha();
    fade.Cancel();
    Wait(1.2f);
    EXPECT_EQ(Calls, "fill colour punch");
    EXPECT_EQ(Text.Alpha(), alpha);
    EXPECT_EQ(Text.Tint(), Colors::Black);
    EXPECT_EQ(sprite.Owner().LocalScale(), Vec3{1});
}

TEST_F(AnimationTest, ScalesRepeatAndReplaceEachOther) {
    TweenedScaleToTransition(TextObject, Vec3{9}, 1, 0, 1, 0, Note("replaced"));
    TweenedScaleToTransition(TextObject, Vec3{2}, 0.25f, 0.25f, 3, 0, Note("E"), Note("S"));
    // A round takes its delay of 0.25 and its duration of 0.25, so three rounds need 1.5 seconds.
    // After five frames, at 1.25, the end has not been reported; the sixth brings it.
    Step(5, 0.25f);
    EXPECT_EQ(Calls, "S");
    Step(1, 0.25f);
    TweenedScaleFromTransition(TextObject, Vec3{0}, 0.5f, 0, 2, "linear", Note("e"), Note("s"));
    Step(1, 0.25f);
    // Halfway through a linear round from 0 to the scale of 2 that the object had.
    EXPECT_EQ(TextObject.LocalScale(), Vec3{1});
    Step(3, 0.25f);
    // The scale from a value reports a start in both of its rounds, the scale to a value just one
    // for its three.
    EXPECT_EQ(Calls, "SEsse");
    EXPECT_EQ(TextObject.LocalScale(), Vec3{2});
}

template <class Animator> class AnimatorTest : public AnimationTest {};
using Animators = testing::Types<PositionAnimatedEnable, ScaleAnimatedEnable, FadeAnimatedEnable>;
TYPED_TEST_SUITE(AnimatorTest, Animators);

TYPED_TEST(AnimatorTest, ShowsAgainAfterAnyInterruption) {
    Object& object = this->TextObject;
    object.SetLocalPosition({30, 40, 0});
    this->Text.SetAlpha(0.8f);
    TypeParam animator(this->Text);
    // Starts out hidden, so that the first Show has something to do.
    animator.Hide(0, 0);

    const Action interruptions[] = {[&] { animator.Hide(0.1f, 0); }, [&] { object.SetActive(false); }};
    for (const Action& interrupt : interruptions) {
        // Five frames into half a second the object is between its two states. The values checked
        // later must be those from before the animation, not the ones it was interrupted at.
        animator.Show(0.5f, 0, this->Note("interrupted"));
        this->Step(5);
        interrupt();
        this->Wait(0.6f);
        ASSERT_FALSE(object.IsActive());

        animator.Show(this->Note("S"));
        this->Wait(0.15f);
        EXPECT_EQ(object.LocalPosition(), Vec3(30, 40, 0));
        EXPECT_EQ(object.LocalScale(), Vec3{1});
        EXPECT_EQ(this->Text.Alpha(), 0.8f);

        animator.Hide(this->Note("H"));
        // The first hide is still under way, so this one is ignored along with its callback.
        animator.Hide(this->Note("second hide"));
        this->Wait(0.15f);
    }
    EXPECT_EQ(this->Calls, "SHSH");
}

TEST_F(AnimationTest, OnlyTheScaleAnimatorIsSilentWithNothingToDo) {
    PositionAnimatedEnable slide(Text);
    ScaleAnimatedEnable scale(Text);
    FadeAnimatedEnable fade(Text);
    // The object is already shown. The slide and the fade call back at once all the same, and the
    // scale stays silent unless the last argument of Hide, used below, asks for it.
    slide.Show(Note("p"));
    scale.Show(Note("x"));
    fade.Show(Note("f"));
    Root.Owner().SetActive(false);
    slide.Hide(Note("P"));
    scale.Hide(Note("X"));
    fade.Hide(Note("F"));
    scale.Hide(Note("!"), false, true);
    EXPECT_EQ(Calls, "pfPF!");
    // With the root switched off the object is inactive anyway, so its own flag is what shows that
    // Hide worked.
    EXPECT_FALSE(TextObject.IsActiveSelf());
}

TEST_F(AnimationTest, ASlideOutCanBeOverriddenAndFollowsAResize) {
    Text.SetAnchor(AnchorSide::eRight, {.Target = Root, .Relative = 1});
    const float home = TextObject.LocalPosition().x;
    PositionAnimatedEnable slide(Text, Vec3{500, 0, 0});
    slide.Hide(0.2f, 0, Note("hidden"));
    Step(3);
    slide.Show(0.2f, 0, Note("shown"), {}, EaseType::Out, true, true);
    // The overriding Show starts from the full offset of 500, not from where the slide had got to.
    EXPECT_EQ(TextObject.LocalPosition().x, home + 500);
    Send(ResizeEvent{1480, 720});
    Wait(0.3f);
    EXPECT_EQ(Calls, "shown");
    // The window grows by 200 about its centre, so the right edge moves by 100, and the slide must
    // end at the new place.
    EXPECT_FLOAT_EQ(TextObject.LocalPosition().x, home + 100);
}

TEST_F(AnimationTest, TheStarterReplaysTweensWheneverTheObjectIsShown) {
    TextObject.Add<ScaleTween>(Vec3{0}, Vec3{1}, TweenTiming{.Seconds = 0.1f});
    TextObject.Add<UITweenStarter>();
    for (int round = 0; round < 2; ++round) {
        // The start scale is set without waiting for a frame, so the object does not appear at
        // full size first.
        EXPECT_EQ(TextObject.LocalScale(), Vec3{0});
        Wait(0.2f);
        EXPECT_EQ(TextObject.LocalScale(), Vec3{1});
        TextObject.SetActive(false);
        TextObject.SetActive(true);
    }
}

TEST_F(AnimationTest, ACounterStepsEvenlyEvenInAPausedGame) {
    GameSpeed::Hold(GameSpeed::EHolder::eRacePause);
    // Sets the frame length that the counter reads as it starts. One second at 0.02 makes 50 steps
    // of 2, the first taken in the constructor. After 49 frames it shows 100, and the callback
    // comes one frame later.
    Step(1, 0.02f);
    PointsCounter("", Text, Format::METER_FORMAT, 0, 100, 1, "+", Note("done"));
    EXPECT_EQ(Text.Text(), "+2 m");
    Step(49, 0.02f);
    EXPECT_EQ(Text.Text() + Calls, "+100 m");
    Step(1, 0.02f);
    EXPECT_EQ(Text.Text() + Calls, "+100 mdone");
}

TEST_F(AnimationTest, ACountersPlusGivesWayToTheFiguresOwnMinus) {
    Step(1, 0.02f);
    // A tenth of a second makes five steps of -1, so the target is reached on the fourth frame and
    // then stays. The plus is left out for negative figures.
    PointsCounter("", Text, Format::INTEGER, 0, -5, 0.1f, "+", {});
    std::vector<std::string> shown{Text.Text()};
    for (int frame = 0; frame < 8; ++frame) {
        Step(1, 0.02f);
        shown.push_back(Text.Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"-1", "-2", "-3", "-4", "-5", "-5", "-5", "-5", "-5"}));
    PointsCounter("", Text, Format::INTEGER, 0, 5, 0, "+", {});
    EXPECT_EQ(Text.Text(), "+5");
}

TEST_F(AnimationTest, ACounterAlwaysEndsOnItsTarget) {
    // The first case has a frame of no length to divide by. In the second a step is 0.04, which a
    // float near 16,000,000 loses when it is added, so the end must be set and not summed up. The
    // time is cut and not rounded: 65.37 seconds reads 1:05.3.
    const struct {
        float FrameSeconds, From, To;
        Format Pattern;
        const char* End;
    } cases[] = {
        {0, 5, 80, Format::INTEGER, "80"},
        {0.02f, 16'000'000, 16'000'002, Format::INTEGER, "16000002"},
        {0.02f, 10, 0, Format::ONE_DECIMAL_DIGIT, "0.0"},
        {0.02f, 0, 0, Format::TWO_DECIMAL_DIGIT, "0"},
        {0.02f, 0, 65.37f, Format::TIME_FORMAT, "1:05.3"},
    };
    for (const auto& test : cases) {
        Calls.clear();
        Step(1, test.FrameSeconds);
        PointsCounter("", Text, test.Pattern, test.From, test.To, 1, Note("done"));
        Wait(1);
        EXPECT_EQ(Text.Text(), test.End);
        EXPECT_EQ(Calls, "done") << test.End;
    }
}

// Whatever the device's language, every figure on a screen has the mark of the race clock beside it.
TEST_F(AnimationTest, NumbersFollowTheirPatternWithOneDecimalMarkInEveryLanguage) {
    // Halves round away from zero, so 12.5 gives 13. A value that rounds to zero loses its minus,
    // "#" leaves out digits that are not needed, down to an empty text for 0, and "0" pads.
    const std::tuple<double, const char*, const char*> cases[] = {
        {12.5, "0", "13"},         {0, "0", "0"},         {-0.004, "0.00", "0.00"},
        {-1.256, "0.00", "-1.26"}, {9.96, "0.0", "10.0"}, {2, "##.#", "2"},
        {0.5, "##.#", ".5"},       {0, "#", ""},          {0.93, "00.00", "00.93"},
    };
    for (const char* tag : {"en", "tr-TR", "de-DE", "fr-FR", "es-ES", "pt-BR", "pt-PT", "ru-RU", "nl"}) {
        Device::Current().Language = tag;
        for (const auto& [value, pattern, text] : cases) {
            EXPECT_EQ(FormatNumber(value, pattern), text) << tag;
        }
        EXPECT_EQ(QIVUtils::FloatToTime(113.3f), "1:53.3") << tag;
    }
}

} // namespace
} // namespace vx
