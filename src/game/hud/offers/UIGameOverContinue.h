// The offer to go on after a crash or the end of the time, for gold or for a video.
#pragma once

#include "game/hud/offers/Offer.h"

namespace vx {

class Label;

class UIGameOverContinue final : public Offer {
public:
    Ref<Widget> GameOverContinueWidget, GameOverContinueVideoWidget;
    Ref<Sprite> TimeOutAnimationSprite, TimeOutAnimationSpriteWatchVideo;
    Ref<Label> CoinPriceLabel;

    /// After a rejection or the time-out the dialog stays until it is hidden.
    void ShowGameOverContinueMenu(float timeOut, int coinCount, bool showVideoContinue, bool dontShowCoin,
                                  Action onAccept, Action onReject, Action onWatchVideo, Action onTimeOut);
    void HideGameOverContinueMenu(Action onComplete = {});
    void HideGameOverContinueMenu(float duration, float delay, Action onComplete = {});
    void Pause() { SetCountdownPaused(true); }
    void Resume() { SetCountdownPaused(false); }
    bool IsActive() const;

    void OnAcceptButtonClicked();
    void OnRejectButtonClicked();
    void OnWatchVideoButtonClicked();

    void OnCreate() override;

private:
    PositionAnimatedEnable mGoldPanel, mVideoPanel;
    Action mOnAccept, mOnReject, mOnWatchVideo;
};

} // namespace vx
