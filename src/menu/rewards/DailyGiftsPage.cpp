/*
 * Looks a day up among the cars first and leaves the rest to the derived page's formula.
 */
#include "menu/rewards/DailyGiftsPage.h"

#include "engine/scene/Object.h"
#include "menu/rewards/GiftsController.h"

namespace vx {

void DailyGiftsPage::Initialize(bool useServerTime, int baseMoney, int incrementMoney, CarsByDay giftCarsByDay,
                                Action done) {
    if (AnswerIfStarted(done)) {
        return;
    }
    mBaseMoney = baseMoney;
    mIncrementMoney = incrementMoney;
    mGiftCarsByDay = std::move(giftCarsByDay);
    int day = 0;
    // GiftOf reads the amounts and the cars, so the cells are filled after those are stored.
    for (const DailyGiftsElement& cell : DailyGiftsElements) {
        cell.Show(GiftOf(++day));
    }
    ConnectClaims();
    StartStreak(useServerTime, std::move(done));
}

DailyGift DailyGiftsPage::GiftOf(int day) const {
    const auto car = mGiftCarsByDay.find(day);
    // A day below 1 counts as day 1, so the formulas never see a negative day - 1.
    return car != mGiftCarsByDay.end() ? DailyGift{.Car = car->second} : CashAndGoldOf(std::max(day, 1));
}

GiftsController& DailyGiftsPage::Hub() const { return *Ref(Owner().Get<GiftsController>()); }

} // namespace vx
