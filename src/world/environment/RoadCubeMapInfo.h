// What a car's paint mirrors on a stretch of road. It lies on a box above the road, which the car finds with a ray.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace vx {

class Texture;

class RoadCubeMapInfo final : public Component {
public:
    std::shared_ptr<Texture> Cube;
    std::shared_ptr<Texture> Cube2; ///< If set, for the second morning lighting.
    /// Degrees that the reflection turns for each metre driven.
    float RotationSpeedConstant = 0.5f;

    /// The stretch whose box this is, or null.
    static RoadCubeMapInfo* ByCollider(const BoxCollider* collider);
    const std::shared_ptr<Texture>& GetCube() const;

    void OnCreate() override;
};

} // namespace vx
