/*
 * Picks the card's one mark by precedence: ownership first, then test mode, and for a locked car
 * its price, where special values stand for a gift or a car not for sale.
 */
#include "menu/garage/GarageCarCard.h"

#include "engine/widgets/Label.h"
#include "player/VehicleInfo.h"

namespace vx {

void GarageCarCard::Refresh() {
    const VehicleInfo& car = *VehicleInfo::GetVehicleInfoByName(Key);
    const int price = car.Price.Get();
    const bool isOwned = car.Owned.Get();
    const bool isLocked = !isOwned && !car.TestMode;
    OwnedMark->SetActive(isOwned);
    OnTestMark->SetActive(!isOwned && car.TestMode);
    GiftMark->SetActive(isLocked && price == VehicleInfo::DailyGift);
    NotForSaleMark->SetActive(isLocked && price == VehicleInfo::NotForSale);
    Price->Owner().SetActive(isLocked && price >= 0);
    Price->SetText(std::to_string(price));
}

} // namespace vx
