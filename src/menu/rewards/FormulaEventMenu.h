// The page of an event that is announced, runs and ends at set moments. It counts down to each in turn.
// It opens only after Init, which this build leaves to whoever schedules an event.
#pragma once

#include "engine/core/DateTime.h"
#include "foundation/timers/QIVTimer.h"
#include "menu/dialogs/SlidingPopUp.h"

#include <array>

namespace vx {

class Label;

class FormulaEventMenu final : public MenuPopUp {
public:
    enum FormulaEventPeriod : int { BEFORE_EVENT_SHOWN, EVENT_READY_TO_SHOW, EVENT_PERIOD, EVENT_PASSED };
    enum Mode : int { eNone = -1, eComing, eLive };

    Event<> OnClosedEvent;
    Event<int> OnEvent;        ///< The page's button, with the Mode.
    Event<int> OnPeriodChange; ///< With the FormulaEventPeriod.

    // Any of these may be missing.
    Ref<Label> EventButtonLabel, DescriptionLabel, MainLabel, MainDescriptionLabel, TimeLeftLabelInside;
    // These three are on the menu's button.
    Ref<Label> TimeLeftLabelOutside;
    Ref<Widget> EventButtonDescriptionStartsIn, EventButtonDescriptionEndsIn;

    /// All in UTC. Moments out of order make an event that has passed.
    FormulaEventPeriod Init(DateTime show, DateTime start, DateTime finish);
    FormulaEventPeriod CurrentPeriod() const { return mPeriod.value_or(BEFORE_EVENT_SHOWN); }
    void SetServerTimeUTC(DateTime serverUtc) { mServerTimeOffset = serverUtc - Clock::UtcNow(); }
    DateTime NowUtc() const { return Clock::UtcNow().AddSeconds(mServerTimeOffset); }
    /// Rounded up; 0 for a moment that has passed.
    static int64_t GetRemainingSeconds(DateTime target, DateTime now);

    void ShowWidget(float duration, float delay, Action onComplete = {}) override;
    void SetMode(int mode);
    void ClearTexts();

    void OnCloseButtonClicked();
    void OnEventButtonClicked();

    void OnCreate() override;

private:
    static constexpr const char* RemainingTimerName = "FormulaEventRemaining";

    void SetCurrentPeriod(FormulaEventPeriod period);
    /// Skips ahead over those whose end has passed.
    void ApplyPeriod(FormulaEventPeriod period);
    void UpdateTimeLabels();

    QIVLongTimer mRemainingTimer{RemainingTimerName};
    std::array<DateTime, 3> mPeriodEnds{};
    std::optional<FormulaEventPeriod> mPeriod;
    double mServerTimeOffset = 0;
    int mMode = eNone;
    bool mInitiated = false;
};

} // namespace vx
