/*
 * Runs a coroutine that sets the alpha from the camera's distance, and looks less often the
 * further away the camera is.
 */
#include "world/scenery/UpdateTransparencyDistance.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "world/MainCamera.h"

namespace vx {

Routine UpdateTransparencyDistance::FollowCamera() {
    // A delay drawn from the component's id spreads the copies' updates over different frames.
    co_await Seconds{RandomStream(uint64_t(Id())).Value()};
    const Ref<MeshRenderer> renderer = Owner().GetInChildren<MeshRenderer>();
    const Ref<Object> camera = MainCameraObject();
    while (renderer && camera) {
        const float distance = glm::distance(camera->Position(), Owner().Position());
        // Squaring keeps the mesh faint for longer: with the default limits, 60 m gives a share of
        // 0.245 and an alpha of about 0.068.
        const float share =
            Math::InverseLerp(MinDistance * MinDistance, MaxDistance * MaxDistance, distance * distance);
        const MaterialPtr& material = renderer->OwnMaterial();
        material->Set("_TintColor", material->GetColor("_TintColor").WithAlpha(Math::Lerp(MinAlpha, MaxAlpha, share)));
        const float wait = distance < MinDistance   ? 0.03f
                           : distance < MaxDistance ? 0.05f
                           : distance < FarDistance ? 0.2f
                                                    : 0.5f;
        co_await Seconds{wait};
    }
}

} // namespace vx
