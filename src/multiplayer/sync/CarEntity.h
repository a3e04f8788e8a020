// Says whether a race car is the local player's, and finds its parts whichever controller it has.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class OpponentVehicleController;
class PlayerVehicleController;

class CarEntity final : public Component {
public:
    bool IsLocal() const { return mIsLocal; }
    void SetIsLocal(bool local) { mIsLocal = local; }

    // Null when the car has none.
    PlayerVehicleController* PlayerVehicle() const;
    OpponentVehicleController* OpponentVehicle() const;

    Object& MainTransform() const { return Owner(); }
    // The body's roll, pitch and yaw; null without the controller that IsLocal calls for.
    Object* LateralRotationPoint() const;
    Object* LongitudalRotationPoint() const;
    Object* SteeringRotationPoint() const;

private:
    template <class Pick> Object* FromController(Pick pick) const;

    bool mIsLocal = true;
};

} // namespace vx
