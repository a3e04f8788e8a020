// The badge that counts a chain of overtakes. Its ring drains as the time for the next one runs out.
#pragma once

#include "foundation/timers/QIVTimer.h"
#include "ui/animation/PositionAnimatedEnable.h"

namespace vx {

class Label;

class UIOvertakeCombo final : public Component {
public:
    Ref<Widget> ComboWidget;
    /// The badge slides out past the right edge of this one, in its frame.
    Ref<Widget> AnimationRoot;
    Ref<Label> ComboLabel;
    Ref<Sprite> ComboSprite;
    /// Where the badge moves to, from its place, while the driver's mirror is in view and would lie under it.
    Vec2 MirrorClearance{0};

    /// Shows from 2 on. It keeps the first timer that it is given, and hides when that expires.
    void SetCombo(int combo, QIVTimer& timer);
    void Show();
    void Hide() { SlideOut({}); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void SlideOut(Action onComplete);

    Ref<QIVTimer> mTimer;
    PositionAnimatedEnable mComboWidgetAE;
    Vec2 mShift{0}; ///< Of its place, at present.
    bool mActive = false;
};

} // namespace vx
