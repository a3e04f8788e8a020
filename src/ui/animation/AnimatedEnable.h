// What the three show/hide animators share. Each is a plain value bound to one widget, which must be in its shown state
// when the animator is made. Show activates the widget and animates it in; Hide animates it out and deactivates it.
// Without a widget they do nothing and call nothing back. Times are real seconds.
#pragma once

#include "ui/animation/Transitions.h"

namespace vx {

class AnimatedEnable {
public:
    static constexpr float Unset = -1;

    Ref<Widget> Rect;
    // For the forms of Show and Hide that take no times, which turn unset ones into 0.1 s and no delay.
    float Duration = Unset;
    float Delay = Unset;

    // An animation that anything cut short no longer counts, so that the widget can always be shown again.
    bool IsShowing() const { return mShow.IsRunning(); }
    bool IsHiding() const { return mHide.IsRunning(); }
    bool IsRunning() const { return IsShowing() || IsHiding(); }

protected:
    AnimatedEnable() = default;
    AnimatedEnable(Ref<Widget> rect, float duration, float delay) : Rect(rect), Duration(duration), Delay(delay) {}

    void FillUnsetTimes();
    bool IsVisible() const;
    /// Activates the widget. Under an inactive parent nothing animates, so there the times become 0.
    void Activate(float& duration, float& delay) const;
    Action DeactivateThen(Action onComplete) const;
    /// An instant transition is not kept: its callback may already have started another.
    static void Keep(Transition& slot, const Transition& transition);

    Transition mShow;
    Transition mHide;
};

} // namespace vx
