// Slides a widget in from a hidden position, and back out.
#pragma once

#include "ui/animation/AnimatedEnable.h"

namespace vx {

class PositionAnimatedEnable : public AnimatedEnable {
public:
    static constexpr Vec3 DefaultHideOffset{-2000, 0, 0};

    Vec3 HideOffset = DefaultHideOffset; ///< From the shown position to the hidden one.

    PositionAnimatedEnable() = default;
    explicit PositionAnimatedEnable(Ref<Widget> rect, Vec3 hideOffset = DefaultHideOffset)
        : PositionAnimatedEnable(rect, Unset, Unset, hideOffset) {}
    PositionAnimatedEnable(Ref<Widget> rect, float duration, float delay, Vec3 hideOffset = DefaultHideOffset);

    void Show(Action onComplete = {});
    /// A visible widget calls back at once, unless it is sliding out and overrideHiding is set. A show always starts
    /// from the hidden position.
    void Show(float duration, float delay, Action onComplete = {}, Action onStart = {}, int type = EaseType::InOut,
              bool isLocal = true, bool overrideHiding = false);
    void Hide(Action onComplete = {});
    /// A hidden widget calls back at once; a second hide is dropped, and so is an interrupted show's callback.
    /// onStart is not called.
    void Hide(float duration, float delay, Action onComplete = {}, const Action& onStart = {},
              int type = EaseType::InOut, bool isLocal = true);
    /// Moves the shown position.
    void SetExtraOffset(Vec3 offset);

private:
    /// Follows the widget's anchors when the window is resized.
    struct Place : Referent {
        Vec3 Position{0};
    };

    std::shared_ptr<Place> mStart;
};

} // namespace vx
