// Plays an object's authored tweens from their beginning each time the object is shown.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace vx {

class PropertyTween;

class UITweenStarter final : public Component {
public:
    /// Left empty, it takes all those of its own object.
    std::vector<Ref<PropertyTween>> tweens;

    void OnCreate() override;
    void OnEnable() override;
};

} // namespace vx
