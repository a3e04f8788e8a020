// A daily page kept in reserve, on which every gift costs a video. The listener pays it.
#pragma once

#include "menu/rewards/DailyGiftsPage.h"

namespace vx {

class DailyGiftsController final : public DailyGiftsPage {
public:
    /// With the day that was claimed.
    Event<int> OnDailyBonusEvent;

    void GetDayBonus() override;

private:
    DailyGift CashAndGoldOf(int day) const override;
    void ConnectClaims() override;
    DailyGiftsElement::State ReadyState() const override;
};

} // namespace vx
