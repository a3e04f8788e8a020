// Spins a drone's propellers.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <vector>

namespace vx::Drone {

/// Each propeller turns about its own z axis.
class DronePropellers final : public Component {
public:
    float Speed = 10000; ///< Degrees a second.
    std::vector<Ref<Object>> Propellers;

    void OnUpdate() override {
        const Quat step = Math::AroundAxis(Speed * Time::Delta(), Axis::Forward);
        for (const Ref<Object>& propeller : Propellers) {
            propeller->SetLocalRotation(glm::normalize(propeller->LocalRotation() * step));
        }
    }
};

} // namespace vx::Drone
