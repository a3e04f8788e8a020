// Teaches the keys: the race stops at each step, and a bubble shows the key that goes on. It can be skipped.
#pragma once

#include "engine/scene/Component.h"
#include "ui/animation/ScaleAnimatedEnable.h"

namespace vx {

class Label;

class UITutorialWebGL final : public Component {
public:
    Ref<Widget> TutorialWidget;    ///< The bubble.
    Ref<Widget> TutorialSubWidget; ///< All that is seen of it: it gives way to the pause menu and the countdown.
    Ref<Label> TutorialLabel;
    /// The pictures of the keys.
    Ref<Object> ThrottleSprite, BrakeSprite, LeftSprite, RightSprite, NitroSprite, CameraSprite, SelectorSprite;
    std::vector<Ref<Object>> RightGauges; ///< Hidden until the end.

    void ShoWTutorialUI(Action onComplete);
    void SkipTutorial();

    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Step;
    Step StepAt(int index) const;

    // The steps after the throttle's, in their order.
    void BrakeTutorial(float duration, float delay) { Open(1, duration, delay); }
    void LeftRightTutorial(float duration, float delay) { Open(2, duration, delay); }
    void SelectorTutorial(float duration, float delay) { Open(3, duration, delay); }
    void NitroTutorial(float duration, float delay) { Open(4, duration, delay); }
    void CameraTutorial(float duration, float delay) { Open(5, duration, delay); }
    // The presses of each step's control, once it is open.
    void ThrottlePressedOnTutorial() { Pressed(0); }
    void BrakePressedOnTutorial() { Pressed(1); }
    void LeftRightButtonPressedOnTutorial() { Pressed(2); }
    void SelectorButtonPressedOnTutorial() { Pressed(3); }
    void NitroButtonPressedOnTutorial() { Pressed(4); }
    void CameraButtonPressedOnTutorial() { Pressed(5); }

    void Open(int index, float duration, float delay);
    void OpenAfterWait(int index);
    void Pressed(int index);
    void Pass(int index);
    void StopListening() const;
    void Finish();

    ScaleAnimatedEnable mBubbleAE;
    Action mOnComplete;
    int mPresses = 0;
    bool mHasEnded = false;
};

} // namespace vx
