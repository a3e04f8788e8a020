/*
 * Makes a video the price of the day's gift: the button asks the hub for one, and the hub's answer
 * takes the ready day.
 */
#include "menu/rewards/DailyGiftsController.h"

#include "foundation/Saturate.h"
#include "menu/rewards/GiftsController.h"
#include "services/ads/QIVAdManager.h"

namespace vx {

DailyGift DailyGiftsController::CashAndGoldOf(int day) const {
    // With 1500 and 1000, day 4 gives 4500 cash and 3 / 2 + 1 = 2 gold.
    return {.Money = SaturateToInt(mBaseMoney + double(mIncrementMoney) * (day - 1)), .Gold = (day - 1) / 2 + 1};
}

void DailyGiftsController::ConnectClaims() {
    Hub().OnVideoAvailableEvent.Subscribe(this, [this](bool, bool) { SetRemainingTimeLabels(); });
    Hub().OnDailyBonusReceived.Subscribe(this, [this](bool watched) {
        // The day is tested again here, because the streak may have moved on while the video ran.
        if (watched && ReadyDay() >= 1) {
            OnDailyBonusEvent.Fire(TakeBonus());
        }
    });
}

DailyGiftsElement::State DailyGiftsController::ReadyState() const {
    using enum DailyGiftsElement::State;
    return QIVAdManager::Instance().IsRewardedAdReady() ? eReady : eAwaitingVideo;
}

void DailyGiftsController::GetDayBonus() {
    Hub().OnWatchVideoClicked(GiftsController::RewardedVideoType::ForDailyBonus);
    PlayButtonSound();
}

} // namespace vx
