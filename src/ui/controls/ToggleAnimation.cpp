/*
 * Moves a shared knob to this choice's place, by a tween on a click or at once from
 * SetInitialState. IsChecked reads the knob's position and not Checked, so after a click it turns
 * true only near the end of the slide.
 */
#include "ui/controls/ToggleAnimation.h"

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

void ToggleAnimation::SetInitialState(bool checked) {
    if (checked && ToggleSprite) {
        // A slide still running would carry the knob off again.
        Tweens::Stop(ToggleSprite->Owner(), TweenKind::eMove);
        ToggleSprite->Owner().SetLocalPosition(KnobPlace());
    }
    Checked = checked;
}

bool ToggleAnimation::IsChecked() const {
    // Compared with a squared distance: a gap of 0.1 counts as resting here (0.01), one of 0.2
    // does not (0.04).
    constexpr float SquaredTolerance = 0.02f;
    if (!ToggleSprite) {
        return false;
    }
    const Vec3 gap = ToggleSprite->Owner().LocalPosition() - KnobPlace();
    return glm::dot(gap, gap) < SquaredTolerance;
}

void ToggleAnimation::OnClick() {
    if (AnimatonEnabled && ToggleSprite) {
        // A hidden knob gets a time of 0, which makes the move instant.
        TweenedPositionTransition(ToggleSprite, KnobPlace(), ToggleSprite->Owner().IsActive() ? TranstitionTime : 0, 0);
    }
}

Vec3 ToggleAnimation::KnobPlace() const {
    const Vec3 place = (ReferenceWidgetTransform ? ReferenceWidgetTransform->Owner() : Owner()).Position();
    const Object* parent = ToggleSprite->Owner().Parent();
    return parent ? parent->PointToLocal(place) : place;
}

} // namespace vx
