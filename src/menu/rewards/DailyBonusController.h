// A daily page kept in reserve, whose bonus is cash that grows with the day. The listener pays it.
#pragma once

#include "menu/rewards/DailyStreakPage.h"

namespace vx {

class DailyBonusController final : public DailyStreakPage {
public:
    /// With the day that was claimed.
    Event<int> OnDailyBonusEvent;

    DailyBonusController() : DailyStreakPage("DailyBonus") {}

    /// A second call only calls done.
    void Initialize(bool useServerTime = false, int baseMoney = 1500, Action done = {});
    int BaseMoney() const { return mBaseMoney; }
    void SetBaseMoney(int baseMoney);
    /// Days count from 1; the first two give the same.
    int CalculateDailyMoney(int day) const;

    void GetDayBonus() override;

private:
    std::string FormatWait(int64_t seconds) const override;

    int mBaseMoney = 1500;
};

} // namespace vx
