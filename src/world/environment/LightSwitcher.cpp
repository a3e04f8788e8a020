/*
 * Reacts to a collider entering the trigger: its layer decides whose lamps are set, and only the
 * player's car can start or end the tunnel lighting, through the TimeOfDayManager. The morning
 * allows both, midnight neither, and any other time only the lighting.
 */
#include "world/environment/LightSwitcher.h"

#include "contracts/IVehicleControlInterface.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/config/Layers.h"
#include "world/RaceRules.h"
#include "world/environment/TimeOfDayManager.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/VehicleManager.h"

namespace vx {

void LightSwitcher::OnTriggerEnter(BoxCollider& other) {
    if (RaceRules::IsMidnight()) {
        return;
    }
    if (RaceRules::IsMorning()) {
        SwitchLamps(other);
    }
    if (other.Owner().Layer() == Config::Layers::PlayerVehicleLayer() && (EnvLightReduce || EnvLightResume)) {
        // With both flags set the zone counts as an entrance; with EnvLightResume alone the
        // argument is false, which asks for the way out.
        TimeOfDayManager::Instance().SetTunnel(EnvLightReduce);
    }
}

void LightSwitcher::SwitchLamps(const BoxCollider& car) const {
    const int layer = car.Owner().Layer();
    if (layer == Config::Layers::AIVehicleLayer()) {
        // Only AI cars are looked up by collider. A lookup that finds nothing leaves the lamps
        // alone.
        if (AIVehicle* vehicle = VehicleManager::GetAIVehicleByCollider(&car)) {
            vehicle->OpenLamps(SwitchOn);
        }
    } else if (layer == Config::Layers::PlayerVehicleLayer()) {
        if (IVehicleControlInterface* player = VehicleManager::PlayerVehicleInterface()) {
            player->SetLights(SwitchOn);
        }
    } else if (layer == Config::Layers::OpponentVehicleLayer()) {
        if (IOpponentVehicle* opponent = VehicleManager::OpponontVehicleController()) {
            opponent->SetLamp(SwitchOn);
        }
    }
}

} // namespace vx
