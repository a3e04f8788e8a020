/*
 * Advances a component's progress each update and hands the eased value to the subclass's Apply,
 * which writes it to the owner's transform. Run and Seek restart the delay and show the current
 * value at once.
 */
#include "engine/tween/PropertyTween.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace vx {

void PropertyTween::Run(bool forward) {
    mForward = forward;
    mWaited = 0;
    SetEnabled(true);
    Apply(Ease(Timing.Curve, mProgress));
}

void PropertyTween::Seek(float progress) {
    mProgress = progress;
    mWaited = 0;
    Apply(Ease(Timing.Curve, mProgress));
}

void PropertyTween::OnUpdate() {
    if (mWaited < Timing.Delay) {
        mWaited += Time::RealDelta();
        return;
    }
    // Without a duration, one step covers the whole way.
    const float step = Timing.Seconds > 0 ? Time::RealDelta() / Timing.Seconds : 1.0f;
    mProgress += mForward ? step : -step;
    const bool isAtEnd = mForward ? mProgress >= 1 : mProgress <= 0;
    if (isAtEnd && Timing.Repeat == TweenRepeat::eLoop) {
        mProgress = Math::Wrap(mProgress, 1);
    } else if (isAtEnd && Timing.Repeat == TweenRepeat::eBackAndForth) {
        // Mirrors the excess at the end: 1.05 going forward becomes 0.95 going back. A step too
        // long for that is clamped below.
        mProgress = (mForward ? 2.0f : 0.0f) - mProgress;
        mForward = !mForward;
    }
    mProgress = Math::Clamp01(mProgress);
    Apply(Ease(Timing.Curve, mProgress));
    if (isAtEnd && Timing.Repeat == TweenRepeat::eOnce) {
        // Disabled before the event fires, so a listener that calls Play leaves it running.
        SetEnabled(false);
        OnFinished.Fire();
    }
}

void PositionTween::Apply(float amount) { Owner().SetLocalPosition(ValueAt(amount)); }

void ScaleTween::Apply(float amount) { Owner().SetLocalScale(ValueAt(amount)); }

void RotationTween::Apply(float amount) { Owner().SetLocalEuler(ValueAt(amount)); }

} // namespace vx
