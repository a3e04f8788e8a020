// Shows an on/off state that its owner sets: a mark fades in, and two groups of widgets trade places.
#pragma once

#include "engine/scene/Component.h"
#include "ui/animation/Transitions.h"

#include <optional>
#include <vector>

namespace vx {

class ToggleOnOff final : public Component {
public:
    bool Checked = false; ///< Changes when a fade ends.
    float TranstitionTime = 0.1f;
    Ref<Widget> ToggleSprite;             ///< The mark.
    Ref<Widget> ReferenceWidgetTransform; ///< Optional: the mark is put on it.
    std::vector<Ref<Widget>> DisableList; ///< Shown while off.
    std::vector<Ref<Widget>> EnableList;  ///< Shown while on.

    void SetInitialState(bool checked);
    void SetState(bool on);

    void OnCreate() override;
    void OnEnable() override;

private:
    void PlaceMark();

    Transition mFade;
    std::optional<bool> mFadingTo;
};

} // namespace vx
