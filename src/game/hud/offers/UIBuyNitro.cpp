/*
 * Offers nitro on one panel, and on a second one for watching a video if asked. Showing slides the
 * panels in and opens the base class's countdown, which ends in an accept, a video or a time-out.
 * All three lead to HideBuyNitroMenu, which closes the offer and slides both panels out.
 */
#include "game/hud/offers/UIBuyNitro.h"

#include "engine/core/CallIfSet.h"
#include "engine/widgets/Widget.h"
#include "ui/animation/Slides.h"

namespace vx {

using namespace HudTiming;

void UIBuyNitro::OnCreate() {
    mGoldPanel = Slides::ToTop(BuyNitroWidget);
    mVideoPanel = Slides::ToBottom(BuyNitroWithAdsWidget);
    // Puts the panels away at once, without animation. The slides have to be made first.
    HideBuyNitroMenu(0, 0);
}

void UIBuyNitro::ShowBuyNitroMenu(bool showBuyWithAd, float timeOut, Action onAccept, Action onWatchVideo,
                                  Action onTimeOut, bool free) {
    constexpr float RingDelay = 0.33f;
    /// Its ring runs on well past the time-out, so that one that long frames held back still empties.
    constexpr float RingOverrun = 2.3f;
    // While mShowed is set, another call changes nothing, so the callbacks and the countdown of
    // the first stay in force.
    if (std::exchange(mShowed, true)) {
        return;
    }
    mOnAccept = std::move(onAccept);
    mOnWatchVideo = std::move(onWatchVideo);
    NitroPriceWidget->Owner().SetActive(!free);
    FreeNitroWidget->Owner().SetActive(free);
    Slides::In(mGoldPanel, MenuTranstitionTime, 0);
    if (showBuyWithAd) {
        Slides::In(mVideoPanel, MenuTranstitionTime, 0);
    }
    Open({.Rings = {TimeOutAnimationSprite},
          .Seconds = timeOut + MenuTranstitionTime - RingDelay,
          .Delay = RingDelay,
          .ShortestStep = 0.01f,
          .Overrun = RingOverrun},
         [this, onTimeOut = std::move(onTimeOut)] {
             // The offer takes no more answers by now, and the caller hears of the time-out before
             // the panels leave.
             CallIfSet(onTimeOut);
             HideBuyNitroMenu();
         });
}

void UIBuyNitro::HideBuyNitroMenu(const Action& onComplete) {
    HideBuyNitroMenu(MenuTranstitionTime, MenuDelayTime, onComplete);
}

void UIBuyNitro::HideBuyNitroMenu(float duration, float delay, const Action& onComplete) {
    // Comes first, so that neither the time-out nor a waiting answer fires after the hide.
    Close();
    Slides::Out(mGoldPanel, duration, delay, onComplete);
    Slides::Out(mVideoPanel, duration, delay, onComplete);
}

bool UIBuyNitro::IsActive() const { return BuyNitroWidget->IsRunning(); }

void UIBuyNitro::OnAcceptButtonClicked() {
    // Answer ignores the click once the offer is answered or has timed out. The hide follows a
    // moment after the action.
    Answer(0, mOnAccept, [this] { HideBuyNitroMenu(); });
}

void UIBuyNitro::OnWatchVideoButtonClicked() {
    Answer(ButtonDelay, mOnWatchVideo, [this] { HideBuyNitroMenu(); });
}

} // namespace vx
