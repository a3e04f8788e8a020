// A drone that waits out of sight of the player's car, and flies ahead of it while it has an advertisement to show.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vx {

class IGameManagerInterface;
class IVehicleInterface;

class AdvertingDrone final : public Component {
public:
    /// After the player's car has moved.
    static constexpr int Order = 30;

    Ref<Object> Pivot; ///< Tilts the boards towards the high camera.
    float Height = 3;  ///< Of the last resort among its places, in metres.
    // The gains of its steering on the errors in acceleration, speed and position.
    float AcclerationCnt = 0;
    float SpeedCnt = 2;
    float PositionCnt = 1;
    float MaxSpeed = 200;
    float MaxAcceleration = 50;
    /// Where it waits, from the car.
    Vec3 DefaultFlyingPosition{0};
    // Where it shows its boards in each view: y above the road and z ahead of the car. It picks the lane itself.
    Vec3 TopCamFlyingPosition{0};
    Vec3 OutsideCamFlyingPosition{0};
    Vec3 InsideCamFlyingPosition{0};
    Vec3 HoodeCamFlyingPosition{0};
    bool Show = false;

    /// Whether it has reached its waiting point.
    bool IsFar() const { return mIsFar; }
    void Shift(float distance);
    /// One frame of flight, in step with this car.
    void Follow(const IVehicleInterface& car, float dT);

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    bool MayFly();
    const Vec3* ShowingOffset(int cameraMode) const;
    Vec2 GetFarObsticlePosition(float height, float z, float dT);
    void Steer(Vec3 target, const IVehicleInterface& car, float dT);
    void TurnPivot(float pitch, float dT) const;

    Ref<IGameManagerInterface> mRace;
    Ref<IVehicleInterface> mCar;
    Vec3 mCurrentAcceleration{0};
    Vec3 mCurrentVelocity{0};
    Vec2 mLastPos{0}; ///< The x and y last chosen.
    float mSecondsToNextChoice = 0;
    bool mIsFar = false;
};

} // namespace vx
