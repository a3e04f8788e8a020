/*
 * Slides one panel in and out while the base class Offer runs the countdown and takes the answer;
 * OnCreate comes first, since it makes the panel that the other methods move.
 */
#include "game/hud/offers/UIExtraLife.h"

#include "engine/widgets/Widget.h"
#include "ui/animation/Slides.h"

namespace vx {

using namespace HudTiming;

void UIExtraLife::OnCreate() {
    mPanel = Slides::ToTop(ExtraLifeWidget);
    HideExtraLifeMenu(0, 0);
}

void UIExtraLife::ShowExtraLifeMenu(float timeOut, Action onAccept, Action onReject, Action onTimeOut) {
    mOnAccept = std::move(onAccept);
    mOnReject = std::move(onReject);
    Slides::In(mPanel, MenuTranstitionTime, 0);
    // The countdown starts together with the slide, so the slide's time is added and the player
    // gets the full timeOut.
    Open({.Rings = {TimeOutAnimationSprite}, .Seconds = timeOut + MenuTranstitionTime}, std::move(onTimeOut));
}

void UIExtraLife::HideExtraLifeMenu(float duration, float delay, Action onComplete) {
    Close();
    Slides::Out(mPanel, duration, delay, std::move(onComplete));
}

bool UIExtraLife::IsActive() const { return ExtraLifeWidget->IsRunning(); }

void UIExtraLife::OnAcceptButtonClicked() {
    Answer(ButtonDelay, mOnAccept, [this] { HideExtraLifeMenu(MenuTranstitionTime, 0); });
}

} // namespace vx
