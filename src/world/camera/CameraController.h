// The race camera: follows the player's car in one of four views, trails the listener, and flies on when the race ends.
#pragma once

#include "contracts/CameraFollowData.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/Smoothing.h"

#include <optional>

namespace vx {

class Camera;
class IVehicleControlInterface;

class CameraController final : public Component {
public:
    static constexpr int Order = 100;

    /// The numbers are saved. VirerirAzazo is the high chase view.
    enum class ECameraMode { Nothing, VirerirAzazo, Outside, Inside, Hood, GameOver };

    /// Where the two chase views rest, in metres from their anchors and in degrees of pitch.
    struct Profile {
        float Distance = 7.5f;
        float Height = 9;
        float Rotation = 36;
        float FieldOfView = 61;       ///< Of the high view; the car chooses the others'.
        float RotationDamping = 0.2f; ///< Seconds in which the low view takes up the car's heading.
        float BackDistance = 7;
        float BackHeight = 1.3f;
        float BackRotation = 10;
    };

    Profile Landscape;
    Profile Portrait;
    Ref<Object> LensFlare;
    Ref<Object> AudioListnerObject;

    /// With the car's four anchors. Without a car's speed, the listener trails at its slowest.
    void Init(Object* topCamRefPos, Object* driverPos, Object* hoodPos, Object* backPos,
              IVehicleControlInterface* vehicle);
    void UnInit() { mInitiated = false; }
    /// Called in every frame, after the car's update; the camera stands still until the first call.
    void SetCameraFollowData(const CameraFollowData& data) { mCameraFollowData = data; }
    ECameraMode CameraMode() const { return mCameraMode; }
    /// Any view but GameOver calls off the end of a running fly-over.
    void SetCameraMode(ECameraMode mode);
    void ApplyOrientationProfile(bool portrait) { mIsPortrait = portrait; }
    /// Flies along the road at flyVelocity m/s for duration real seconds, then stops and calls onComplete.
    void GameOver(float flyVelocity, float duration, Action onComplete);
    void Shift(float distance);

    void OnCreate() override;
    void OnAfterFrame() override;

private:
    const Profile& ActiveProfile() const { return mIsPortrait ? Portrait : Landscape; }
    Vec3 TopViewPosition(const CameraFollowData& data) const;
    Quat TopViewRotation(const CameraFollowData& data) const;
    void Follow(const CameraFollowData& data);
    void FollowOutside(const CameraFollowData& data);
    void FollowOnBoard(const CameraFollowData& data, const Object& seat, Vec3 shift);
    void TrailListener() const;
    Routine EndFlyOver(float duration, Action onComplete);

    Ref<Camera> mCamera;
    Ref<Object> mTopCamRefPos;
    Ref<Object> mDriverPos;
    Ref<Object> mHoodPos;
    Ref<Object> mBackPos;
    Ref<IVehicleControlInterface> mVehicle;
    std::optional<CameraFollowData> mCameraFollowData;
    ECameraMode mCameraMode = ECameraMode::Nothing;
    bool mInitiated = false;
    bool mIsPortrait = false;
    QIVSmoothDampAngle mDamperBackRotation;
    float mGameOverFlyVelocity = 0;
    Vec3 mGameOverFlyPosition{0};
    RoutineId mGameOverFlyEnd;
};

} // namespace vx
