/*
 * Moves an event through its periods, three of which end at a moment given to Init. Init and the
 * timer's last tick both go through ApplyPeriod, which sets the timer, the texts and the period in
 * that order, so that listeners to OnPeriodChange find the page up to date. Moments are compared
 * with NowUtc, which includes the server's offset; a new offset does not change a countdown that
 * is already running.
 */
#include "menu/rewards/FormulaEventMenu.h"

#include "engine/widgets/Label.h"
#include "foundation/QIVUtils.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "localisation/LocalizedStringBuilder.h"

namespace vx {
namespace {

void Write(const Ref<Label>& label, std::string_view text) {
    if (label) {
        label->SetText(text);
    }
}

void SetShown(const Ref<Widget>& widget, bool shown) {
    if (widget) {
        widget->Owner().SetActive(shown);
    }
}

} // namespace

void FormulaEventMenu::OnCreate() {
    mRemainingTimer.OnIntegerSubTick.Subscribe(this, [this](int64_t) { UpdateTimeLabels(); });
    mRemainingTimer.OnLastTick.Subscribe(this, [this] {
        // Waits a frame, so that the timer is not restarted from within its own last tick. If Init
        // has started a new countdown by then, the running timer cancels this step.
        DelayedInvoke::InvokeNextFrameUnique(this, [this, ended = CurrentPeriod()] {
            if (mInitiated && !mRemainingTimer.IsRunning()) {
                ApplyPeriod(std::min(FormulaEventPeriod(ended + 1), EVENT_PASSED));
            }
        });
    });
}

FormulaEventMenu::FormulaEventPeriod FormulaEventMenu::Init(DateTime show, DateTime start, DateTime finish) {
    mPeriodEnds = {show, start, finish};
    // An event that is already over counts as not initiated, so its page does not open.
    mInitiated = show < start && start < finish && NowUtc() < finish;
    ApplyPeriod(mInitiated ? BEFORE_EVENT_SHOWN : EVENT_PASSED);
    return CurrentPeriod();
}

int64_t FormulaEventMenu::GetRemainingSeconds(DateTime target, DateTime now) {
    // With 59.2 seconds left this gives 60; rounding down would end the countdown before the
    // moment comes.
    return int64_t(std::ceil(std::max(target - now, 0.0)));
}

void FormulaEventMenu::ApplyPeriod(FormulaEventPeriod period) {
    // Indexed by the period, so its order must follow the enum.
    constexpr std::array ModeOfPeriod{eNone, eComing, eLive, eNone};
    // With moments at 10:00, 12:00 and 14:00, an Init at 13:00 skips two periods and counts 3600
    // seconds down to the finish. EVENT_PASSED is tested first because it has no entry in
    // mPeriodEnds.
    while (period != EVENT_PASSED && NowUtc() >= mPeriodEnds[period]) {
        period = FormulaEventPeriod(period + 1);
    }
    mRemainingTimer.Stop();
    if (period == EVENT_PASSED) {
        mRemainingTimer.SetInterval(0);
        FadeOutUI(mTransititionTime, 0);
    } else {
        mRemainingTimer.SetInterval(double(GetRemainingSeconds(mPeriodEnds[period], NowUtc())));
        mRemainingTimer.Start(this);
    }
    UpdateTimeLabels();
    // Comes after the time is written, because eNone blanks the time labels too. A passed event,
    // whose timer is stopped, thus shows no text.
    SetMode(ModeOfPeriod[period]);
    SetCurrentPeriod(period);
}

void FormulaEventMenu::SetCurrentPeriod(FormulaEventPeriod period) {
    // mPeriod is empty at first, so the first period is announced even if it is
    // BEFORE_EVENT_SHOWN, which CurrentPeriod returned all along.
    if (std::exchange(mPeriod, period) != period) {
        OnPeriodChange.Fire(period);
    }
}

void FormulaEventMenu::SetMode(int mode) {
    using Texts = LocalizedStringBuilder;
    mMode = mode;
    SetShown(EventButtonDescriptionStartsIn, mode == eComing);
    SetShown(EventButtonDescriptionEndsIn, mode == eLive);
    if (mode != eComing && mode != eLive) {
        ClearTexts();
        return;
    }
    const bool live = mode == eLive;
    Write(MainLabel, live ? Texts::FormulaEventIsLive() : Texts::FormulaEventIsComing());
    Write(MainDescriptionLabel, live ? Texts::GetInTheFormulaCarNow() : Texts::RaceWithTheFormulaCarSoon());
    Write(DescriptionLabel, live ? Texts::EventEndsIn() : Texts::EventStartsIn());
    Write(EventButtonLabel, live ? Texts::PlayNow() : Texts::ViewEvent());
}

void FormulaEventMenu::ClearTexts() {
    for (const Ref<Label>& label : {EventButtonLabel, DescriptionLabel, MainLabel, MainDescriptionLabel,
                                    TimeLeftLabelInside, TimeLeftLabelOutside}) {
        Write(label, "");
    }
    SetShown(EventButtonDescriptionStartsIn, false);
    SetShown(EventButtonDescriptionEndsIn, false);
}

void FormulaEventMenu::UpdateTimeLabels() {
    const std::string time = QIVUtils::LongSecondsToTime_Day(int64_t(mRemainingTimer.Value()));
    Write(TimeLeftLabelOutside, time);
    Write(TimeLeftLabelInside, time);
}

void FormulaEventMenu::ShowWidget(float duration, float delay, Action onComplete) {
    // Without a valid Init nothing opens, and onComplete is not called.
    if (mInitiated) {
        SetMode(mMode); // The language may have changed.
        UpdateTimeLabels();
        MenuPopUp::ShowWidget(duration, delay, std::move(onComplete));
    }
}

void FormulaEventMenu::OnCloseButtonClicked() {
    CloseThen([this] { OnClosedEvent.Fire(); });
}

void FormulaEventMenu::OnEventButtonClicked() {
    // A second press while the page closes would otherwise fire OnEvent twice.
    if (!IsClosing()) {
        OnCloseButtonClicked();
        OnEvent.Fire(mMode);
    }
}

} // namespace vx
