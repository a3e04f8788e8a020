/*
 * Runs a chain of six steps, one open at a time. Open halts the race, shows the step's keys and
 * subscribes to its control; Pressed counts the presses, and Pass restarts the race and opens the
 * next step after a wait. The last step and SkipTutorial both end in Finish, which calls the
 * completion action once. OnUpdate hides the bubble's content during a pause or countdown.
 */
#include "game/tutorial/UITutorialWebGL.h"

#include "engine/widgets/Label.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "game/race/GameManager.h"
#include "game/tutorial/TutorialParts.h"
#include "localisation/LocalizedStringBuilder.h"
#include "vehicle/input/IOManager.h"

namespace vx {

using namespace TutorialParts;

namespace {
constexpr int StepCount = 6;
}

struct UITutorialWebGL::Step {
    float Wait; ///< Game seconds of driving before it opens.
    Event<>& Pressed;
    void (UITutorialWebGL::*OnPressed)();
    std::string Text;
    std::vector<Ref<Object>> Keys;
    // How many presses pass the step; the steps that leave it out need one.
    int Presses = 1;
};

UITutorialWebGL::Step UITutorialWebGL::StepAt(int index) const {
    using Words = LocalizedStringBuilder;
    // The camera step needs this many presses: the first three only raise mPresses, and the fourth
    // passes it.
    constexpr int CameraViews = 4;
    using Self = UITutorialWebGL;
    IOManager& input = IOManager::Instance();
    // clang-format off
    const std::array<Step, StepCount> steps{{
        {0, input.OnThrottlePressedEvent, &Self::ThrottlePressedOnTutorial, Words::PressThrottleToAccelerate(), {ThrottleSprite}},
        {4, input.OnBrakePressedEvent, &Self::BrakePressedOnTutorial, Words::PressBrakeToDeccelerate(), {BrakeSprite}},
        {3, input.OnLeftRightPressedEvent, &Self::LeftRightButtonPressedOnTutorial, Words::PressLeftOrRight(),
         {LeftSprite, RightSprite}},
        {4, input.OnSelectorButtonPressedEvent, &Self::SelectorButtonPressedOnTutorial, Words::PressHorn(), {SelectorSprite}},
        {3, input.OnNitroButtonPressedEvent, &Self::NitroButtonPressedOnTutorial, Words::PressNitroToMaxPower(), {NitroSprite}},
        {3, input.OnCameraButtonPressedEvent, &Self::CameraButtonPressedOnTutorial, Words::PressCameraToChangeView(),
         {CameraSprite}, CameraViews},
    }};
    // clang-format on
    return steps.at(size_t(index));
}

void UITutorialWebGL::OnCreate() {
    SetEnabled(false);
    mBubbleAE = ScaleAnimatedEnable(TutorialWidget, Vec3{1, 0, 1});
    mBubbleAE.Hide(0, 0);
}

void UITutorialWebGL::ShoWTutorialUI(Action onComplete) {
    mOnComplete = std::move(onComplete);
    SetEnabled(true);
    SetShown(RightGauges, false);
    // The first step opens at once, without the wait that Pass puts before the others.
    Open(0, AnimationSeconds, 0);
}

void UITutorialWebGL::Open(int index, float duration, float delay) {
    // The player may have skipped the tutorial while this step was still waiting to open.
    if (mHasEnded) {
        return;
    }
    const Step step = StepAt(index);
    // Hiding all seven pictures first clears the last step's keys, whichever they were.
    SetShown({ThrottleSprite, BrakeSprite, LeftSprite, RightSprite, NitroSprite, CameraSprite, SelectorSprite}, false);
    SetShown(step.Keys, true);
    TutorialLabel->SetText(step.Text);
    // Reset before subscribing, so that presses from an earlier step do not count here.
    mPresses = 0;
    GameManager::Instance().PauseRace(false);
    mBubbleAE.Show(duration, delay);
    step.Pressed.Subscribe(this, step.OnPressed);
}

void UITutorialWebGL::Pressed(int index) {
    // The state is tested first, so presses made in the pause menu are not counted.
    if (IsRacing() && ++mPresses == StepAt(index).Presses) {
        Pass(index);
    }
}

void UITutorialWebGL::OpenAfterWait(int index) {
    // Step 0 has no case, because ShoWTutorialUI opens it directly; the default is step 5.
    switch (index) {
    case 1: BrakeTutorial(AnimationSeconds, 0); break;
    case 2: LeftRightTutorial(AnimationSeconds, 0); break;
    case 3: SelectorTutorial(AnimationSeconds, 0); break;
    case 4: NitroTutorial(AnimationSeconds, 0); break;
    default: CameraTutorial(AnimationSeconds, 0); break;
    }
}

void UITutorialWebGL::Pass(int index) {
    if (index + 1 == StepCount) {
        Finish();
        return;
    }
    StopListening();
    GameManager::Instance().StartRace(false);
    mBubbleAE.Hide(AnimationSeconds, 0);
    // The wait runs in game time, so it stretches when the game is slowed. After the throttle step
    // it is the brake step's 4 seconds, and then the race must be running.
    DelayedInvokeScaledTime(this, StepAt(index + 1).Wait,
                            [this, index] { WhileRacing(*this, [this, index] { OpenAfterWait(index + 1); }); });
}

void UITutorialWebGL::StopListening() const {
    // Goes through all steps, so the callers need not know whether one is open.
    for (int index = 0; index < StepCount; ++index) {
        StepAt(index).Pressed.Unsubscribe(this);
    }
}

void UITutorialWebGL::SkipTutorial() { Finish(); }

void UITutorialWebGL::Finish() {
    // The exchange is reached only while racing, so a skip in the pause menu neither ends the
    // tutorial nor marks it as ended. Once it has ended, further calls do nothing.
    if (!IsRacing() || std::exchange(mHasEnded, true)) {
        return;
    }
    StopListening();
    SetEnabled(false);
    GameManager::Instance().StartRace(false);
    mBubbleAE.Hide(AnimationSeconds, 0);
    SetShown(RightGauges, true);
    mOnComplete();
}

void UITutorialWebGL::OnUpdate() {
    using State = GameManager::EGameState;
    const State state = GameManager::Instance().GameState();
    // Only the inner widget is switched, which leaves the open step and its subscription as they
    // are.
    TutorialSubWidget->Owner().SetActive(state != State::ePaused && state != State::eCountingForStart);
}

} // namespace vx
