/*
 * Starts tweens on widgets and objects and keeps a shared handle through which each can be stopped
 * or queried. A change too short to animate is mostly applied on the spot, callback included,
 * before the constructor returns. Repeated scale effects chain their runs through callbacks, each
 * run storing its id in the same handle.
 */
#include "ui/animation/Transitions.h"

#include "engine/core/CallIfSet.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/QIVUtils.h"
#include "foundation/scheduling/DelayedInvoke.h"

namespace vx {

namespace {

constexpr float InstantObjectMoveSeconds = 0.05f;
constexpr const char* ScaleTweenName = "Scale";

using SharedTween = std::shared_ptr<TweenId>;

// Any type other than the three named here gets the in-out curve.
Easing CurveOf(int type) {
    switch (type) {
    case EaseType::In: return Easing::eCubicIn;
    case EaseType::Out: return Easing::eCubicOut;
    case EaseType::Linear: return Easing::eLinear;
    default: return Easing::eCubicInOut;
    }
}

/// An instant change with a delay is a tween of no length, so that it too can be cancelled.
template <class Value>
SharedTween Animate(Object& object, std::function<void(Value)> set, Value from, Value to, TweenDesc desc) {
    // With no delay to wait out, the value is set before the callback runs, so the callback sees
    // the final state. The null result leaves the transition with nothing to cancel, and it counts
    // as not running.
    if (desc.Seconds < Transition::InstantSeconds) {
        if (desc.Delay <= Transition::InstantSeconds) {
            set(to);
            CallIfSet(desc.OnComplete);
            return nullptr;
        }
        desc.Seconds = 0;
        desc.OnComplete = [onComplete = std::move(desc.OnComplete)] { DelayedInvoke::SafeInvoke(onComplete); };
    }
    return std::make_shared<TweenId>(Tweens::Value(object, from, to, std::move(set), std::move(desc)));
}

SharedTween Move(Object& object, Vec3 to, bool isLocal, bool isInstant, TweenDesc desc) {
    // An instant move takes no account of the delay and does not call OnStart.
    if (isInstant) {
        isLocal ? object.SetLocalPosition(to) : object.SetPosition(to);
        CallIfSet(desc.OnComplete);
        return nullptr;
    }
    return std::make_shared<TweenId>((isLocal ? Tweens::MoveTo : Tweens::MoveToWorld)(object, to, std::move(desc)));
}

/// Starts run number `index`, which calls `onEnd` when it is over.
using Run = std::function<TweenId(int index, Action onEnd)>;

// Starts one run and arranges for its end to start the next. With 3 runs, indices 0 and 1 get
// `next` and index 2 gets onComplete. A count of 0 or less still makes one run.
void RunFrom(int index, int runs, const SharedTween& tween, const Run& run, const Action& onComplete) {
    // Captures copies, since the references are long gone when a run ends. The copied pointer also
    // keeps the handle alive if the transition itself has been dropped.
    const Action next = [=] { RunFrom(index + 1, runs, tween, run, onComplete); };
    *tween = run(index, runs - index > 1 ? next : onComplete);
}

SharedTween Repeat(int runs, const Run& run, const Action& onComplete) {
    // The handle exists before the first run, so that later runs can put their ids in it and
    // Cancel reaches whichever is current.
    auto tween = std::make_shared<TweenId>();
    RunFrom(0, runs, tween, run, onComplete);
    return tween;
}

// The scale is put back after the callback, so a scale that the callback sets on this object does
// not last. The object is tested only then, as the callback may have destroyed it.
Action ThenRestoreScale(Action onComplete, Ref<Object> object, Vec3 scale) {
    return [onComplete = std::move(onComplete), object, scale] {
        CallIfSet(onComplete);
        if (object) {
            object->SetLocalScale(scale);
        }
    };
}

} // namespace

void Transition::Cancel() const {
    if (mTween) {
        Tweens::Stop(*mTween);
    }
}

bool Transition::IsRunning() const { return mTween && Tweens::IsRunning(*mTween); }

TweenedFadeTransition::TweenedFadeTransition(Ref<Widget> widget, float from, float to, float time, float delay,
                                             Action onComplete) {
    if (!widget) {
        QIVUtils::Log("TweenedFadeTransition, widget is null");
        return;
    }
    // Set ahead of the tween, so the widget already shows the starting alpha while a delay runs.
    widget->SetAlpha(from);
    mTween = Animate<float>(widget->Owner(), [widget](float alpha) { widget->SetAlpha(alpha); }, from, to,
                            {.Seconds = time, .Delay = delay, .OnComplete = std::move(onComplete)});
}

TweenFillToTransitition::TweenFillToTransitition(Ref<Sprite> sprite, float from, float to, float time, float delay,
                                                 Action onComplete) {
    if (!sprite) {
        QIVUtils::Log("TweenFillToTransitition, widget is null");
        return;
    }
    // As with the fade, the starting amount shows during the delay.
    sprite->SetFillAmount(from);
    mTween = Animate<float>(sprite->Owner(), [sprite](float amount) { sprite->SetFillAmount(amount); }, from, to,
                            {.Seconds = time, .Delay = delay, .OnComplete = std::move(onComplete)});
}

TweenedColorToTransition::TweenedColorToTransition(Ref<Widget> widget, Color to, float time, float delay,
                                                   Action onComplete, const Action& onStart) {
    // Only a label on the widget's own object is tinted. Without one, neither callback is called.
    const Ref<Label> label = widget ? widget->Owner().Get<Label>() : nullptr;
    if (!label) {
        return;
    }
    mTween = Animate<Color>(label->Owner(), [label](Color tint) { label->SetTint(tint); }, label->Tint(), to,
                            {.Seconds = time, .Delay = delay, .OnComplete = std::move(onComplete)});
    // The start callback comes at once, without waiting for the delay, and is left out for an
    // instant change.
    if (time >= InstantSeconds) {
        CallIfSet(onStart);
    }
}

TweenedPositionTransition::TweenedPositionTransition(Ref<Widget> widget, Vec3 to, float time, float delay,
                                                     Action onComplete, Action onStart, int type, bool isLocal) {
    if (!widget) {
        return;
    }
    const bool isInstant = time < InstantSeconds;
    // Two move tweens on one object would both write its position, so the new one replaces the
    // old.
    if (!isInstant) {
        Tweens::Stop(widget->Owner(), TweenKind::eMove);
    }
    mTween = Move(widget->Owner(), to, isLocal, isInstant,
                  {.Seconds = time,
                   .Delay = delay,
                   .Curve = CurveOf(type),
                   .OnStart = std::move(onStart),
                   .OnComplete = std::move(onComplete)});
}

TweenedPositionObjectTransition::TweenedPositionObjectTransition(Ref<Object> object, Vec3 to, float time, float delay,
                                                                 Action onComplete, Action onStart, int type,
                                                                 bool isLocal) {
    if (!object) {
        return;
    }
    // Differs from the widget form: moves under 0.05 s are instant, a running move is not stopped,
    // and only the sign of `type` counts, with 0 linear, negative easing in and positive easing
    // out.
    mTween = Move(*object, to, isLocal, time < InstantObjectMoveSeconds,
                  {.Seconds = time,
                   .Delay = delay,
                   .Curve = type == 0 ? Easing::eLinear : CurveOf(type < 0 ? EaseType::In : EaseType::Out),
                   .OnStart = std::move(onStart),
                   .OnComplete = std::move(onComplete)});
}

TweenedScaleToTransition::TweenedScaleToTransition(Ref<Object> object, Vec3 to, float time, float delay, int numRepeat,
                                                   int type, Action onComplete, Action onStart) {
    if (!object) {
        return;
    }
    // Needed for an instant change too, or an older tween would overwrite the new scale.
    Tweens::Stop(*object, TweenKind::eScale);
    // Everything is captured by value, as later runs start after the constructor has returned.
    const Run run = [=, onStart = std::move(onStart)](int index, Action onEnd) {
        // Repeats belong to one effect, so only the first run reports a start.
        const Action start = index == 0 ? onStart : nullptr;
        // Only the last run may skip the tween: with numRepeat 3 and time 0, runs 0 and 1 are
        // still tweens and run 2 sets the scale directly, without the delay.
        if (numRepeat - index <= 1 && time < InstantSeconds) {
            CallIfSet(start);
            object->SetLocalScale(to);
            CallIfSet(onEnd);
            return TweenId{};
        }
        return Tweens::ScaleTo(*object, to,
                               {.Seconds = time,
                                .Delay = delay,
                                .Curve = CurveOf(type),
                                .Name = ScaleTweenName,
                                .OnStart = start,
                                .OnComplete = std::move(onEnd)});
    };
    mTween = Repeat(numRepeat, run, onComplete);
}

TweenedScaleFromTransition::TweenedScaleFromTransition(Ref<Object> object, Vec3 from, float time, float delay,
                                                       int numRepeat, std::string_view easeType, Action onComplete,
                                                       Action onStart) {
    if (!object) {
        return;
    }
    Tweens::Stop(*object, TweenKind::eScale);
    // Here each run calls onStart, not just the first.
    const Run run = [=, curve = EasingByName(easeType), onStart = std::move(onStart)](int, Action onEnd) {
        return Tweens::ScaleFrom(*object, from,
                                 {.Seconds = time,
                                  .Delay = delay,
                                  .Curve = curve,
                                  .Name = ScaleTweenName,
                                  .OnStart = onStart,
                                  .OnComplete = std::move(onEnd)});
    };
    // The scale to restore is read before Repeat starts the first run, which would change it.
    mTween = Repeat(numRepeat, run, ThenRestoreScale(std::move(onComplete), object, object->LocalScale()));
}

TweenedPunchScaleTransition::TweenedPunchScaleTransition(Ref<Widget> widget, Vec3 amount, float time, float delay,
                                                         int numRepeat, Action onComplete) {
    if (!widget) {
        return;
    }
    const Ref<Object> object = widget->Owner();
    Tweens::Stop(*object, TweenKind::eScale);
    // A widget that was faded out becomes fully opaque for the punch.
    widget->SetAlpha(1);
    const Run run = [=](int, Action onEnd) {
        return Tweens::Punch(*object, amount, {.Seconds = time, .Delay = delay, .OnComplete = std::move(onEnd)});
    };
    // Restores the rest scale that Tweens reports, not the object's current scale as the
    // scale-from effect does.
    mTween = Repeat(numRepeat, run, ThenRestoreScale(std::move(onComplete), object, Tweens::RestScale(*object)));
}

} // namespace vx
