// The daily gifts that the menu offers: each is claimed plainly, or tripled by a video. The listener pays it.
#pragma once

#include "menu/rewards/DailyGiftsPage.h"

namespace vx {

class DailyGiftsClaimWidget;

class DailyGiftsControllerNoAds final : public DailyGiftsPage {
public:
    /// The dimming layer lies under the calendar, and rises over it while a claim widget is up.
    struct Depths {
        static constexpr int Filter = 35, Calendar = 40, RaisedFilter = 46, Claim = 50;
    };

    /// Cash, gold, and a car's key or the empty text.
    Event<int, int, const std::string&> OnDailyGiftEvent;
    Ref<DailyGiftsClaimWidget> ClaimWidget, ClaimWidgetWithAd;

    void GetDayBonus() override;
    /// Waits for a claim that is under way.
    void OnCloseButtonClicked() override;

private:
    DailyGift CashAndGoldOf(int day) const override;
    void ConnectClaims() override;
    bool IsClockHeld() const override;
    void OnClaimed(const DailyGift& gift, bool invalid);
    void CloseClaim();
    void MoveFilter(int depth);

    Ref<DailyGiftsClaimWidget> mOpenClaim;
    TweenId mFilterMove;
};

} // namespace vx
