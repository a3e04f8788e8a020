/*
 * Scales a widget between HideScale and 1. Neither direction cancels the other's transition
 * itself, because TweenedScaleToTransition first stops any scale tween on the object.
 */
#include "ui/animation/ScaleAnimatedEnable.h"

#include "engine/widgets/Widget.h"

namespace vx {

void ScaleAnimatedEnable::Show(Action onComplete, bool /*ignorePreviosShowState*/) {
    FillUnsetTimes();
    Show(Duration, Delay, std::move(onComplete));
}

void ScaleAnimatedEnable::Show(float duration, float delay, Action onComplete, Action onStart, int /*type*/,
                               bool /*isLocal*/, bool /*ignorePreviosShowState*/) {
    // A widget that is still shrinking counts as visible, so a show during a hide is dropped and
    // the hide finishes.
    if (!Rect || IsVisible()) {
        return;
    }
    Activate(duration, delay);
    Rect->Owner().SetLocalScale(HideScale);
    Keep(mShow, TweenedScaleToTransition(Rect->Owner(), Vec3{1}, duration, delay, 1, EaseType::Linear,
                                         std::move(onComplete), std::move(onStart)));
}

void ScaleAnimatedEnable::Hide(Action onComplete, bool ignorePreviosHideState, bool hideEvenIfNotActiveInHierarchy) {
    FillUnsetTimes();
    Hide(Duration, Delay, std::move(onComplete), {}, 0, true, ignorePreviosHideState, hideEvenIfNotActiveInHierarchy);
}

void ScaleAnimatedEnable::Hide(float duration, float delay, Action onComplete, Action onStart, int /*type*/,
                               bool /*isLocal*/, bool ignorePreviosHideState, bool hideEvenIfNotActiveInHierarchy) {
    if (!Rect) {
        return;
    }
    const Action deactivate = DeactivateThen(std::move(onComplete));
    if (!IsVisible()) {
        // The widget's own switch is on but a parent is off. Turning it off now keeps it hidden
        // when the parent returns, and calls back.
        if (hideEvenIfNotActiveInHierarchy && Rect->Owner().IsActiveSelf()) {
            deactivate();
        }
    } else if (ignorePreviosHideState || !IsHiding()) {
        Keep(mHide, TweenedScaleToTransition(Rect->Owner(), HideScale, duration, delay, 1, EaseType::Linear, deactivate,
                                             std::move(onStart)));
    }
}

} // namespace vx
