// What the HUD lays over the race: the pause menu, the crash, the offers and the result, and its room for a banner.
#include "game/hud/UIManager.h"

#include "engine/core/CallIfSet.h"
#include "game/hud/Hud.h"
#include "game/hud/offers/UIExtraLife.h"
#include "game/hud/offers/UIWaitForAds.h"
#include "game/race/GameManager.h"
#include "game/race/RaceMode.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "services/ads/QIVAdManager.h"
#include "ui/animation/Slides.h"
#include "ui/screen/PortraitBannerAnchor.h"

namespace vx {

namespace {

constexpr float PauseMenuLag = 0.35f;
constexpr float BannerMarginApplyDelaySeconds = 0.1f;
constexpr int BannerSpacingPixels = 6;

/// Also brings back an overlay that is fading out.
void FadeIn(FadeAnimatedEnable& fade, float duration, float delay, Action onComplete = {}) {
    if (fade.IsHiding()) {
        fade.Cancel(false);
    }
    fade.Show(duration, delay, std::move(onComplete));
}

} // namespace

void UIManager::OnPauseButtonClicked() {
    if (GameManager::Instance().CanPause()) {
        ShowPauseMenu();
        PlayButtonSound();
    }
}

// The background starts after delay and the menu PauseMenuLag later: with a delay of 0.2 s they
// start at 0.2 s and 0.55 s. onComplete goes with the menu's slide, the later of the two. A banner
// is asked for here only when the game does not show one during the race and the player still has
// ads enabled.
void UIManager::ShowPauseMenu(float duration, float delay, Action onComplete) {
    if (!Config::Game::Ads::ShowBannerInGame() && PlayerData::Instance().AdsEnabled.Get()) {
        const QIVAdManager& ads = QIVAdManager::Instance();
        ads.ShowBanner(Config::Game::IsPortrait() ? "anchored" : "top");
        // This is the height known at the moment of the call. If another is reported within the
        // 0.1 s delay, OnBannerHeightPixelsChanged drops this one and applies its own.
        ScheduleBannerMargin(ads.CurrentBannerHeightPixels());
    }
    AbandonRaceButton->Owner().SetActive(IsOnline());
    ShowBackGround(duration, delay);
    Slides::In(mPauseMenuAE, duration, delay + PauseMenuLag, std::move(onComplete), EaseType::InOut);
}

void UIManager::HidePauseMenu(Action onComplete, bool hideBG) { HidePauseMenu(T, D, std::move(onComplete), hideBG); }

void UIManager::HidePauseMenu(float duration, float delay, Action onComplete, bool hideBG) {
    if (hideBG) {
        HideBackGround(duration, delay);
    }
    HideSettingsMenu(duration, delay); // An online race can end while it is open.
    // The banner goes before the caller's action runs: an action that opened the pause menu again
    // would otherwise have its new banner hidden at once. Because this hangs on the slide's end,
    // the banner stays while the menu is still leaving.
    const Action finish = [onComplete = std::move(onComplete)] {
        if (!Config::Game::Ads::ShowBannerInGame()) {
            QIVAdManager::Instance().HideBanner();
        }
        CallIfSet(onComplete);
    };
    Slides::Out(mPauseMenuAE, duration, delay, finish, EaseType::InOut);
}

void UIManager::ShowSettingsMenu(float duration, float delay, Action onComplete) {
    Slides::In(mSettingsMenuAE, duration, delay, std::move(onComplete));
}

void UIManager::HideSettingsMenu(float duration, float delay, Action onComplete) {
    Slides::Out(mSettingsMenuAE, duration, delay, std::move(onComplete));
}

void UIManager::ShowCrackedScreen(bool withBlood, Action onComplete) {
    ShowCrackedScreen(T, D, withBlood, std::move(onComplete));
}

void UIManager::ShowCrackedScreen(float duration, float delay, bool withBlood, Action onComplete) {
    // onComplete goes with the crack, which fades in with or without the blood, so it runs in both
    // cases.
    FadeIn(mCrackedTextureAE, duration, delay, std::move(onComplete));
    if (withBlood) {
        FadeIn(mBloodScreenTextureAE, duration, delay);
    }
}

void UIManager::HideCrackedScreen(float duration, float delay, const Action& onComplete) {
    mCrackedTextureAE.Hide(duration, delay, onComplete);
    mBloodScreenTextureAE.Hide(duration, delay, onComplete);
}

void UIManager::ShowBackGround(float duration, float delay, Action onComplete) {
    FadeIn(mBGSpriteAE, duration, delay, std::move(onComplete));
}

void UIManager::HideBackGround(float duration, float delay, Action onComplete) {
    mBGSpriteAE.Hide(duration, delay, std::move(onComplete));
}

// Wraps an offer's accept action: the action runs first, then the background goes. The result
// holds this manager by pointer, so the manager has to be alive when the player answers.
Action UIManager::ThenHideBackGround(Action action) {
    return [this, action = std::move(action)] {
        CallIfSet(action);
        HideBackGround();
    };
}

void UIManager::ShowExtraLifeMenu(float timeOut, Action onAccept, Action onReject, Action onTimeOut) {
    // The offer opens once the background has faded in. This function has returned by then, so the
    // lambda holds copies of its arguments. Only onAccept is wrapped to clear the background;
    // after onReject or onTimeOut that is left to those actions or to HideExtraLifeMenu.
    ShowBackGround(
        [=, this] { mExtraLifeMenu->ShowExtraLifeMenu(timeOut, ThenHideBackGround(onAccept), onReject, onTimeOut); });
}

void UIManager::HideExtraLifeMenu(Action onComplete, bool hideOnlyDialog) {
    HideExtraLifeMenu(T, D, std::move(onComplete), hideOnlyDialog);
}

void UIManager::HideExtraLifeMenu(float duration, float delay, Action onComplete, bool hideOnlyDialog) {
    mExtraLifeMenu->HideExtraLifeMenu(duration, delay, std::move(onComplete));
    // With hideOnlyDialog the background stays up for whatever follows the offer. Otherwise both
    // leave together, on the same duration and delay.
    if (!hideOnlyDialog) {
        HideBackGround(duration, delay);
    }
}

void UIManager::RejectExtraLifeMenu() { mExtraLifeMenu->OnRejectButtonClicked(); }

bool UIManager::IsExtraLifeActive() const { return mExtraLifeMenu->IsActive(); }

void UIManager::ShowGameOverContinueMenu(float timeOut, int coinCount, bool showVideoContinue, bool dontShowCoin,
                                         Action onAccept, Action onReject, Action onWatchVideo, Action onTimeOut) {
    // As with the extra life, the offer waits for the background, and only onAccept is wrapped to
    // take it down again.
    ShowBackGround([=, this] {
        mGameOverContinue->ShowGameOverContinueMenu(timeOut, coinCount, showVideoContinue, dontShowCoin,
                                                    ThenHideBackGround(onAccept), onReject, onWatchVideo, onTimeOut);
    });
}

void UIManager::HideGameOverContinueMenu(Action onComplete, bool hideOnlyDialog) {
    HideGameOverContinueMenu(T, D, std::move(onComplete), hideOnlyDialog);
}

void UIManager::HideGameOverContinueMenu(float duration, float delay, Action onComplete, bool hideOnlyDialog) {
    mGameOverContinue->HideGameOverContinueMenu(duration, delay, std::move(onComplete));
    if (!hideOnlyDialog) {
        HideBackGround(duration, delay);
    }
}

void UIManager::RejectOverContinueMenu() { mGameOverContinue->OnRejectButtonClicked(); }

bool UIManager::IsGameOverContinueActive() const { return mGameOverContinue->IsActive(); }

void UIManager::ShowUIWaitForAds(float timeOut, Action onTimeOut, Action onSkip) {
    // Neither action is wrapped here, and HideUIWaitForAds hides just the widget, so the
    // background stays until HideBackGround is called some other way.
    ShowBackGround([=, this] { mUIWaitForAds->ShowWidget(timeOut, onTimeOut, onSkip); });
}

void UIManager::HideUIWaitForAds(float duration, float delay, Action onComplete) {
    mUIWaitForAds->HideWidget(duration, delay, std::move(onComplete));
}

void UIManager::ShowGameOverMenu(bool showWatchVideo, bool withEffect, Action onComplete) {
    ShowGameOverMenu(T, T, showWatchVideo, withEffect, std::move(onComplete));
}

void UIManager::ShowGameOverMenu(float duration, float delay, bool showWatchVideo, bool withEffect, Action onComplete) {
    constexpr float Pace = 0.7f;
    // The background ignores delay and starts at once; the result follows when it is done, with
    // both times scaled by Pace. For a duration of 1 s and a delay of 0.5 s, the background takes
    // 1 s and the result is then given 0.7 s and 0.35 s.
    ShowBackGround(duration, 0, [=, this] {
        mGameOverManager->Show(duration * Pace, delay * Pace, showWatchVideo, withEffect, onComplete);
    });
}

void UIManager::HideGameOverMenu(float duration, float delay, Action onComplete) {
    HideBackGround(duration, delay);
    // The crack and the blood may still lie over the race, so they leave with the result.
    // onComplete hangs on the result alone.
    HideCrackedScreen(duration, delay);
    mGameOverManager->Hide(duration, delay, std::move(onComplete));
}

void UIManager::DuplicateGameOverEarnings() { mGameOverManager->DuplicateEarning(T); }

void UIManager::HideGameOverWatchVideoButton() { mGameOverManager->HideWatchVideoButton(T); }

void UIManager::ShowCarrierModeBonusMenu(const std::string& bonus, bool bonusIsOnlineCredit, float duration,
                                         float delay) {
    mGameOverManager->ShowCarrierModeBonusMenu(bonus, bonusIsOnlineCredit, duration, delay);
}

bool UIManager::HasBlockingOrientationOverlay() const {
    // One active overlay is enough. The game-over result, the crack and the background by itself
    // are not in the list, so they do not count as blocking.
    return PauseMenu->Owner().IsActive() || SettingsMenu->Owner().IsActive() || mButNitroMenu->IsActive() ||
           IsExtraLifeActive() || IsGameOverContinueActive() || mUIWaitForAds->WaitForAdsWidget->Owner().IsActive();
}

// Only the portrait root has a banner anchor.
void UIManager::FollowBanner() {
    // A set mBannerAdsInterface also means that the subscription exists, so calling this again
    // does not subscribe twice.
    if (PortraitBannerAnchor && !mBannerAdsInterface) {
        mBannerAdsInterface = QIVAdManager::Instance().AdsInterface();
        mBannerAdsInterface->OnBannerHeightPixelsChanged.Subscribe(this, &UIManager::OnBannerHeightPixelsChanged);
    }
}

void UIManager::PrepareForOrientationActivation() {
    FollowBanner();
    // Until the start has completed no margin is scheduled, and reported heights are ignored as
    // well.
    if (mStartCompleted) {
        ScheduleBannerMargin(QIVAdManager::Instance().CurrentBannerHeightPixels());
    }
}

void UIManager::PrepareForOrientationDeactivation() {
    // The member is cleared so that the next activation subscribes anew. Unsubscribing goes
    // through the stored interface because that is the one FollowBanner subscribed to.
    if (const Ref<QIVAdsInterface> network = std::exchange(mBannerAdsInterface, nullptr)) {
        network->OnBannerHeightPixelsChanged.Unsubscribe(this);
    }
    // A margin still waiting would otherwise be applied after this root has been put aside.
    mBannerMarginApplyDelayedInvoke.Cancel();
}

void UIManager::ScheduleBannerMargin(int heightPixels) {
    if (PortraitBannerAnchor) {
        // Only one margin waits at a time, so the last height scheduled wins.
        mBannerMarginApplyDelayedInvoke.Cancel();
        mBannerMarginApplyDelayedInvoke =
            DelayedInvoke(this, BannerMarginApplyDelaySeconds, [=, this] { ApplyBannerMargin(heightPixels); });
        // The pause menu schedules a margin too, so the delay has to run on while the game is
        // paused.
        mBannerMarginApplyDelayedInvoke.SetIgnoreGlobalPause(true);
    }
}

void UIManager::ApplyBannerMargin(int heightPixels) {
    if (PortraitBannerAnchor) {
        // The spacing is added only when there is a banner: a height of 50 gives 56, while 0 or
        // less gives 0 and leaves no gap.
        PortraitBannerAnchor->SetBannerHeightPixels(heightPixels > 0 ? heightPixels + BannerSpacingPixels : 0);
    }
}

void UIManager::OnBannerHeightPixelsChanged(int heightPixels) {
    if (mStartCompleted) {
        // The reported height is newer than one still waiting, which would otherwise overwrite it
        // when its delay ran out.
        mBannerMarginApplyDelayedInvoke.Cancel();
        ApplyBannerMargin(heightPixels);
    }
}

} // namespace vx
