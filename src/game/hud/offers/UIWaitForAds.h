// The panel that stands while an interstitial is awaited. When none comes, it offers to skip the wait.
#pragma once

#include "game/hud/offers/Offer.h"

namespace vx {

class Label;

class UIWaitForAds final : public Offer {
public:
    Ref<Widget> WaitForAdsWidget;
    Ref<Label> GameoverInfoLabel;
    Ref<Widget> Progress; ///< Laid out full, with its pivot at the left.
    Ref<Widget> SkipButton;

    void ShowWidget(float timeOut, Action onTimeOut, Action onSkip, Action onComplete = {});
    void HideWidget(float duration, float delay, Action onComplete = {});

    void OnSkipButtonClicked();

    void OnCreate() override;

private:
    void FillProgress();

    PositionAnimatedEnable mPanel;
    CoroutineThread mProgressThread;
    Action mOnSkipAction;
    float mProgressLength = 0;
    bool mDontHideButton = false;
};

} // namespace vx
