// A daily page whose gifts grow from day to day, and are a car on some days.
#pragma once

#include "menu/rewards/DailyStreakPage.h"

#include <map>

namespace vx {

class GiftsController;

class DailyGiftsPage : public DailyStreakPage {
public:
    using CarsByDay = std::map<int, std::string>;

    /// A second call only calls done.
    void Initialize(bool useServerTime = false, int baseMoney = 1500, int incrementMoney = 1000,
                    CarsByDay giftCarsByDay = {}, Action done = {});

    // Days count from 1. A car's day gives nothing else.
    int CalculateDailyMoney(int day) const { return GiftOf(day).Money; }
    int CalculateDailyGold(int day) const { return GiftOf(day).Gold; }
    std::string CalculateDailyCar(int day) const { return GiftOf(day).Car; }

protected:
    DailyGift GiftOf(int day) const;
    /// On the same object.
    GiftsController& Hub() const;

    /// Of a day without a car.
    virtual DailyGift CashAndGoldOf(int day) const = 0;
    virtual void ConnectClaims() = 0;

    int mBaseMoney = 1500;
    int mIncrementMoney = 1000;

private:
    CarsByDay mGiftCarsByDay;
};

} // namespace vx
