// Turns its object by a fixed angle in every frame.
#pragma once

#include "engine/scene/Object.h"
#include "foundation/config/Game.h"

namespace vx {

class WindTurbineRotate final : public Component {
public:
    // Degrees a frame, about the object's own x, y and z axes.
    float speed = 1;
    float ySpeed = 0;
    float zSpeed = 0;

    void OnUpdate() override {
        if (!Config::Game::ExternalPause) {
            const Quat step = Math::FromEuler({speed, ySpeed, zSpeed});
            Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * step));
        }
    }
};

} // namespace vx
