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
constexpr int StepCount = 4;
}

struct UITutorial::Step {
    float Wait; ///< Real seconds of driving before it opens.
    Event<>& Pressed;
    std::string Text;
    const std::vector<Ref<Object>>& Buttons;
};

UITutorial::Step UITutorial::StepAt(int index) {
    using Words = LocalizedStringBuilder;
    IOManager& input = IOManager::Instance();
    // clang-format off
    const std::array<Step, StepCount> steps{{
        {2, input.OnThrottlePressedEvent, Words::PressThrottleToAccelerate(), ThrottleButton},
        {4, input.OnBrakePressedEvent, Words::PressBrakeToDeccelerate(), BrakeButton},
        {3, input.OnNitroButtonPressedEvent, Words::PressNitroToMaxPower(), NitroButton},
        {3, input.OnSelectorButtonPressedEvent, Words::PressHorn(), SelectorButton},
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
    DelayedInvoke(this, StepAt(index).Wait, [this, index] { WhileRacing(*this, [this, index] { Open(index); }); });
}

// A step listens only once it is open, so that a key that is pressed early cannot use it up.
void UITutorial::Open(int index) {
    if (mHasEnded) {
        return;
    }
    const Step step = StepAt(index);
    GameManager::Instance().PauseRace(false);
    TutorialLabel->SetText(step.Text);
    SetShown(step.Buttons, true);
    PointAt(step.Buttons);
    step.Pressed.Subscribe(this, [this, index, &pressed = step.Pressed] {
        if (!IsRacing()) {
            return;
        }
        pressed.Unsubscribe(this);
        SafeExecutor::Invoke([&] { Pass(index); }, [this](const std::exception&) { TutorialException(); });
    });
}

// The bubble stands beside the button of the layout in use, on the side towards the middle of the screen.
void UITutorial::PointAt(const std::vector<Ref<Object>>& buttons) {
    constexpr float Gap = 88;
    const auto shown = std::ranges::find_if(buttons, [](const Ref<Object>& button) { return button->IsActive(); });
    if (shown == buttons.end()) {
        mBubbleAE.Show(AnimationSeconds, 0);
        return;
    }
    const Vec3 button = TutorialWidget->Owner().Parent()->PointToLocal((*shown)->Position());
    const Vec3 place = button - Axis::Right * Math::Sign(button.x) * (TutorialWidget->Width() / 2 + Gap);
    mBubbleAE.Show(AnimationSeconds, 0);
    (button.x < 0 ? mLeftArrowAE : mRightArrowAE).Show(AnimationSeconds, 0);
    TweenedPositionTransition(TutorialWidget, place, AnimationSeconds, 0, {}, {}, EaseType::Linear);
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
    mBubbleAE.Hide(AnimationSeconds, 0, [this] {
        SetButtonsShown(true);
        mOnComplete();
    });
}

void UITutorial::TutorialException() {
    mHasEnded = true;
    for (int index = 0; index < StepCount; ++index) {
        StepAt(index).Pressed.Unsubscribe(this);
    }
    SetButtonsShown(true);
    GameManager::Instance().LoadMainMenuImmediate();
}

} // namespace vx
