/*
 * Runs the countdown on mTimer, whose whole-second sub-ticks go to TimeValue and whose expiry
 * shows "GO", schedules the fade and fires OnComplete. Run, Hide and Stop cancel any hiding still
 * under way, so an old fade can't put away a newer countdown.
 */
#include "game/hud/StartTimer.h"

#include "engine/widgets/Label.h"

#include <fmt/core.h>

namespace vx {

void StartTimer::OnCreate() {
    mTimer.SetInterval(Interval);
    PutAway();
}

void StartTimer::Run() {
    CancelHiding();
    Widget->SetAlpha(1);
    Widget->Owner().SetActive(true);
    if (!mTimer.IsRunning()) {
        // Dropping earlier subscriptions first keeps a repeated Run from handling a tick twice.
        ClearTimerEvents();
        mTimer.OnTick.Subscribe(this, &StartTimer::OnExpired);
        mTimer.OnIntegerSubTick.Subscribe(this, &StartTimer::TimeValue);
        mTimer.Start(this);
    }
    // It has not expired yet, so its last second is not "GO".
    TimeValue(std::max(int(mTimer.Value()), 1));
}

void StartTimer::TimeValue(int value) {
    const bool isGo = value == 0;
    if (RedLight && GreenLight) {
        RedLight->SetActive(!isGo);
        GreenLight->SetActive(isGo);
    }
    const std::string text = isGo ? "GO" : fmt::format("{:02}", value);
    timeLabel->SetTint(isGo ? Col2 : Col1);
    // Run and a sub-tick can both bring the same figure; comparing the texts keeps OnCounted from
    // firing twice for it.
    if (text != timeLabel->Text()) {
        timeLabel->SetText(text);
        OnCounted.Fire(value);
    }
}

void StartTimer::OnExpired() {
    TimeValue(0);
    ClearTimerEvents();
    Hide(0.5f, 0.5f);
    // Fired last, so a subscriber that calls Run or Stop also cancels the hiding scheduled just
    // above.
    OnComplete.FireOnce();
}

void StartTimer::Hide(float duration, float delay) {
    CancelHiding();
    mPendingHide = DelayedInvoke(this, delay, [this, duration] {
        mFade = TweenedFadeTransition(Widget, 1, 0, duration, 0, [this] { PutAway(); });
    });
}

void StartTimer::Stop() {
    ClearTimerEvents();
    mTimer.Stop();
    CancelHiding();
    PutAway();
}

void StartTimer::CancelHiding() {
    mFade.Cancel();
    mPendingHide.Cancel();
}

void StartTimer::PutAway() const {
    Widget->Owner().SetActive(false);
    Widget->SetAlpha(1);
    timeLabel->SetText("");
}

void StartTimer::ClearAllEvents() {
    ClearTimerEvents();
    OnComplete.Clear();
}

void StartTimer::ClearTimerEvents() {
    mTimer.OnTick.Unsubscribe(this);
    mTimer.OnIntegerSubTick.Unsubscribe(this);
}

} // namespace vx
