/*
 * Runs a chain of four steps over a live race. Schedule waits, Open halts the race, shows the
 * step's buttons and subscribes to its control, and the press comes back through Passed to Pass,
 * which restarts the race and schedules the next step. After the last step the hidden controls
 * return and the completion action runs. An exception in Pass ends the chain through
 * TutorialException instead, which loads the main menu without calling that action.
 */
#include "game/tutorial/UITutorial.h"

#include "engine/widgets/Label.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "foundation/scheduling/SafeExecutor.h"
#include "game/race/GameManager.h"
#include "game/tutorial/TutorialParts.h"
#include "localisation/LocalizedStringBuilder.h"
#include "player/PlayerData.h"
#include "vehicle/input/IOManager.h"

namespace vx {

using namespace TutorialParts;

namespace {
// The step numbers also stand in StepAt's table, in Schedule's switch and in the handlers that
// call Passed, so a new or moved step has to be changed in all of them.
constexpr int StepCount = 4;
}

// Pressed and Buttons are references to the input manager's event and the tutorial's own list, so
// they stay valid after a temporary Step is gone.
struct UITutorial::Step {
    float Wait; ///< Real seconds of driving before it opens.
    Event<>& Pressed;
    void (UITutorial::*OnPressed)();
    std::string Text;
    const std::vector<Ref<Object>>& Buttons;
};

// The whole table is built on each call, so the texts follow the current language and all four
// text rows must exist whichever step is asked for. An index outside 0 to 3 throws.
UITutorial::Step UITutorial::StepAt(int index) {
    using Words = LocalizedStringBuilder;
    using Self = UITutorial;
    IOManager& input = IOManager::Instance();
    // clang-format off
    const std::array<Step, StepCount> steps{{
        {2, input.OnThrottlePressedEvent, &Self::ThrottlePressedOnTutorial, Words::PressThrottleToAccelerate(), ThrottleButton},
        {4, input.OnBrakePressedEvent, &Self::BrakePressedOnTutorial, Words::PressBrakeToDeccelerate(), BrakeButton},
        {3, input.OnNitroButtonPressedEvent, &Self::NitroButtonPressedOnTutorial, Words::PressNitroToMaxPower(), NitroButton},
        {3, input.OnSelectorButtonPressedEvent, &Self::SelectorButtonPressedOnTutorial, Words::PressHorn(), SelectorButton},
    }};
    // clang-format on
    return steps.at(size_t(index));
}

void UITutorial::OnCreate() {
    mBubbleAE = ScaleAnimatedEnable(TutorialWidget, Vec3{1, 0, 1});
    mLeftArrowAE = ScaleAnimatedEnable(LeftArrow, Vec3{0, 1, 1});
    mRightArrowAE = ScaleAnimatedEnable(RightArrow, Vec3{0, 1, 1});
    for (auto* part : {&mLeftArrowAE, &mRightArrowAE, &mBubbleAE}) {
        part->Hide(0, 0);
    }
}

void UITutorial::SetButtonsShown(bool shown) const {
    // The camera buttons and the gauges belong to no step, so they stay hidden until the tutorial
    // ends.
    for (const auto* group :
         {&ThrottleButton, &BrakeButton, &NitroButton, &SelectorButton, &CameraButton, &RightGauges}) {
        SetShown(*group, shown);
    }
}

void UITutorial::ShoWTutorialUI(Action onComplete) {
    mOnComplete = std::move(onComplete);
    SetButtonsShown(false);
    // With automatic throttle there is no pedal to teach.
    Schedule(PlayerData::Instance().AutomaticThrottle.Get() ? 1 : 0);
}

void UITutorial::Schedule(int index) {
    // The wait comes first and the check for a running race after it: step 1 opens 4 seconds after
    // the throttle step, or later if the race is paused just then.
    DelayedInvoke(this, StepAt(index).Wait, [this, index] {
        WhileRacing(*this, [this, index] {
            switch (index) {
            case 0: Open(0, AnimationSeconds, 0); break;
            case 1: BrakeTutorial(AnimationSeconds, 0); break;
            case 2: NitroTutorial(AnimationSeconds, 0); break;
            default: SelectorTutorial(AnimationSeconds, 0); break;
            }
        });
    });
}

void UITutorial::BrakeTutorial(float duration, float delay) { Open(1, duration, delay); }
void UITutorial::NitroTutorial(float duration, float delay) { Open(2, duration, delay); }
void UITutorial::SelectorTutorial(float duration, float delay) { Open(3, duration, delay); }

// A step listens only once it is open, so that a key that is pressed early cannot use it up.
void UITutorial::Open(int index, float duration, float delay) {
    // A wait may still be pending when the tutorial is given up.
    if (mHasEnded) {
        return;
    }
    const Step step = StepAt(index);
    GameManager::Instance().PauseRace(false);
    TutorialLabel->SetText(step.Text);
    SetShown(step.Buttons, true);
    PointAt(step.Buttons, duration, delay);
    step.Pressed.Subscribe(this, step.OnPressed);
}

void UITutorial::Passed(int index) {
    // A press in the pause menu is ignored but keeps the subscription, so a later one still
    // counts. The halt made by Open must therefore leave the state at eRacing.
    if (!IsRacing()) {
        return;
    }
    // Comes before Pass, so that a second press cannot pass the same step again.
    StepAt(index).Pressed.Unsubscribe(this);
    SafeExecutor::Invoke([&] { Pass(index); }, [this](const std::exception&) { TutorialException(); });
}

// The bubble stands beside the button of the layout in use, on the side towards the middle of the screen.
void UITutorial::PointAt(const std::vector<Ref<Object>>& buttons, float duration, float delay) {
    constexpr float Gap = 88;
    const auto shown = std::ranges::find_if(buttons, [](const Ref<Object>& button) { return button->IsActive(); });
    mBubbleAE.Show(duration, delay);
    // With no active button there is nothing to point at: the bubble shows where it is, without an
    // arrow.
    if (shown == buttons.end()) {
        return;
    }
    const Vec3 button = TutorialWidget->Owner().Parent()->PointToLocal((*shown)->Position());
    // With a bubble 400 wide, a button at x = 500 puts its centre at 500 - (200 + 88) = 212, and
    // one at -500 puts it at -212.
    const Vec3 place = button - Axis::Right * Math::Sign(button.x) * (TutorialWidget->Width() / 2 + Gap);
    (button.x < 0 ? mLeftArrowAE : mRightArrowAE).Show(duration, delay);
    TweenedPositionTransition(TutorialWidget, place, duration, delay, {}, {}, EaseType::Linear);
}

void UITutorial::Pass(int index) {
    GameManager::Instance().StartRace(false);
    mLeftArrowAE.Hide(AnimationSeconds, 0);
    mRightArrowAE.Hide(AnimationSeconds, 0);
    if (index + 1 < StepCount) {
        mBubbleAE.Hide(AnimationSeconds, 0);
        Schedule(index + 1);
        return;
    }
    // The controls and the completion action wait until the bubble has finished hiding.
    mBubbleAE.Hide(AnimationSeconds, 0, [this] {
        SetButtonsShown(true);
        mOnComplete();
    });
}

void UITutorial::TutorialException() {
    mHasEnded = true;
    // Which step is open is not recorded, so all of them are unsubscribed.
    for (int index = 0; index < StepCount; ++index) {
        StepAt(index).Pressed.Unsubscribe(this);
    }
    SetButtonsShown(true);
    GameManager::Instance().LoadMainMenuImmediate();
}

} // namespace vx
