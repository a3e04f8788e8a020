// The pivots that show a car's ride height and camber, and its plates: what the car and its reflection both have.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace vx {

class WorldLabel;

/// Any of the objects may be missing. A setter whose objects are missing does nothing.
class VehicleStance : public Component {
public:
    Ref<Object> RideHeightAdjustPosition;
    Ref<Object> FLCamberTransform, FRCamberTransform, RLCamberTransform, RRCamberTransform;
    std::vector<Ref<WorldLabel>> Plates;

    void OnCreate() override;

protected:
    /// Moves the body that far above its modelled height.
    void Lift(int millimetres) const;
    /// Leans a pair of wheels inwards, and stores the angle.
    void Camber(const Ref<Object>& left, const Ref<Object>& right, float degrees, float& stored) const;
    std::string PlateText() const;
    void WritePlates(const std::string& text) const;

    int mRideHeightAdjusment = 0;
    float mFrontCamberAdjustment = 0;
    float mRearCamberAdjustment = 0;

private:
    Vec3 mInitialRideHeight{0};
};

} // namespace vx
