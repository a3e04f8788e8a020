/*
 * Applies a record's stance and plate to the twin, with no tuning figures to rework and no paint
 * to set.
 */
#include "vehicle/setup/ReflectionVehicleSetup.h"

#include "player/VehicleInfo.h"

namespace vx {

void ReflectionVehicleSetup::Load(const VehicleInfo& record) {
    SetRideHeightAdjusment(record.RideHeight.Get());
    SetFrontCamberAdjustment(record.FrontCamber.Get());
    SetRearCamberAdjustment(record.RearCamber.Get());
    SetPlate(record.Plate.Get());
}

void ReflectionVehicleSetup::SetRideHeightAdjusment(int millimetres) {
    if (RideHeightAdjustPosition) {
        mRideHeightAdjusment = millimetres;
        // The stored height keeps the car's sign and only the movement is reversed: a car lowered
        // by 40 mm has -40 here, and its twin is lifted by 40.
        Lift(-millimetres);
    }
}

void ReflectionVehicleSetup::SetFrontCamberAdjustment(float degrees) {
    Camber(FLCamberTransform, FRCamberTransform, degrees, mFrontCamberAdjustment);
}

void ReflectionVehicleSetup::SetRearCamberAdjustment(float degrees) {
    Camber(RLCamberTransform, RRCamberTransform, degrees, mRearCamberAdjustment);
}

} // namespace vx
