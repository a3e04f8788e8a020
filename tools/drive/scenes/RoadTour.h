// Drives a ghost of a car along a race scene's road, with traffic but without a race: for looking at the scenery.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/camera/CameraController.h"

#include <optional>
#include <string>

namespace vx {

class RoadManager;
class VehicleManager;

namespace Drive {

/// It lies beside the managers of the road and the traffic, and does the race manager's share of their work.
class RoadTour final : public Component {
public:
    /// A camera that is carried along with the car.
    struct Eye {
        Vec3 Position; ///< z from the car.
        Vec3 Angles;
    };

    std::string SceneName;
    int StartIndex = 0;
    float Speed = 40;       ///< m/s.
    std::optional<float> X; ///< Without it, the car picks a free lane.
    std::optional<Eye> FreeEye;

    bool IsRolling() const { return mIsRolling; }
    float Distance() const { return mDistance; }
    void SetView(CameraController::ECameraMode view);

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void BuildCar();
    void Start();
    void PickLane();
    void ShiftWorld();

    Ref<RoadManager> mRoad;
    Ref<VehicleManager> mTraffic;
    Ref<CameraController> mCamera;
    Ref<Object> mCar;
    int mLane = 3;
    float mDistance = 0;
    bool mIsRolling = false;
};

} // namespace Drive
} // namespace vx
