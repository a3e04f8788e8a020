// The offer of a full bottle of nitro during the countdown, for gold or for a video.
#pragma once

#include "game/hud/offers/Offer.h"

namespace vx {

class UIBuyNitro final : public Offer {
public:
    Ref<Widget> BuyNitroWidget, BuyNitroWithAdsWidget;
    Ref<Sprite> TimeOutAnimationSprite;
    Ref<Widget> NitroPriceWidget, FreeNitroWidget;

    /// Only the first call shows it. It hides by itself.
    void ShowBuyNitroMenu(bool showBuyWithAd, float timeOut, Action onAccept, Action onWatchVideo, Action onTimeOut,
                          bool free = false);
    /// Calls back twice: once for each panel.
    void HideBuyNitroMenu(const Action& onComplete = {});
    void HideBuyNitroMenu(float duration, float delay, const Action& onComplete = {});
    bool IsActive() const;
    bool ShownBefore() const { return mShowed; }

    void OnAcceptButtonClicked();
    void OnWatchVideoButtonClicked();

    void OnCreate() override;

private:
    PositionAnimatedEnable mGoldPanel, mVideoPanel;
    Action mOnAccept, mOnWatchVideo;
    bool mShowed = false;
};

} // namespace vx
