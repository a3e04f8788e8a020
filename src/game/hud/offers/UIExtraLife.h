// The offer to spend the extra life after a crash.
#pragma once

#include "game/hud/offers/Offer.h"

namespace vx {

class UIExtraLife final : public Offer {
public:
    Ref<Widget> ExtraLifeWidget;
    Ref<Sprite> TimeOutAnimationSprite;

    /// After a rejection or the time-out the dialog stays until it is hidden.
    void ShowExtraLifeMenu(float timeOut, Action onAccept, Action onReject, Action onTimeOut);
    void HideExtraLifeMenu(float duration, float delay, Action onComplete = {});
    bool IsActive() const;

    void OnAcceptButtonClicked();
    void OnRejectButtonClicked() { Answer(HudTiming::ButtonDelay, mOnReject); }

    void OnCreate() override;

private:
    PositionAnimatedEnable mPanel;
    Action mOnAccept, mOnReject;
};

} // namespace vx
