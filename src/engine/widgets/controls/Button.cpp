/*
 * Shows the button's state on Face as a tint and a scale, and holds back events while it is not
 * interactable. Presses and hovering blend to the new look if the button is running; other changes
 * snap to it and stop the blend.
 */
#include "engine/widgets/controls/Button.h"

#include "engine/core/Time.h"

namespace vx {
namespace {

constexpr float BlendSeconds = 0.08f;
constexpr float DisabledOpacity = 0.6f;

} // namespace

void Button::SetStateColors(const ButtonColors& colors) {
    mColors = colors;
    SnapToState();
}

void Button::SetInteractable(bool interactable) {
    if (std::exchange(mInteractable, interactable) != interactable) {
        SnapToState();
    }
}

void Button::OnEnable() { SnapToState(); }

void Button::HandlePress(bool pressed) {
    // A release passes only if its press did, even when the button was disabled in between, so
    // listeners get them in pairs.
    if (pressed ? mInteractable : mIsDown) {
        mIsDown = pressed;
        ShowState();
        Widget::HandlePress(pressed);
    }
}

void Button::HandleClick() {
    if (mInteractable) {
        Widget::HandleClick();
    }
}

void Button::HandleDrag(Vec2 pixels) {
    if (mInteractable) {
        Widget::HandleDrag(pixels);
    }
}

Color Button::StateColor() const {
    if (!mInteractable) {
        return mColors.Disabled;
    }
    return mIsDown ? mColors.Pressed : (IsHovered() ? mColors.Hover : mColors.Normal);
}

void Button::ShowState() {
    if (Face && IsRunning()) {
        StopRoutine(mBlend);
        mBlend = StartRoutine(BlendToState());
    } else {
        SnapToState();
    }
}

void Button::SnapToState() {
    StopRoutine(mBlend);
    if (Face) {
        ShowFace(StateColor(), StateScale());
    }
    if (Content) {
        Content->SetAlpha(mInteractable ? 1 : DisabledOpacity);
    }
}

void Button::ShowFace(Color color, float scale) {
    Face->SetTint(color);
    Face->Owner().SetLocalScale(Vec3{scale});
}

Routine Button::BlendToState() {
    const Color color = Face->Tint();
    const float scale = Face->Owner().LocalScale().x;
    // Starts from the look of the moment, so an interrupted blend does not jump. Frames of 0.02
    // seconds step t by 0.25. Face is tested again after each wait, as it may be gone by then.
    for (float t = Time::RealDelta() / BlendSeconds; t < 1 && Face; t += Time::RealDelta() / BlendSeconds) {
        ShowFace(Math::Lerp(color, StateColor(), t), Math::Lerp(scale, StateScale(), t));
        co_await NextFrame{};
    }
    SnapToState();
}

} // namespace vx
