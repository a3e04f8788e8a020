/*
 * Hands the camera a replacement shader and sets the limits that it reads.
 */
#include "world/camera/CameraWorldYClip.h"

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Object.h"

namespace vx {

void CameraWorldYClip::Apply() const {
    Camera* camera = Owner().Get<Camera>();
    if (camera && !ReplacementShader.empty()) {
        // The limits are lighting globals, not the camera's own, so the latest Apply decides them
        // for every user.
        Lighting::Current().Globals["_ClipYLimit"] = YLimit;
        Lighting::Current().Globals["_ClipAbove"] = ClipAbove ? 1.0f : 0.0f;
        camera->ReplacementShader = ReplacementShader;
    }
}

void CameraWorldYClip::OnDisable() {
    if (Camera* camera = Owner().Get<Camera>()) {
        camera->ReplacementShader.clear();
    }
}

} // namespace vx
