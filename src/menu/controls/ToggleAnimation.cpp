/*
 * Moves a shared knob to this choice's resting place, at once when set from code and by a tween
 * when clicked.
 */
#include "menu/controls/ToggleAnimation.h"

#include "engine/scene/Object.h"
#include "engine/widgets/controls/Button.h"
#include "ui/animation/Transitions.h"

namespace vx {

void ToggleAnimation::OnCreate() {
    if (!Button) {
        Button = Owner().Get<vx::Button>();
    }
    if (Button) {
        Button->OnClickEvent.Subscribe(this, &ToggleAnimation::OnClick);
    }
    SetInitialState(Checked);
}

Vec3 ToggleAnimation::RestingPlace() const {
    const Vec3 place = (ReferenceWidgetTransform ? ReferenceWidgetTransform->Owner() : Owner()).Position();
    // The knob is moved in its parent's space, so the world position is converted; without a
    // parent the two are the same.
    const Object* parent = ToggleSprite->Owner().Parent();
    return parent ? parent->PointToLocal(place) : place;
}

void ToggleAnimation::SetInitialState(bool checked) {
    Checked = checked;
    // Unchecking leaves the knob alone, as another choice may hold it. A slide still running is
    // stopped, or it would carry the knob away.
    if (checked) {
        Tweens::Stop(ToggleSprite->Owner(), TweenKind::eMove);
        ToggleSprite->Owner().SetLocalPosition(RestingPlace());
    }
}

bool ToggleAnimation::IsChecked() const {
    constexpr float SquaredTolerance = 0.02f;
    const Vec3 gap = ToggleSprite->Owner().LocalPosition() - RestingPlace();
    // Both sides are squared: 0.02 allows a gap of about 0.14.
    return glm::dot(gap, gap) < SquaredTolerance;
}

void ToggleAnimation::OnClick() {
    if (AnimatonEnabled) {
        TweenedPositionTransition(ToggleSprite, RestingPlace(), TranstitionTime, 0);
    }
}

} // namespace vx
