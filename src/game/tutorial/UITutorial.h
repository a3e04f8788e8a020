// Teaches the touch controls: the race stops at each step, and a bubble points at the one button that goes on.
#pragma once

#include "engine/scene/Component.h"
#include "ui/animation/ScaleAnimatedEnable.h"

namespace vx {

class Label;

class UITutorial final : public Component {
public:
    Ref<Widget> TutorialWidget; ///< The bubble.
    Ref<Label> TutorialLabel;
    Ref<Widget> LeftArrow, RightArrow;
    /// Each is hidden until its step. A control has a button in each layout.
    std::vector<Ref<Object>> ThrottleButton, BrakeButton, NitroButton, SelectorButton, CameraButton;
    std::vector<Ref<Object>> RightGauges; ///< Hidden until the end.

    void ShoWTutorialUI(Action onComplete);
    /// Gives the tutorial up, and leaves the race.
    void TutorialException();

    void OnCreate() override;

private:
    struct Step;
    Step StepAt(int index);
    void Schedule(int index);

    // The steps after the throttle's, which each open once the race has run for a while after the one before.
    void BrakeTutorial(float duration, float delay);
    void NitroTutorial(float duration, float delay);
    void SelectorTutorial(float duration, float delay);
    // Each ends its step, on the first press of its control once the step is open.
    void ThrottlePressedOnTutorial() { Passed(0); }
    void BrakePressedOnTutorial() { Passed(1); }
    void NitroButtonPressedOnTutorial() { Passed(2); }
    void SelectorButtonPressedOnTutorial() { Passed(3); }

    void Open(int index, float duration, float delay);
    void PointAt(const std::vector<Ref<Object>>& buttons, float duration, float delay);
    void Passed(int index);
    void Pass(int index);
    void SetButtonsShown(bool shown) const;

    ScaleAnimatedEnable mBubbleAE, mLeftArrowAE, mRightArrowAE;
    Action mOnComplete;
    bool mHasEnded = false;
};

} // namespace vx
