// One of a group of choices that share a knob: choosing it slides the knob over.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vx {

class Widget;

class ToggleAnimation final : public Component {
public:
    bool Checked = false; ///< As last set by SetInitialState; clicks only move the knob.
    float TranstitionTime = 0.1f;
    bool AnimatonEnabled = true;
    Ref<Widget> Button;                   ///< Its click moves the knob. Without one, this object's own Button, if any.
    Ref<Widget> ToggleSprite;             ///< The knob.
    Ref<Widget> ReferenceWidgetTransform; ///< Where the knob rests for this choice; otherwise on this object.

    /// When checked, the knob jumps here.
    void SetInitialState(bool checked);
    /// Whether the knob rests here.
    bool IsChecked() const;
    void OnClick();

    void OnCreate() override;

private:
    /// In the space of the knob's parent.
    Vec3 KnobPlace() const;
};

} // namespace vx
