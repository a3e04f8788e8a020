// The object that carries the main camera, for whatever measures its distance from the viewer.
#pragma once

#include "engine/render/Camera.h"

namespace vx {

/// Null in a scene without a camera.
inline Object* MainCameraObject() {
    const Camera* camera = Camera::Main();
    return camera ? &camera->Owner() : nullptr;
}

} // namespace vx
