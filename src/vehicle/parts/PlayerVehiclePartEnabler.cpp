/*
 * Switches lists of a car's objects on and off for the cockpit, hood, exterior, garage and online
 * views, while a second component follows the saved camera mode each frame.
 */
#include "vehicle/parts/PlayerVehiclePartEnabler.h"

#include "engine/scene/Object.h"
#include "player/PlayerData.h"
#include "vehicle/CameraViews.h"

namespace vx {

namespace {

void SetActive(const PlayerVehiclePartEnabler::Parts& parts, bool active) {
    for (const auto& part : parts) {
        // Empty entries in a list are allowed.
        if (part) {
            part->SetActive(active);
        }
    }
}

} // namespace

void PlayerVehiclePartEnabler::SetInterriorEnabled() const {
    // Hiding comes first, so a part in both lists ends up shown. A part missing from AllList would
    // stay visible in the next view.
    SetActive(AllList, false);
    SetActive(InterriorList, true);
}

void PlayerVehiclePartEnabler::SetExterriorEnabled() const {
    SetActive(AllList, false);
    SetActive(ExterriorList, true);
}

void PlayerVehiclePartEnabler::SetHoodEnabled() const {
    SetActive(AllList, false);
    SetActive(HoodList, true);
}

void PlayerVehiclePartEnabler::SetGarageEnabled() const { SetActive(GarageDisableList, false); }

void PlayerVehiclePartEnabler::SetMultiplayerExterriorEnabled(bool enabled) const {
    SetActive(MultiplayerList, enabled);
}

void SideParticleEnableDisable::OnUpdate() {
    EnableDisableObject->SetActive(PlayerData::Instance().CameraMode.Get() != CameraViews::Inside);
}

} // namespace vx
