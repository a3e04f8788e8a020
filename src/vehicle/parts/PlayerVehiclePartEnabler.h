// Shows and hides a car's parts for the view in use.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace vx {

class PlayerVehiclePartEnabler final : public Component {
public:
    using Parts = std::vector<Ref<Object>>;

    /// A race's view hides all of these, and then shows its own list.
    Parts AllList;
    Parts InterriorList, ExterriorList, HoodList;
    Parts GarageDisableList;
    /// What only the online opponent shows.
    Parts MultiplayerList;

    // Each hides AllList, and then shows its own list.
    void SetInterriorEnabled() const;
    void SetExterriorEnabled() const;
    void SetHoodEnabled() const;
    /// Only hides GarageDisableList.
    void SetGarageEnabled() const;
    void SetMultiplayerExterriorEnabled(bool enabled) const;
};

/// Hides an object while the saved view is the cockpit.
class SideParticleEnableDisable final : public Component {
public:
    Ref<Object> EnableDisableObject;

    void OnUpdate() override;
};

} // namespace vx
