/*
 * Moves the sheet and the dimming layer together and keeps the open flag in step with them.
 * Showing sets the flag at once, while hiding clears it when the sheet has left, just before the
 * caller's callback runs.
 */
#include "menu/dialogs/SlidingPopUp.h"

#include "engine/core/CallIfSet.h"
#include "engine/widgets/Widget.h"
#include "ui/animation/Slides.h"

namespace vx {

void SlidingPopUp::SetUpPopUp() {
    if (mRootWidgetAnimEn.Rect) {
        return;
    }
    mRootWidgetAnimEn = Slides::ToTop(MenuRoot, Clearance);
    mFilterSpriteAnimEn = FadeAnimatedEnable(FilterSprite);
    // Named with its class to bypass overrides, so that the first hiding does not announce a
    // closing to a subclass's listeners.
    SlidingPopUp::HideWidget(0, 0);
}

void SlidingPopUp::FadeInUI(float time, float delay, Action onComplete) {
    mTransititionTime = time;
    ShowWidget(time, delay, std::move(onComplete));
}

void SlidingPopUp::FadeOutUI(float time, float delay, Action onComplete) {
    mTransititionTime = time;
    if (mOpened && !IsClosing()) {
        HideWidget(time, delay, std::move(onComplete));
    }
}

void SlidingPopUp::ShowWidget(float duration, float delay, Action onComplete) {
    SetUpPopUp();
    mOpened = true;
    if (mFilterSpriteAnimEn.IsHiding()) {
        mFilterSpriteAnimEn.Cancel(false);
    }
    mFilterSpriteAnimEn.Show(duration, delay);
    Slides::In(mRootWidgetAnimEn, duration, delay, std::move(onComplete));
}

void SlidingPopUp::HideWidget(float duration, float delay, Action onComplete) {
    mFilterSpriteAnimEn.Hide(duration, delay);
    Slides::Out(mRootWidgetAnimEn, duration, delay, [this, onComplete = std::move(onComplete)] {
        // Cleared first, so that a callback which opens the pop-up again is not undone afterwards.
        mOpened = false;
        CallIfSet(onComplete);
    });
}

void SlidingPopUp::CloseThen(Action result) {
    PlayButtonSound();
    FadeOutUI(mTransititionTime, 0, std::move(result));
}

} // namespace vx
