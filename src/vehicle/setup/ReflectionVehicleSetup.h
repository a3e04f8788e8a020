// Repeats a car's tuning on its twin under the garage's floor. The paint follows by itself, as the two share it.
#pragma once

#include "vehicle/setup/VehicleStance.h"

namespace vx {

class VehicleInfo;

class ReflectionVehicleSetup final : public VehicleStance {
public:
    void Load(const VehicleInfo& record);

    int RideHeightAdjusment() const { return mRideHeightAdjusment; }
    void SetRideHeightAdjusment(int millimetres);
    float FrontCamberAdjustment() const { return mFrontCamberAdjustment; }
    void SetFrontCamberAdjustment(float degrees);
    float RearCamberAdjustment() const { return mRearCamberAdjustment; }
    void SetRearCamberAdjustment(float degrees);
    std::string Plate() const { return PlateText(); }
    void SetPlate(const std::string& text) { WritePlates(text); }
};

} // namespace vx
