// Passes the drags over its widget on to the orbit camera, as if they had begun beside the widgets.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vx {

class UIDragDetector final : public Component {
public:
    /// The widget's drag notice, in pixels.
    void OnDrag(Vec2 delta);

    void OnCreate() override;
};

} // namespace vx
