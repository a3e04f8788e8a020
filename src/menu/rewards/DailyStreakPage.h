// What every daily page shares: the saved streak, its 24-hour clock, and a calendar that shows them.
// A gift opens at the end of each period, and one that is still unclaimed at the next ends the streak.
#pragma once

#include "foundation/timers/QIVTimer.h"
#include "menu/dialogs/SlidingPopUp.h"
#include "menu/rewards/DailyGiftsElement.h"

#include <vector>

namespace vx {

class DailyStreakPage : public MenuPopUp {
public:
    static constexpr int DailySeconds = 86400;

    Event<> OnClosedEvent;
    /// True when a gift is ready, and false when the streak has ended.
    Event<bool> OnDailyBonusReadyEvent;
    /// From day 1. The last day's gift repeats for as long as the streak holds.
    std::vector<DailyGiftsElement> DailyGiftsElements;

    /// Whether the clock has been read.
    bool IsInitialized() const { return mInitialized; }
    bool HasBonus() const { return mHasBonus; }
    /// -1 until it is initialised.
    int64_t GetNextDailyBonusSeconds() const;
    void ShowWidget(float duration, float delay, Action onComplete = {}) override;

    /// The ready day's button.
    virtual void GetDayBonus() = 0;
    virtual void OnCloseButtonClicked();

    void OnCreate() override;

protected:
    explicit DailyStreakPage(std::string timerName = "DailyGifts") : mTimer(DailySeconds, std::move(timerName)) {}

    /// Whether Initialize has been called before; if so, this calls done.
    bool AnswerIfStarted(const Action& done) const;
    /// Reads the clock, and brings the streak up to date.
    void StartStreak(bool useServerTime, Action done);
    static int ReadyDay();
    /// Marks the ready gift as taken, and returns its day.
    int TakeBonus();
    void SetRemainingTimeLabels();

    virtual bool IsClockHeld() const { return false; }
    virtual DailyGiftsElement::State ReadyState() const { return DailyGiftsElement::State::eReady; }
    virtual std::string FormatWait(int64_t seconds) const;

private:
    int DayCount() const { return int(DailyGiftsElements.size()); }
    void InitializeTimes(int64_t now);
    void HandleBonusDays();
    void ResetBonusDays();
    void SetHasBonus(bool ready);
    void TimerOnTick();
    void BeginPeriod(int64_t now, int64_t elapsed);

    QIVTimer mTimer;
    bool mUserServerTime = false;
    bool mStarted = false;
    bool mInitialized = false;
    bool mHasBonus = false;
};

} // namespace vx
