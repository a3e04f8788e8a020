// The property tweens that work on their object's widget.
#pragma once

#include "engine/core/Color.h"
#include "engine/tween/PropertyTween.h"

namespace vx {

class ColorTween final : public RangeTween<Color> {
    using RangeTween::RangeTween;
    void Apply(float amount) override;
};

class AlphaTween final : public RangeTween<float> {
    using RangeTween::RangeTween;
    void Apply(float amount) override;
};

} // namespace vx
