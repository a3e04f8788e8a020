// Turns what the car is doing into the camera's trailing, tilt, field of view and shake, and the dashboard's sway.
#pragma once

#include "contracts/CameraFollowData.h"

#include <optional>

namespace vx {

class CameraFeel {
public:
    /// The car in one frame. Speeds are m/s, accelerations m/s².
    struct Motion {
        float DeltaTime = 0;
        float Speed = 0;
        float LateralSpeed = 0;
        float Acceleration = 0;
        float LateralAcceleration = 0;
        float Throttle = 0;
        float Brake = 0;
        std::optional<float> Bump; ///< Its magnitude, while the camera slides after one.
        bool InForwardGear = false;
        bool BurnsNitro = false;
        bool IsPortrait = false;
        int CameraMode = 0;
    };

    void Update(const Motion& motion);
    /// One frame of a big crash's jolt.
    void Jolt(float realSeconds);

    const CameraFollowData& FollowData() const { return mData; }
    Vec3 DashboardAcceleration() const { return mSmoothAcceleration + mTremor; }

private:
    /// Closes the gap by rate times the frame's time.
    template <class T> void Blend(T& value, T target, float rate) const {
        value = Math::Lerp(value, target, rate * mMotion.DeltaTime);
    }
    /// m/s above the speed floor, and the degrees by which that widens the view.
    float ExtraSpeed() const;
    float Rush() const { return 0.15f * ExtraSpeed(); }
    float FieldOfView(float landscape) const;

    void UpdateDashboard();
    void Brake();
    void Slide(float bump);
    void Boost();
    void Cruise();
    void Idle();
    void ShakeWithNitro();

    Motion mMotion;
    CameraFollowData mData;
    float mLongitudinal = 0;
    Vec3 mSmoothAcceleration{0, 0, 1};
    Vec3 mTremor{0};
};

} // namespace vx
