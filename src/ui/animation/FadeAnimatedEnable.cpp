/*
 * Runs a widget's alpha between DisabledAlpha and the alpha read at construction. Whether the
 * widget is active decides if a call has work to do, and the kept transitions tell a running hide
 * from a finished one.
 */
#include "ui/animation/FadeAnimatedEnable.h"

#include "engine/core/CallIfSet.h"
#include "engine/widgets/Widget.h"

namespace vx {

FadeAnimatedEnable::FadeAnimatedEnable(Ref<Widget> rect, float duration, float delay, float disabledAlpha)
    : AnimatedEnable(rect, duration, delay), DisabledAlpha(disabledAlpha), mStartAlpha(rect ? rect->Alpha() : 1) {}

void FadeAnimatedEnable::Show(Action onComplete) {
    FillUnsetTimes();
    Show(Duration, Delay, std::move(onComplete));
}

void FadeAnimatedEnable::Show(float duration, float delay, Action onComplete) {
    if (!Rect) {
        return;
    }
    if (IsVisible()) {
        CallIfSet(onComplete);
        return;
    }
    Activate(duration, delay);
    Keep(mShow, TweenedFadeTransition(Rect, DisabledAlpha, mStartAlpha, duration, delay, std::move(onComplete)));
}

void FadeAnimatedEnable::Hide(Action onComplete) {
    FillUnsetTimes();
    Hide(Duration, Delay, std::move(onComplete));
}

void FadeAnimatedEnable::Hide(float duration, float delay, Action onComplete) {
    if (!Rect) {
        return;
    }
    if (!IsVisible()) {
        CallIfSet(onComplete);
    } else if (!IsHiding()) {
        // Otherwise the show's tween would go on writing the alpha against this one.
        mShow.Cancel();
        // Starts from the full shown alpha, even when the show was cut short halfway.
        Keep(mHide, TweenedFadeTransition(Rect, mStartAlpha, DisabledAlpha, duration, delay,
                                          DeactivateThen(std::move(onComplete))));
    }
}

void FadeAnimatedEnable::Cancel(bool onEnabledState) {
    // Both tweens stop before the switch, so neither can change the widget afterwards.
    mHide.Cancel();
    mShow.Cancel();
    if (Rect) {
        Rect->Owner().SetActive(onEnabledState);
    }
}

} // namespace vx
