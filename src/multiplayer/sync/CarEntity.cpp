/*
 * Finds a car's controllers and rotation points by looking them up on its owner at each call, so
 * nothing found is kept here.
 */
#include "multiplayer/sync/CarEntity.h"

#include "engine/scene/Object.h"
#include "vehicle/car/PlayerVehicleController.h"
#include "vehicle/opponent/OpponentVehicleController.h"

namespace vx {

PlayerVehicleController* CarEntity::PlayerVehicle() const { return Owner().Get<PlayerVehicleController>(); }

OpponentVehicleController* CarEntity::OpponentVehicle() const { return Owner().Get<OpponentVehicleController>(); }

// The local flag alone picks the controller: a car flagged local gives null without a
// PlayerVehicleController, even if it has the other one. Both controller types need the member
// that a pick reads.
template <class Pick> Object* CarEntity::FromController(Pick pick) const {
    const auto from = [&](const auto* controller) { return controller ? pick(*controller).Get() : nullptr; };
    return mIsLocal ? from(PlayerVehicle()) : from(OpponentVehicle());
}

Object* CarEntity::LateralRotationPoint() const {
    return FromController([](const auto& car) { return car.LateralRotationPoint; });
}

Object* CarEntity::LongitudalRotationPoint() const {
    return FromController([](const auto& car) { return car.LongitudalRotationPoint; });
}

Object* CarEntity::SteeringRotationPoint() const {
    return FromController([](const auto& car) { return car.SteeringRotationPoint; });
}

} // namespace vx
