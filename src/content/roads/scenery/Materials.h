// The few materials that all the scenery of a scene shares.
#pragma once

#include "content/roads/PieceSite.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vx {
class TimeOfDayManager;
}

namespace vx::Scenery {

/// It lives beside the scene's lighting, and goes with it.
class Materials final : public Component {
public:
    /// The first call in a scene makes them, and enters those that change with the hour.
    static const Materials& Of(TimeOfDayManager& lighting, const PieceSite& site);

    MaterialPtr Solid, Facade, Print, Ground, Water, Asphalt, Tunnel, TunnelAsphalt;
};

} // namespace vx::Scenery
