// Fades a widget up to the alpha that it was made with, and back down.
#pragma once

#include "ui/animation/AnimatedEnable.h"

namespace vx {

class FadeAnimatedEnable : public AnimatedEnable {
public:
    float DisabledAlpha = 0;

    FadeAnimatedEnable() = default;
    explicit FadeAnimatedEnable(Ref<Widget> rect, float disabledAlpha = 0)
        : FadeAnimatedEnable(rect, Unset, Unset, disabledAlpha) {}
    FadeAnimatedEnable(Ref<Widget> rect, float duration, float delay, float disabledAlpha = 0);

    void Show(Action onComplete = {});
    /// A visible widget calls back at once, even one that is fading out: that fade goes on.
    void Show(float duration, float delay, Action onComplete = {});
    void Hide(Action onComplete = {});
    /// A hidden widget calls back at once; a second hide is dropped, and so is an interrupted show's callback.
    void Hide(float duration, float delay, Action onComplete = {});
    /// Stops a fade where it stands, without its callback, and switches the widget on or off.
    void Cancel(bool onEnabledState);

private:
    float mStartAlpha = 1;
};

} // namespace vx
