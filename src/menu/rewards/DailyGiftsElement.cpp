/*
 * Switches whole widget objects on and off, so that a gift shows as cash and gold or as a car, and
 * a cell shows one of four states.
 */
#include "menu/rewards/DailyGiftsElement.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace vx {

void GiftDisplay::Show(const DailyGift& gift) const {
    MoneyLabel->SetText(std::to_string(gift.Money));
    GoldLabel->SetText(std::to_string(gift.Gold));
    CarSprite->SetSpriteName(gift.Car);
    // An empty car name is what marks a gift of cash and gold.
    MoneyLabel->Owner().SetActive(gift.Car.empty());
    GoldLabel->Owner().SetActive(gift.Car.empty());
    CarSprite->Owner().SetActive(!gift.Car.empty());
}

void DailyGiftsElement::SetState(State state) const {
    GetButton->Owner().SetActive(state == State::eReady);
    LoadingAdLabel->Owner().SetActive(state == State::eAwaitingVideo);
    DoneLabel->Owner().SetActive(state == State::eDone);
    TimeLabel->Owner().SetActive(state == State::eComing);
}

} // namespace vx
