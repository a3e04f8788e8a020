/*
 * Moves a car's body and wheel pivots and writes its plates through VehicleSetupSafe, which
 * reports an exception instead of passing it on. OnCreate has to come before Lift, since each lift
 * is measured from the position it records: 20 and then 30 leave the body 30 up.
 */
#include "vehicle/setup/VehicleStance.h"

#include "engine/scene/Object.h"
#include "vehicle/parts/WorldLabel.h"
#include "vehicle/setup/VehicleSetupSafe.h"

namespace vx {

void VehicleStance::OnCreate() {
    if (RideHeightAdjustPosition) {
        mInitialRideHeight = RideHeightAdjustPosition->LocalPosition();
    }
}

void VehicleStance::Lift(int millimetres) const {
    VehicleSetupSafe::SetRideHeightSafe(*this, RideHeightAdjustPosition, mInitialRideHeight, millimetres);
}

// The angle is kept even when the scene refuses it.
void VehicleStance::Camber(const Ref<Object>& left, const Ref<Object>& right, float degrees, float& stored) const {
    // With either pivot missing, the stored angle stays as it was too.
    if (VehicleSetupSafe::IsNull(left) || VehicleSetupSafe::IsNull(right)) {
        return;
    }
    stored = degrees;
    VehicleSetupSafe::SetTransformRotationAndPositionSafe(*this, left, right, degrees);
}

std::string VehicleStance::PlateText() const { return !Plates.empty() && Plates.front() ? Plates.front()->Text() : ""; }

void VehicleStance::WritePlates(const std::string& text) const {
    VehicleSetupSafe::SetUILabelArraySafe(*this, Plates, text);
}

} // namespace vx
