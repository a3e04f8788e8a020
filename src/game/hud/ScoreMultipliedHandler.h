// Animates the score's multiplier: one badge for the first doubling, and another that joins it for the second.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class PropertyTween;
class Widget;

class ScoreMultipliedHandler final : public Component {
public:
    Ref<Widget> MultiplierWidget1, MultiplierWidget2;
    Ref<PropertyTween> Widget1PositionTween, Widget1ScaleTween, Widget2ScaleTween, LabelTweenColor;

    /// 1, 2 or 4.
    void SetMultiplier(int multiplier);

    void OnCreate() override;

private:
    void ShowBadges(bool first, bool second) const;
    void Clear() const;

    int mOldMultiplier = 1;
};

} // namespace vx
