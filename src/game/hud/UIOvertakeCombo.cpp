/*
 * Slides a combo badge in for a count of 2 or more, and out for a lower one or when its timer
 * ticks. The first timer given to SetCombo serves twice: its tick hides the badge, and its value
 * over its interval fills the ring each frame while the badge is active.
 */
#include "game/hud/UIOvertakeCombo.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/hud/MirrorView.h"
#include "ui/animation/Slides.h"

namespace vx {

namespace {
constexpr float AnimationTime = 0.2f;
/// Beyond the edge, so that its shadow goes too.
constexpr float Clearance = 20;
} // namespace

void UIOvertakeCombo::OnCreate() {
    if (!AnimationRoot) {
        mComboWidgetAE = Slides::ToRight(ComboWidget);
    } else {
        const float x = AnimationRoot->Owner().PointToLocal(ComboWidget->Owner().Position()).x;
        // The distance that puts the badge's left edge Clearance past the root's right edge. With
        // a root 1000 wide and a badge 80 wide at x = 400, it is 500 - 400 + 40 + 20 = 160.
        const float out = std::trunc(AnimationRoot->Width() / 2) - x + std::trunc(ComboWidget->Width() / 2) + Clearance;
        mComboWidgetAE = PositionAnimatedEnable(ComboWidget, {out, 0, 0});
    }
    mComboWidgetAE.Hide(0, 0);
}

void UIOvertakeCombo::SetCombo(int combo, QIVTimer& timer) {
    if (!mTimer) {
        mTimer = timer;
        timer.OnTick.Subscribe(this, &UIOvertakeCombo::Hide);
    }
    const Action write = [this, combo] { ComboLabel->SetText(std::to_string(combo)); };
    if (combo >= 2) {
        write();
        Show();
    } else {
        // The lower count is written only after the slide, so that the player does not see the
        // number drop.
        SlideOut(write);
    }
}

void UIOvertakeCombo::Show() {
    const Vec2 shift = IsMirrorInView() ? MirrorClearance : Vec2{0};
    if (shift != mShift) {
        // The view has changed since the badge came: it comes again, in its new place.
        mComboWidgetAE.Hide(0, 0);
        mComboWidgetAE.SetExtraOffset({shift - mShift, 0});
        mShift = shift;
    }
    mActive = true;
    Slides::In(mComboWidgetAE, AnimationTime, 0, {}, EaseType::InOut);
}

void UIOvertakeCombo::SlideOut(Action onComplete) {
    mActive = false;
    mComboWidgetAE.Hide(AnimationTime / 2, 0, std::move(onComplete));
}

void UIOvertakeCombo::OnUpdate() {
    if (mActive && mTimer) {
        ComboSprite->SetFillAmount(mTimer->Value() / mTimer->Interval());
    }
}

} // namespace vx
