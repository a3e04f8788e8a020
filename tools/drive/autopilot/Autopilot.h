// A driver that watches the traffic and presses the driving keys, as a good player would: flat out while there is a way
// through, close past other cars, and on the oncoming side where that pays.
#pragma once

#include "drive/autopilot/RoutePlanner.h"
#include "engine/input/InputEvent.h"

#include <set>

namespace vx {

class PlayerVehicleController;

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

    Situation Look(const PlayerVehicleController& car) const;
    Decision Decide(const PlayerVehicleController& car);
    void Hold(Session& session, Key key, bool held);

    RoutePlanner mPlanner;
    Decision mDecision;
    int mFramesToNextLook = 0;
    std::set<Key> mHeld;
};

} // namespace Drive
} // namespace vx
