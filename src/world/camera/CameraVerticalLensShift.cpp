/*
 * Gives the camera an off-centre projection, rebuilt after each frame's updates because it depends
 * on the field of view, the aspect and the clip distances.
 */
#include "world/camera/CameraVerticalLensShift.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace vx {

void CameraVerticalLensShift::OnEnable() {
    if (const Camera* camera = Owner().Get<Camera>()) {
        // Must be saved before Apply overwrites it.
        mOriginalProjection = camera->CustomProjection;
        Apply();
    }
}

void CameraVerticalLensShift::OnDisable() {
    if (Camera* camera = Owner().Get<Camera>()) {
        camera->CustomProjection = mOriginalProjection;
    }
}

void CameraVerticalLensShift::Apply() const {
    if (Camera* camera = Owner().Get<Camera>()) {
        const float top = camera->NearClip * std::tan(camera->FieldOfView * DegreesToRadians / 2);
        const float right = camera->Aspect() * top;
        // With top at 0.1 and ShiftY at -0.15, the picture spans -0.115 to 0.085, its height
        // unchanged.
        const float shift = ShiftY * top;
        camera->CustomProjection =
            glm::frustumRH_NO(-right, right, shift - top, shift + top, camera->NearClip, camera->FarClip);
    }
}

} // namespace vx
