// Turns its object by a fixed angle in every frame.
#pragma once

#include "engine/scene/Object.h"
#include "foundation/config/Game.h"

namespace vx {

class WindTurbineRotate final : public Component {
public:
    Vec3 Speed{1, 0, 0}; ///< Degrees a frame, about the object's own axes.

    void OnUpdate() override {
        if (!Config::Game::ExternalPause) {
            Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * Math::FromEuler(Speed)));
        }
    }
};

} // namespace vx
