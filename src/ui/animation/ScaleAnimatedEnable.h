// Grows a widget from a hidden scale to full size, and shrinks it back. Unlike the other animators it does not call
// back when there is nothing to do.
#pragma once

#include "ui/animation/AnimatedEnable.h"

#include <concepts>

namespace vx {

/// The scale is always local and linear, whatever `type` and `isLocal` say. As an interrupted show never blocks the
/// next one, ignorePreviosShowState changes nothing either.
class ScaleAnimatedEnable : public AnimatedEnable {
public:
    Vec3 HideScale{0};

    ScaleAnimatedEnable() = default;
    explicit ScaleAnimatedEnable(Ref<Widget> rect, Vec3 hideScale = Vec3{0})
        : ScaleAnimatedEnable(rect, Unset, Unset, hideScale) {}
    ScaleAnimatedEnable(Ref<Widget> rect, float duration, float delay, Vec3 hideScale = Vec3{0})
        : AnimatedEnable(rect, duration, delay), HideScale(hideScale) {}

    bool Showing() const { return IsShowing(); }
    bool Hiding() const { return IsHiding(); }

    void Show(Action onComplete = {}, bool ignorePreviosShowState = false);
    void Show(float duration, float delay, Action onComplete = {}, Action onStart = {}, int type = 0,
              bool isLocal = true, bool ignorePreviosShowState = false);
    void Hide(Action onComplete = {}, bool ignorePreviosHideState = false, bool hideEvenIfNotActiveInHierarchy = false);
    /// ignorePreviosHideState restarts a running hide. hideEvenIfNotActiveInHierarchy deactivates, at once, a widget
    /// that only a parent hides.
    void Hide(float duration, float delay, Action onComplete = {}, Action onStart = {}, int type = 0,
              bool isLocal = true, bool ignorePreviosHideState = false, bool hideEvenIfNotActiveInHierarchy = false);

    // Without callbacks. They take nothing but a bool, to which a lambda would otherwise convert.
    void Show(float duration, float delay, std::same_as<bool> auto /*ignorePreviosShowState*/) {
        Show(duration, delay);
    }
    void Hide(float duration, float delay, std::same_as<bool> auto ignorePreviosHideState,
              bool hideEvenIfNotActiveInHierarchy = false) {
        Hide(duration, delay, {}, {}, 0, true, ignorePreviosHideState, hideEvenIfNotActiveInHierarchy);
    }
};

} // namespace vx
