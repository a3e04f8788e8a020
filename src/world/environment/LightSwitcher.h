// A zone at a tunnel's mouth: it switches the lamps of the cars that enter it, and the lighting when the player does.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// It lies beside a trigger box. Lamps are switched only in the morning, as they are on anyway at other times.
class LightSwitcher final : public Component {
public:
    bool SwitchOn = false;
    bool EnvLightReduce = false; ///< Starts the tunnel's lighting.
    bool EnvLightResume = false; ///< Ends it.

    void OnTriggerEnter(BoxCollider& other) override;

private:
    void SwitchLamps(const BoxCollider& car) const;
};

} // namespace vx
