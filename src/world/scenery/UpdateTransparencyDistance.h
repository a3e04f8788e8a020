// Fades its object's mesh out as the camera comes near: for shafts of light and haze, which look flat from close by.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// It sets the alpha of the material's "_TintColor".
class UpdateTransparencyDistance final : public Component {
public:
    float MinAlpha = 0.025f;
    float MaxAlpha = 0.2f;
    float MinDistance = 10; ///< Metres.
    float MaxDistance = 120;
    float FarDistance = 200; ///< Beyond this it looks only twice a second.

    void OnEnable() override { StartRoutine(FollowCamera()); }

private:
    Routine FollowCamera();
};

} // namespace vx
