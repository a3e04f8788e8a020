/*
 * Runs the streak from three saved values: the start of the period, the next day to open and the
 * day that is ready. StartStreak reads the clock, settles what happened since the saved start and
 * runs the timer for the rest of the period. The timer's last tick then opens a gift or ends the
 * streak, and a new period begins. Cells are drawn from the saved days, but only while the page is
 * open and the clock has been read.
 */
#include "menu/rewards/DailyStreakPage.h"

#include "engine/core/CallIfSet.h"
#include "engine/widgets/Label.h"
#include "foundation/QIVUtils.h"
#include "menu/rewards/RewardClock.h"
#include "player/PlayerData.h"

namespace vx {
namespace {

constexpr int NoDay = -1;
/// A new player waits only this long for the first gift.
constexpr int FirstGiftSeconds = 120;

} // namespace

void DailyStreakPage::OnCreate() {
    mTimer.OnLastTick.Subscribe(this, &DailyStreakPage::TimerOnTick);
    mTimer.OnIntegerSubTick.Subscribe(this, [this](int) {
        if (!IsClockHeld()) {
            SetRemainingTimeLabels();
        }
    });
}

bool DailyStreakPage::AnswerIfStarted(const Action& done) const {
    if (mStarted) {
        CallIfSet(done);
    }
    return mStarted;
}

void DailyStreakPage::StartStreak(bool useServerTime, Action done) {
    // Set before the clock answers, so that a second Initialize during the wait does not start
    // another streak.
    mStarted = true;
    mUserServerTime = useServerTime;
    RewardClock::Read(this, useServerTime, [this, done = std::move(done)](int64_t now) {
        InitializeTimes(now);
        mInitialized = true;
        SetRemainingTimeLabels();
        CallIfSet(done);
    });
}

void DailyStreakPage::InitializeTimes(int64_t now) {
    PlayerData& player = PlayerData::Instance();
    if (player.DailyBonusCurrentTime.Get() == 0) {
        // A saved time of 0 stands for a new player. Moving the start back by 86280 seconds leaves
        // 120 of the first period.
        player.DailyBonusCurrentTime.Set(now - (DailySeconds - FirstGiftSeconds));
    }
    const int64_t elapsed = RewardClock::Since(player.DailyBonusCurrentTime.Get(), now);
    const auto isOnCalendar = [this](int day) { return day >= 1 && day <= DayCount(); };
    // The saved days index this page's cells, so a day outside them restarts the streak.
    const bool isSound =
        isOnCalendar(player.DailyBonusCurrentDay.Get()) && (ReadyDay() == NoDay || isOnCalendar(ReadyDay()));
    // After 100000 seconds one boundary has passed, and a gift may open. After 172800 two have
    // passed, and the streak starts again at day 1.
    if (!isSound || elapsed < 0 || elapsed >= int64_t{2} * DailySeconds) {
        ResetBonusDays();
    } else if (elapsed >= DailySeconds) {
        HandleBonusDays();
    } else if (ReadyDay() != NoDay) {
        SetHasBonus(true);
    }
    // The boundary keeps its time of day, also when the clock went back.
    BeginPeriod(now, elapsed % DailySeconds);
}

// An elapsed time of 100000 arrives here as 13600, so the start is saved 13600 seconds back and
// the timer runs for 72800.
void DailyStreakPage::BeginPeriod(int64_t now, int64_t elapsed) {
    PlayerData::Instance().DailyBonusCurrentTime.Set(now - elapsed);
    mTimer.SetInterval(double(DailySeconds - elapsed));
    mTimer.Start(this);
}

void DailyStreakPage::TimerOnTick() {
    if (IsClockHeld()) {
        return;
    }
    HandleBonusDays();
    RewardClock::Read(this, mUserServerTime, [this](int64_t now) {
        BeginPeriod(now, 0);
        SetRemainingTimeLabels();
    });
}

void DailyStreakPage::HandleBonusDays() {
    // A gift that is still ready at the boundary was not claimed in its period.
    if (ReadyDay() != NoDay) {
        ResetBonusDays();
        return;
    }
    PlayerData& player = PlayerData::Instance();
    const int day = std::clamp(player.DailyBonusCurrentDay.Get(), 1, DayCount());
    player.DailyBonusBonusDay.Set(day);
    // With 7 cells, day 3 becomes ready and 4 is next. On day 7 both stay at 7, which repeats the
    // last gift.
    player.DailyBonusCurrentDay.Set(std::min(day + 1, DayCount()));
    SetHasBonus(true);
}

void DailyStreakPage::ResetBonusDays() {
    PlayerData::Instance().DailyBonusCurrentDay.Set(1);
    PlayerData::Instance().DailyBonusBonusDay.Set(NoDay);
    SetHasBonus(false);
}

void DailyStreakPage::SetHasBonus(bool ready) {
    mHasBonus = ready;
    OnDailyBonusReadyEvent.Fire(ready);
}

int DailyStreakPage::ReadyDay() { return PlayerData::Instance().DailyBonusBonusDay.Get(); }

int DailyStreakPage::TakeBonus() {
    const int day = ReadyDay();
    PlayerData::Instance().DailyBonusBonusDay.Set(NoDay);
    // Not done through SetHasBonus, whose event would tell listeners that the streak has ended.
    mHasBonus = false;
    SetRemainingTimeLabels();
    return day;
}

int64_t DailyStreakPage::GetNextDailyBonusSeconds() const { return mInitialized ? int64_t(mTimer.Value()) : -1; }

void DailyStreakPage::SetRemainingTimeLabels() {
    using enum DailyGiftsElement::State;
    if (!IsOpen() || !mInitialized) {
        return;
    }
    const int64_t nextDay = PlayerData::Instance().DailyBonusCurrentDay.Get();
    int day = 0;
    for (const DailyGiftsElement& cell : DailyGiftsElements) {
        // On the last day the next day is that same day, so the first test alone would show its
        // ready gift as coming.
        if (++day < nextDay || ReadyDay() == DayCount()) {
            cell.SetState(day == ReadyDay() ? ReadyState() : eDone);
        } else {
            cell.SetState(eComing);
            // With 3600 seconds left and day 4 next, day 4 shows 3600 seconds and day 6 shows 3600
            // + 2 * 86400 = 176400.
            cell.TimeLabel->SetText(FormatWait(GetNextDailyBonusSeconds() + (day - nextDay) * DailySeconds));
        }
    }
}

std::string DailyStreakPage::FormatWait(int64_t seconds) const { return QIVUtils::LongSecondsToTime_Day(seconds); }

void DailyStreakPage::ShowWidget(float duration, float delay, Action onComplete) {
    MenuPopUp::ShowWidget(duration, delay, std::move(onComplete));
    SetRemainingTimeLabels();
}

void DailyStreakPage::OnCloseButtonClicked() {
    CloseThen([this] { OnClosedEvent.Fire(); });
}

} // namespace vx
