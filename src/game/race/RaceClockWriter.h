// Writes the race's frame time first in every frame, so that the car, the traffic, the drone and the opponent, which
// update before and after the race manager, all step with this frame's time.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Goes on the race manager's object.
class RaceClockWriter final : public Component {
public:
    /// Before every update that reads the race clock.
    static constexpr int Order = -1000;

    void OnUpdate() override;
};

} // namespace vx
