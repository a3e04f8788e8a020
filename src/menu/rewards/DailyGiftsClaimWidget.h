// The small dialog in which a day's gift is taken, with a flourish. Each showing ends in at most one claim.
#pragma once

#include "foundation/scheduling/DelayedInvoke.h"
#include "menu/rewards/DailyGiftsElement.h"
#include "ui/animation/ScaleAnimatedEnable.h"
#include "ui/sound/ButtonSound.h"

namespace vx {

class GiftsController;

/// It lives on an object that stays active.
class DailyGiftsClaimWidget final : public Component, public GiftDisplay, public ButtonSound {
public:
    static constexpr int VideoFactor = 3;
    static constexpr float ClaimWithAdsTimeoutSeconds = 90;

    /// The gift to grant, unless the flag says that the claim is invalid.
    Event<const DailyGift&, bool> OnClaimedEvent;
    /// The flourish begins.
    Event<> OnCelebrateEvent;
    Ref<Widget> RootWidget;

    void Initialize(GiftsController& hub);
    // The gift to show and grant: cash and gold, or else a car.
    void SetMoney(int money) { mGift.Money = money; }
    void SetGold(int gold) { mGift.Gold = gold; }
    void SetCarSpriteName(std::string carName) { mGift.Car = std::move(carName); }
    void ShowWidget(float duration, float delay, Action onComplete = {});
    void HideWidget(float duration, float delay, Action onComplete = {});
    bool IsOpen() const { return mOpened; }
    bool IsClaiming() const { return mButtonsDisabled; }

    void OnClaimButtonClicked();
    void OnClaimWithAdsButtonClicked();
    /// An unwatched video still gives the plain gift.
    void OnDailyBonusReceived(bool received);

    void OnCreate() override;

private:
    void SubscribeDailyBonus();
    void UnsubscribeDailyBonus();
    void Claim(bool tripled);
    Routine Animate(bool tripled);
    Routine Punch(Ref<Widget> widget);

    ScaleAnimatedEnable mRootWidgetAnimEn;
    Ref<GiftsController> mGiftsController;
    DelayedInvoke mClaimWithAdsTimeout;
    DailyGift mGift;
    bool mOpened = false;
    bool mButtonsDisabled = false; ///< From a press until it is shown again.
    bool mAwaitsVideo = false;
};

} // namespace vx
