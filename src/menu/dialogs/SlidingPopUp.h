// What the menu's pop-ups share: a sheet that slides in from above the screen, over a dimming layer that fades.
#pragma once

#include "engine/scene/Component.h"
#include "ui/animation/FadeAnimatedEnable.h"
#include "ui/animation/PositionAnimatedEnable.h"
#include "ui/sound/ButtonSound.h"

namespace vx {

/// Times are real seconds.
class SlidingPopUp : public ButtonSound {
public:
    Ref<Widget> MenuRoot;     ///< The sheet, authored as it is shown.
    Ref<Widget> FilterSprite; ///< The dimming layer.

    virtual ~SlidingPopUp() = default;

    /// The buttons later close it over the same time.
    void FadeInUI(float time, float delay, Action onComplete = {});
    /// Does nothing, and calls nothing back, when it is closed or already closing.
    void FadeOutUI(float time, float delay, Action onComplete = {});
    virtual void ShowWidget(float duration, float delay, Action onComplete = {});
    virtual void HideWidget(float duration, float delay, Action onComplete = {});
    /// From the start of the opening to the end of the closing.
    bool IsOpen() const { return mOpened; }

protected:
    /// Makes the animators and hides it, the first time that it is called.
    void SetUpPopUp();
    /// What a closing button does: the click, the slide, then its result.
    void CloseThen(Action result = {});
    bool IsClosing() const { return mRootWidgetAnimEn.IsHiding(); }

    /// Root units between the hidden sheet and the screen.
    static constexpr float Clearance = 20;
    float mTransititionTime = 0.1f;

private:
    PositionAnimatedEnable mRootWidgetAnimEn;
    FadeAnimatedEnable mFilterSpriteAnimEn;
    bool mOpened = false;
};

/// A pop-up that is a component of its own. It lives on an object that stays active.
class MenuPopUp : public Component, public SlidingPopUp {
public:
    void OnFirstFrame() override { SetUpPopUp(); }
};

} // namespace vx
