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
    void Open(int index);
    void PointAt(const std::vector<Ref<Object>>& buttons);
    void Pass(int index);
    void SetButtonsShown(bool shown) const;

    ScaleAnimatedEnable mBubbleAE, mLeftArrowAE, mRightArrowAE;
    Action mOnComplete;
    bool mHasEnded = false;
};

} // namespace vx
