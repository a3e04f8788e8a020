#include "game/hud/UIOvertakeCombo.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/animation/Slides.h"

namespace vx {

namespace {
constexpr float AnimationTime = 0.2f;
}

void UIOvertakeCombo::OnCreate() {
    mComboWidgetAE = Slides::ToRight(ComboWidget);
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
        SlideOut(write);
    }
}

void UIOvertakeCombo::Show() {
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
