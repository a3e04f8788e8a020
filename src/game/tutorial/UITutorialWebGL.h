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
    void Open(int index);
    void Pass(int index);
    void StopListening() const;
    void Finish();

    ScaleAnimatedEnable mBubbleAE;
    Action mOnComplete;
    int mPresses = 0;
    bool mHasEnded = false;
};

} // namespace vx
