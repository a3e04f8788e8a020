/*
 * Compares the player's camera mode with the inside one; without a player vehicle the answer is
 * false, so callers need no check of their own.
 */
#include "game/hud/MirrorView.h"

#include "contracts/IVehicleControlInterface.h"
#include "world/camera/CameraController.h"
#include "world/traffic/VehicleManager.h"

namespace vx {

bool IsMirrorInView() {
    const IVehicleControlInterface* car = VehicleManager::PlayerVehicleInterface();
    return car && car->CameraMode() == int(CameraController::ECameraMode::Inside);
}

} // namespace vx
