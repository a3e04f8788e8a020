/*
 * Runs one offer over two panels, gold from the top and video from the bottom, either of which can
 * be left out. Showing stores the callbacks, slides the wanted panels in and opens a single
 * countdown; a click goes through Answer to the stored callback. Accepting and watching also hide
 * both panels.
 */
#include "game/hud/offers/UIGameOverContinue.h"

#include "engine/widgets/Label.h"
#include "ui/animation/Slides.h"

namespace vx {

using namespace HudTiming;

void UIGameOverContinue::OnCreate() {
    mGoldPanel = Slides::ToTop(GameOverContinueWidget);
    mVideoPanel = Slides::ToBottom(GameOverContinueVideoWidget);
    HideGameOverContinueMenu(0, 0);
}

void UIGameOverContinue::ShowGameOverContinueMenu(float timeOut, int coinCount, bool showVideoContinue,
                                                  bool dontShowCoin, Action onAccept, Action onReject,
                                                  Action onWatchVideo, Action onTimeOut) {
    constexpr float VideoPanelLag = 0.3f;
    mOnAccept = std::move(onAccept);
    mOnReject = std::move(onReject);
    mOnWatchVideo = std::move(onWatchVideo);
    CoinPriceLabel->SetText(std::to_string(coinCount));
    if (!dontShowCoin) {
        Slides::In(mGoldPanel, MenuTranstitionTime, 0);
    }
    if (showVideoContinue) {
        Slides::In(mVideoPanel, MenuTranstitionTime, VideoPanelLag);
    }
    // Both rings share one clock that starts with the gold slide. With a timeOut of 5, the gold
    // panel settles with 5 seconds left and the later video panel with 4.7.
    Open(
        {.Rings = {TimeOutAnimationSprite, TimeOutAnimationSpriteWatchVideo}, .Seconds = timeOut + MenuTranstitionTime},
        std::move(onTimeOut));
}

void UIGameOverContinue::HideGameOverContinueMenu(Action onComplete) {
    HideGameOverContinueMenu(MenuTranstitionTime, MenuDelayTime, std::move(onComplete));
}

void UIGameOverContinue::HideGameOverContinueMenu(float duration, float delay, Action onComplete) {
    Close();
    // Both panels leave with the same duration and delay, and only the gold one carries
    // onComplete, so the caller hears once.
    Slides::Out(mVideoPanel, duration, delay);
    Slides::Out(mGoldPanel, duration, delay, std::move(onComplete));
}

bool UIGameOverContinue::IsActive() const {
    return GameOverContinueWidget->IsRunning() || GameOverContinueVideoWidget->IsRunning();
}

void UIGameOverContinue::OnAcceptButtonClicked() {
    Answer(ButtonDelay, mOnAccept, [this] { HideGameOverContinueMenu(); });
}

void UIGameOverContinue::OnRejectButtonClicked() { Answer(ButtonDelay, mOnReject); }

void UIGameOverContinue::OnWatchVideoButtonClicked() {
    Answer(ButtonDelay, mOnWatchVideo, [this] { HideGameOverContinueMenu(); });
}

} // namespace vx
