/*
 * Writes each day's cash on its cell before the streak starts, and passes the ready day on to the
 * listener when its button is pressed.
 */
#include "menu/rewards/DailyBonusController.h"

#include "engine/widgets/Label.h"
#include "foundation/QIVUtils.h"
#include "foundation/Saturate.h"

namespace vx {

void DailyBonusController::Initialize(bool useServerTime, int baseMoney, Action done) {
    if (!AnswerIfStarted(done)) {
        SetBaseMoney(baseMoney);
        StartStreak(useServerTime, std::move(done));
    }
}

void DailyBonusController::SetBaseMoney(int baseMoney) {
    mBaseMoney = baseMoney;
    int day = 0;
    for (const DailyGiftsElement& cell : DailyGiftsElements) {
        cell.MoneyLabel->SetText(std::to_string(CalculateDailyMoney(++day)));
    }
}

int DailyBonusController::CalculateDailyMoney(int day) const {
    // With a base of 1500, days 1 and 2 give 1500, day 3 gives 3000 and day 5 gives 6000. The
    // product is taken in double, so it cannot overflow an int before it is saturated.
    return SaturateToInt(double(mBaseMoney) * std::max(1, day - 1));
}

void DailyBonusController::GetDayBonus() {
    if (ReadyDay() >= 1) {
        OnDailyBonusEvent.Fire(TakeBonus());
        PlayButtonSound();
    }
}

std::string DailyBonusController::FormatWait(int64_t seconds) const {
    return QIVUtils::LongSecondsToTime_Hour(seconds);
}

} // namespace vx
