#include "vehicle/setup/VehicleStance.h"

#include "engine/scene/Object.h"
#include "vehicle/parts/WorldLabel.h"

namespace vx {

void VehicleStance::OnCreate() {
    if (RideHeightAdjustPosition) {
        mInitialRideHeight = RideHeightAdjustPosition->LocalPosition();
    }
}

void VehicleStance::Lift(int millimetres) const {
    if (RideHeightAdjustPosition) {
        RideHeightAdjustPosition->SetLocalPosition(mInitialRideHeight + Axis::Up * (float(millimetres) * 0.001f));
    }
}

void VehicleStance::Camber(const Ref<Object>& left, const Ref<Object>& right, float degrees, float& stored) {
    if (!left || !right) {
        return;
    }
    stored = degrees;
    constexpr float OutwardsPerDegree = 0.003f;
    for (const auto& [pivot, side] : {std::pair{left.Get(), -1.0f}, std::pair{right.Get(), 1.0f}}) {
        pivot->SetLocalEuler({0, 0, side * degrees});
        pivot->SetLocalPosition({side * degrees * OutwardsPerDegree, 0, 0});
    }
}

std::string VehicleStance::PlateText() const { return !Plates.empty() && Plates.front() ? Plates.front()->Text() : ""; }

void VehicleStance::WritePlates(const std::string& text) const {
    for (const auto& plate : Plates) {
        if (plate) {
            plate->SetText(text);
        }
    }
}

} // namespace vx
