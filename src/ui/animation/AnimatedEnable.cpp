/*
 * Switches a widget on before its show tween and off after its hide tween.
 */
#include "ui/animation/AnimatedEnable.h"

#include "engine/core/CallIfSet.h"
#include "engine/widgets/Widget.h"

namespace vx {

namespace {
constexpr float DefaultDuration = 0.1f;
} // namespace

void AnimatedEnable::FillUnsetTimes() {
    Duration = Duration == Unset ? DefaultDuration : Duration;
    Delay = Delay == Unset ? 0 : Delay;
}

bool AnimatedEnable::IsVisible() const { return Rect->Owner().IsActive(); }

void AnimatedEnable::Activate(float& duration, float& delay) const {
    Rect->Owner().SetActive(true);
    // The widget's own switch is on by now, so only an inactive parent can still hide it.
    if (!IsVisible()) {
        duration = 0;
        delay = 0;
    }
}

Action AnimatedEnable::DeactivateThen(Action onComplete) const {
    return [widget = Rect, onComplete = std::move(onComplete)] {
        // Off before the callback, so that a callback which shows the widget again is not undone.
        widget->Owner().SetActive(false);
        CallIfSet(onComplete);
    };
}

void AnimatedEnable::Keep(Transition& slot, const Transition& transition) {
    if (transition.IsRunning()) {
        slot = transition;
    }
}

} // namespace vx
