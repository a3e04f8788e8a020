/*
 * Offers the ready day's gift in one of two claim widgets, with or without a video button, and
 * takes the day only when that widget reports a valid claim. mOpenClaim is the widget in use: it
 * is set when one opens, and cleared as soon as it starts to close. The dimming layer follows it
 * up and down.
 */
#include "menu/rewards/DailyGiftsControllerNoAds.h"

#include "contracts/IMenuManager.h"
#include "engine/widgets/Widget.h"
#include "foundation/Saturate.h"
#include "foundation/config/Game.h"
#include "menu/rewards/DailyGiftsClaimWidget.h"
#include "menu/rewards/GiftsController.h"
#include "services/ads/QIVAdManager.h"

namespace vx {
namespace {

constexpr float Beat = IMenuManager::MenuConfig::MenuTranstitionTime;

/// To a step that grows with the amount.
int RoundCash(int amount) {
    struct Band {
        int UpTo, Step;
    };
    constexpr std::array<Band, 4> Bands{{{5000, 50}, {10000, 100}, {25000, 250}, {50000, 500}}};
    constexpr int LargestStep = 1000;
    const auto band = std::ranges::find_if(Bands, [amount](Band each) { return amount <= each.UpTo; });
    // 833 has a step of 50 and becomes 850; 5120 has a step of 100 and becomes 5100. It is a
    // double so that the division below keeps its fraction.
    const double step = band != Bands.end() ? band->Step : LargestStep;
    return SaturateToInt(std::nearbyint(amount / step) * step);
}

} // namespace

DailyGift DailyGiftsControllerNoAds::CashAndGoldOf(int day) const {
    constexpr int DaysPerGold = 6;
    // The figures that it is given are those of a gift that a video has tripled.
    constexpr float Share = DailyGiftsClaimWidget::VideoFactor;
    // With 1500 and 1000, day 2 gives 500 + 333.3, which is rounded to 850, and a video makes that
    // 2550. Gold is 1 up to day 6 and 2 from day 7.
    const float money = float(mBaseMoney) / Share + float(mIncrementMoney) / Share * float(day - 1);
    return {.Money = RoundCash(SaturateToInt(money)), .Gold = (day - 1) / DaysPerGold + 1};
}

bool DailyGiftsControllerNoAds::IsClockHeld() const { return Config::Game::ExternalPause; }

void DailyGiftsControllerNoAds::ConnectClaims() {
    for (const auto& widget : {ClaimWidget, ClaimWidgetWithAd}) {
        widget->Initialize(Hub());
        widget->OnClaimedEvent.Subscribe(this, &DailyGiftsControllerNoAds::OnClaimed);
    }
}

void DailyGiftsControllerNoAds::GetDayBonus() {
    // A widget counts as open until its hide animation ends, so a press during that time cannot
    // put a new gift into it.
    if (ReadyDay() < 1 || IsClosing() || ClaimWidget->IsOpen() || ClaimWidgetWithAd->IsOpen()) {
        return;
    }
    const DailyGift gift = GiftOf(ReadyDay());
    const QIVAdManager& ads = QIVAdManager::Instance();
    // A car cannot be tripled, so no video is offered for it.
    const bool offersVideo = gift.Car.empty() && ads.IsRewardedAdReady();
    if (offersVideo) {
        ads.RewardedOptionAvailable(GiftsController::Placement(GiftsController::RewardedVideoType::ForDailyBonus));
    }
    MoveFilter(Depths::RaisedFilter);
    mOpenClaim = offersVideo ? ClaimWidgetWithAd : ClaimWidget;
    // The widget keeps its last gift, so all three parts are set: a car left over would hide the
    // cash and gold.
    mOpenClaim->SetMoney(gift.Money);
    mOpenClaim->SetGold(gift.Gold);
    mOpenClaim->SetCarSpriteName(gift.Car);
    mOpenClaim->ShowWidget(Beat, 0);
    PlayButtonSound();
}

void DailyGiftsControllerNoAds::OnClaimed(const DailyGift& gift, bool invalid) {
    // Closed for an invalid claim too. The day then stays ready, and its button can be pressed
    // again.
    CloseClaim();
    if (!invalid) {
        // Taken before the event, so that the listener already finds the day claimed.
        TakeBonus();
        OnDailyGiftEvent.Fire(gift.Money, gift.Gold, gift.Car);
    }
}

void DailyGiftsControllerNoAds::OnCloseButtonClicked() {
    if (!mOpenClaim || !mOpenClaim->IsClaiming()) {
        CloseClaim();
        DailyGiftsPage::OnCloseButtonClicked();
    }
}

void DailyGiftsControllerNoAds::CloseClaim() {
    // The exchange turns a second call into a no-op, so the hide and the filter's move start once
    // per claim.
    if (const auto widget = std::exchange(mOpenClaim, nullptr)) {
        widget->HideWidget(Beat, 0);
        MoveFilter(Depths::Filter);
    }
}

void DailyGiftsControllerNoAds::MoveFilter(int depth) {
    // Two moves at once would fight over the depth. The new one starts from the present depth, so
    // a close in the middle of the rise turns back without a jump.
    Tweens::Stop(mFilterMove);
    mFilterMove =
        Tweens::Value(Owner(), float(FilterSprite->Depth()), float(depth),
                      [this](float now) { FilterSprite->SetDepth(int(std::lround(now))); }, {.Seconds = Beat});
}

} // namespace vx
