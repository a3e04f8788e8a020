// The countdown before a race: "03", "02", "01", "GO", in real time.
#pragma once

#include "engine/core/Color.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "foundation/timers/QIVTimer.h"
#include "ui/animation/Transitions.h"

namespace vx {

class Label;

class StartTimer final : public Component {
public:
    /// At "GO"; its subscribers are then dropped.
    Event<> OnComplete;
    /// Whenever another figure is shown.
    Event<int> OnCounted;

    Ref<vx::Widget> Widget;
    float Interval = 3.8f; ///< Divide by Scale for real seconds.
    Ref<Label> timeLabel;
    Ref<Object> RedLight, GreenLight;
    Color Col1; ///< Of the figures.
    Color Col2; ///< Of "GO".

    float Scale() const { return mTimer.Scale(); }
    /// Goes on after Pause, and starts over after Stop.
    void Run();
    void Pause() { mTimer.Pause(); }
    void Stop();
    void Hide(float duration, float delay);
    void ClearAllEvents();
    void ClearTimerEvents();
    /// Shows a whole number of seconds, or "GO" for 0.
    void TimeValue(int value);

    void OnCreate() override;

private:
    void OnExpired();
    void CancelHiding();
    void PutAway() const;

    QIVTimer mTimer{0, "StartRaceTimer", 1.2f};
    Transition mFade;
    DelayedInvoke mPendingHide;
};

} // namespace vx
