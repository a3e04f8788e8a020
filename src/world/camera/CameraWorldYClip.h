// Makes its camera leave out everything above, or below, a height.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Object.h"

#include <string>

namespace vx {

class CameraWorldYClip final : public Component {
public:
    std::string ReplacementShader = "WorldYClip";
    float YLimit = 5;
    bool ClipAbove = true;

    /// Call this after changing the fields.
    void Apply() const {
        Camera* camera = Owner().Get<Camera>();
        if (camera && !ReplacementShader.empty()) {
            Lighting::Current().Globals["_ClipYLimit"] = YLimit;
            Lighting::Current().Globals["_ClipAbove"] = ClipAbove ? 1.0f : 0.0f;
            camera->ReplacementShader = ReplacementShader;
        }
    }

    void OnEnable() override { Apply(); }
    void OnDisable() override {
        if (Camera* camera = Owner().Get<Camera>()) {
            camera->ReplacementShader.clear();
        }
    }
};

} // namespace vx
