// Makes its camera leave out everything above, or below, a height.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace vx {

class CameraWorldYClip final : public Component {
public:
    /// Reads "_ClipYLimit" and "_ClipAbove". Nothing is clipped without one.
    std::string ReplacementShader = "WorldYClip";
    float YLimit = 5; ///< Metres.
    bool ClipAbove = true;

    /// Call this after changing the fields. Does nothing without a camera on the object.
    void Apply() const;

    void OnEnable() override { Apply(); }
    /// The camera goes back to its own shaders.
    void OnDisable() override;
};

} // namespace vx
