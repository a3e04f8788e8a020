/*
 * Slides a widget between its shown position and that position plus HideOffset. The shown position
 * lives in a shared Place that window shifts update, so copies of an animator and callbacks in
 * flight all see the same one.
 */
#include "ui/animation/PositionAnimatedEnable.h"

#include "engine/core/CallIfSet.h"
#include "engine/widgets/Widget.h"

namespace vx {

PositionAnimatedEnable::PositionAnimatedEnable(Ref<Widget> rect, float duration, float delay, Vec3 hideOffset)
    : AnimatedEnable(rect, duration, delay), HideOffset(hideOffset), mStart(std::make_shared<Place>()) {
    if (rect) {
        Place* start = mStart.get();
        start->Position = rect->Owner().LocalPosition();
        rect->OnShiftedEvent.Subscribe(start, [start](Vec3 shift) { start->Position += shift; });
    }
}

void PositionAnimatedEnable::Show(Action onComplete) {
    FillUnsetTimes();
    Show(Duration, Delay, std::move(onComplete));
}

void PositionAnimatedEnable::Show(float duration, float delay, Action onComplete, Action onStart, int type,
                                  bool isLocal, bool overrideHiding) {
    if (!Rect) {
        return;
    }
    if (!IsVisible()) {
        Activate(duration, delay);
        Rect->UpdateAnchors();
    } else if (overrideHiding && IsHiding()) {
        // Without this the hide would run on and deactivate the widget at its end.
        Tweens::Stop(Rect->Owner(), TweenKind::eMove);
    } else {
        CallIfSet(onComplete);
        return;
    }
    const Vec3 target = mStart->Position;
    Rect->Owner().SetLocalPosition(target + HideOffset);
    // Holds the Place by shared pointer, as the animator may be gone by then. If the target was x
    // = 100 and a resize moved the shown position to 130, the tween ends at 100 and this adds the
    // missing 30.
    Action arrive = [widget = Rect, start = mStart, target, onComplete = std::move(onComplete)] {
        // The window may have been resized on the way.
        widget->Owner().SetLocalPosition(widget->Owner().LocalPosition() + (start->Position - target));
        CallIfSet(onComplete);
    };
    Keep(mShow, TweenedPositionTransition(Rect, target, duration, delay, std::move(arrive), std::move(onStart), type,
                                          isLocal));
}

void PositionAnimatedEnable::Hide(Action onComplete) {
    FillUnsetTimes();
    Hide(Duration, Delay, std::move(onComplete));
}

void PositionAnimatedEnable::Hide(float duration, float delay, Action onComplete, const Action& /*onStart*/, int type,
                                  bool isLocal) {
    if (!Rect) {
        return;
    }
    if (!IsVisible()) {
        CallIfSet(onComplete);
    } else if (!IsHiding()) {
        Keep(mHide, TweenedPositionTransition(Rect, mStart->Position + HideOffset, duration, delay,
                                              DeactivateThen(std::move(onComplete)), {}, type, isLocal));
    }
}

void PositionAnimatedEnable::SetExtraOffset(Vec3 offset) {
    // A default-made animator has no Place. The widget itself does not move here: a later show, or
    // the end of a running one, applies the offset.
    if (mStart) {
        mStart->Position += offset;
    }
}

} // namespace vx
