// A driver that watches the traffic and presses the driving keys, as a good player would: flat out while there is a way
// through, close past other cars, and on the oncoming side where that pays.
#pragma once

#include "drive/autopilot/RoutePlanner.h"
#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"

#include <set>

namespace vx {

class PlayerVehicleController;
class VehicleManager;

namespace Drive {

class Session;

class Autopilot {
public:
    /// Before each frame.
    void Drive(Session& session);
    /// Drives, but leaves the gear that the script chose.
    bool LeavesGears = false;
    void ReleaseKeys(Session& session);

private:
    struct Decision {
        int Press = 0; ///< The frames of steering that are left; negative for the left key.
        bool Throttle = false, Brake = false, Nitro = false, Horn = false;
    };

    Situation Look(const PlayerVehicleController& car, const VehicleManager* traffic) const;
    Decision Decide(const PlayerVehicleController& car);
    /// The traffic around that car: looked for once for each car, and kept.
    const VehicleManager* TrafficOf(const PlayerVehicleController& car);
    void Hold(Session& session, Key key, bool held);

    Ref<const PlayerVehicleController> mTrafficOf;
    Ref<const VehicleManager> mTraffic;
    RoutePlanner mPlanner;
    Decision mDecision;
    int mFramesToNextLook = 0;
    std::set<Key> mHeld;
};

} // namespace Drive
} // namespace vx
