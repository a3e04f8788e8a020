/*
 * Shows one gift and turns a press into a claim. The plain button claims at once; the video button
 * asks the hub for an ad, then waits for its answer or for a timeout. mButtonsDisabled lets one
 * press through per showing, and mAwaitsVideo lets one answer through per video. A claim plays as
 * a routine, which fires OnClaimedEvent at its end.
 */
#include "menu/rewards/DailyGiftsClaimWidget.h"

#include "engine/core/CallIfSet.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/Saturate.h"
#include "menu/rewards/GiftsController.h"
#include "services/ads/QIVAdManager.h"
#include "ui/animation/PointsCounter.h"
#include "ui/sound/IMenuSoundInterface.h"

namespace vx {

void DailyGiftsClaimWidget::OnCreate() {
    mRootWidgetAnimEn = ScaleAnimatedEnable(RootWidget);
    mRootWidgetAnimEn.Hide(0, 0, false, true);
}

void DailyGiftsClaimWidget::Initialize(GiftsController& hub) { mGiftsController = hub; }

void DailyGiftsClaimWidget::SubscribeDailyBonus() {
    if (mGiftsController) {
        // Dropped first, so that a second showing before the last hide has finished does not leave
        // two subscriptions.
        mGiftsController->OnDailyBonusReceived.Unsubscribe(this);
        mGiftsController->OnDailyBonusReceived.Subscribe(this, &DailyGiftsClaimWidget::OnDailyBonusReceived);
    }
}

void DailyGiftsClaimWidget::UnsubscribeDailyBonus() {
    if (mGiftsController) {
        mGiftsController->OnDailyBonusReceived.Unsubscribe(this);
    }
}

void DailyGiftsClaimWidget::ShowWidget(float duration, float delay, Action onComplete) {
    mButtonsDisabled = false;
    mOpened = true;
    Show(mGift);
    // Only the shown widget hears how the video ended.
    SubscribeDailyBonus();
    mRootWidgetAnimEn.Show(duration, delay, std::move(onComplete));
}

void DailyGiftsClaimWidget::HideWidget(float duration, float delay, Action onComplete) {
    // The buttons and the wait end at once, but mOpened and the subscription last until the
    // animation is over. An answer that comes in between finds mAwaitsVideo false and is ignored.
    mButtonsDisabled = true;
    mAwaitsVideo = false;
    mClaimWithAdsTimeout.Cancel();
    mRootWidgetAnimEn.Hide(duration, delay, [this, onComplete = std::move(onComplete)] {
        mOpened = false;
        UnsubscribeDailyBonus();
        CallIfSet(onComplete);
    });
}

void DailyGiftsClaimWidget::OnClaimButtonClicked() {
    if (!std::exchange(mButtonsDisabled, true)) {
        PlayButtonSound();
        Claim(false);
    }
}

void DailyGiftsClaimWidget::OnClaimWithAdsButtonClicked() {
    if (mButtonsDisabled || !QIVAdManager::Instance().IsRewardedAdReady()) {
        return;
    }
    // Set before the ad is asked for, so that an answer from within that call is already expected.
    mButtonsDisabled = mAwaitsVideo = true;
    // With no answer in time, the claim is reported as invalid. An answer that comes later is
    // ignored.
    mClaimWithAdsTimeout.InvokeLater(this, ClaimWithAdsTimeoutSeconds, [this] {
        mAwaitsVideo = false;
        OnClaimedEvent.Fire(mGift, true);
    });
    mGiftsController->OnWatchVideoClicked(GiftsController::RewardedVideoType::ForDailyBonus);
    PlayButtonSound();
}

void DailyGiftsClaimWidget::OnDailyBonusReceived(bool received) {
    if (std::exchange(mAwaitsVideo, false)) {
        mClaimWithAdsTimeout.Cancel();
        Claim(received);
    }
}

void DailyGiftsClaimWidget::Claim(bool tripled) {
    // With the dialog out of sight the flourish is skipped, but the listener still gets its
    // answer, as an invalid claim.
    if (!RootWidget->Owner().IsActive()) {
        OnClaimedEvent.Fire(mGift, true);
        return;
    }
    OnCelebrateEvent.Fire();
    StartRoutine(Animate(tripled));
}

Routine DailyGiftsClaimWidget::Animate(bool tripled) {
    constexpr float CountSeconds = 1;
    constexpr float RestSeconds = 0.5f;
    // A copy, because the counters start from the plain amounts in mGift.
    DailyGift gift = mGift;
    if (!gift.Car.empty()) {
        co_await Punch(CarSprite);
    } else {
        if (tripled) {
            constexpr auto Whole = PointsCounter::EPointsCounterFormat::INTEGER;
            // Cash of 850 becomes 2550, and gold of 2 becomes 6. A car never gets here, so a video
            // does not change it.
            gift.Money = SaturateToInt(double(gift.Money) * VideoFactor);
            gift.Gold *= VideoFactor;
            if (IMenuSoundInterface* sounds = MenuSounds()) {
                sounds->PlayCashSound(CountSeconds);
            }
            PointsCounter("GiftMoney", MoneyLabel, Whole, float(mGift.Money), float(gift.Money), CountSeconds);
            PointsCounter("GiftGold", GoldLabel, Whole, float(mGift.Gold), float(gift.Gold), CountSeconds);
            co_await RealSeconds{CountSeconds};
        }
        co_await Punch(MoneyLabel);
        co_await Punch(GoldLabel);
        co_await RealSeconds{RestSeconds};
    }
    // Fired last, so the dialog stays up for the whole flourish: 0.8 seconds for a car, 2.1 for a
    // plain gift and 3.1 for a tripled one.
    OnClaimedEvent.Fire(gift, false);
}

Routine DailyGiftsClaimWidget::Punch(Ref<Widget> widget) {
    constexpr float PunchSeconds = 0.8f;
    if (IMenuSoundInterface* sounds = MenuSounds()) {
        sounds->PlayCashRegisterSound();
    }
    TweenedPunchScaleTransition(widget, Vec3{1.5f}, PunchSeconds, 0, 1);
    // Waits out the tween, so that punches in a row do not overlap.
    co_await RealSeconds{PunchSeconds};
}

} // namespace vx
