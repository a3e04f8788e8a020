/*
 * Places the camera once a frame, after the frame's updates, from the car's anchors and the latest
 * follow data. Nothing moves until both Init and SetCameraFollowData have been called. The mode
 * picks the view, and the listener and the lens flare are then placed from the camera's new
 * position. GameOver starts a flight that Follow advances and a routine ends by setting the mode
 * to Nothing.
 */
#include "world/camera/CameraController.h"

#include "contracts/IVehicleControlInterface.h"
#include "engine/render/Camera.h"
#include "player/PlayerConfig.h"
#include "world/environment/TimeOfDayManager.h"

namespace vx {
namespace {

constexpr float ChaseNearClip = 0.3f;
constexpr float OnBoardNearClip = 0.12f;
constexpr float OnBoardTurnRate = 7; // The share of the car's turn that the head takes up in a second.
constexpr Vec3 PortraitSeatShift{0, 0, -0.12f};

// Lands on the target instead of overshooting: 3 m away with a step of 1 covers a third of the
// way. The first case also keeps a distance of zero out of the division.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

} // namespace

void CameraController::OnCreate() {
    mCamera = Owner().Get<Camera>();
    ApplyOrientationProfile(Config::Game::IsPortrait());
}

void CameraController::Init(Object* topCamRefPos, Object* driverPos, Object* hoodPos, Object* backPos,
                            IVehicleControlInterface* vehicle) {
    mTopCamRefPos = topCamRefPos;
    mDriverPos = driverPos;
    mHoodPos = hoodPos;
    mBackPos = backPos;
    mVehicle = vehicle;
    if (LensFlare) {
        LensFlare->SetRotation(NoRotation);
    }
    mInitiated = true;
}

void CameraController::SetCameraMode(ECameraMode mode) {
    mCameraMode = mode;
    // The stopped routine never reaches its onComplete, so whoever changes the view early must not
    // wait for it.
    if (mode != ECameraMode::GameOver) {
        StopRoutine(mGameOverFlyEnd);
    }
    // The on-board views sit close to the car's own parts, which a farther near plane would cut
    // open. GameOver and Nothing use the short distance too.
    mCamera->NearClip =
        mode == ECameraMode::VirerirAzazo || mode == ECameraMode::Outside ? ChaseNearClip : OnBoardNearClip;
}

void CameraController::GameOver(float flyVelocity, float duration, Action onComplete) {
    const CameraFollowData data = mCameraFollowData.value_or(CameraFollowData{});
    // The flight's path is kept apart from the object's position, so that the shake added in each
    // frame does not pile up in it. Init must have run, as the anchor is read here.
    mGameOverFlyPosition = TopViewPosition(data);
    mGameOverFlyVelocity = flyVelocity;
    Owner().SetRotation(TopViewRotation(data));
    SetCameraMode(ECameraMode::GameOver);
    // SetCameraMode spares the routine when the mode is GameOver, so a second call has to stop the
    // first flight's end here.
    StopRoutine(mGameOverFlyEnd);
    mGameOverFlyEnd = StartRoutine(EndFlyOver(duration, std::move(onComplete)));
}

Routine CameraController::EndFlyOver(float duration, Action onComplete) {
    co_await RealSeconds{duration};
    // Cleared first, because SetCameraMode would otherwise stop the very routine that is running.
    mGameOverFlyEnd = {};
    // Set before the callback, so that a view which the callback chooses is not overwritten.
    SetCameraMode(ECameraMode::Nothing);
    if (onComplete) {
        onComplete();
    }
}

void CameraController::Shift(float distance) {
    const Vec3 shift = Axis::Forward * distance;
    Owner().SetPosition(Owner().Position() + shift);
    // A running flight sets the camera from this point in the next frame, and would undo the shift
    // if it stayed behind.
    mGameOverFlyPosition += shift;
    if (AudioListnerObject) {
        // Moving the listener by the same amount keeps its lag, so the shift is not heard as
        // motion.
        AudioListnerObject->SetPosition(AudioListnerObject->Position() + shift);
    }
}

void CameraController::OnAfterFrame() {
    if (!mInitiated || !mCameraFollowData) {
        return;
    }
    Follow(*mCameraFollowData);
    if (AudioListnerObject) {
        TrailListener();
    }
    if (LensFlare) {
        LensFlare->SetPosition(Owner().Position() + TimeOfDayManager::Instance().LensFlareOffset());
    }
}

void CameraController::Follow(const CameraFollowData& data) {
    switch (mCameraMode) {
    case ECameraMode::VirerirAzazo:
        Owner().SetPosition(TopViewPosition(data) + data.Shake);
        Owner().SetRotation(TopViewRotation(data));
        mCamera->FieldOfView = ActiveProfile().FieldOfView;
        break;
    case ECameraMode::Outside: FollowOutside(data); break;
    case ECameraMode::Inside:
        FollowOnBoard(data, *mDriverPos, Config::Game::IsPortrait() ? PortraitSeatShift : Vec3{0});
        break;
    case ECameraMode::Hood: FollowOnBoard(data, *mHoodPos, Vec3{0}); break;
    case ECameraMode::GameOver:
        // At 10 m/s, a frame of 0.02 s adds 0.2 m. The rotation stays as GameOver set it.
        mGameOverFlyPosition.z += mGameOverFlyVelocity * Time::Delta();
        Owner().SetPosition(mGameOverFlyPosition + data.Shake);
        break;
    case ECameraMode::Nothing: break;
    }
}

// Over the middle of the road, whatever lane the car is in.
Vec3 CameraController::TopViewPosition(const CameraFollowData& data) const {
    // With the landscape defaults and no offsets from the car, an anchor at height 1 and z 100
    // puts the camera at height 10 and z 92.5.
    const Vec3 anchor = mTopCamRefPos->Position();
    const Profile& profile = ActiveProfile();
    return {0, anchor.y + profile.Height + data.ZIRovoz.CameraHeight,
            anchor.z - profile.Distance + data.ZIRovoz.CameraFar};
}

Quat CameraController::TopViewRotation(const CameraFollowData& data) const {
    return mTopCamRefPos->Rotation() *
           Math::AroundAxis(ActiveProfile().Rotation + data.ZIRovoz.CameraTilt, Axis::Right);
}

void CameraController::FollowOutside(const CameraFollowData& data) {
    const Profile& profile = ActiveProfile();
    const CameraFollowData::CBack& back = data.Back;
    // Damping starts from the camera's present yaw, so a change to this view swings round from
    // wherever the last one looked.
    const float yaw =
        mDamperBackRotation.SmoothDampAngle(Owner().Euler().y, mBackPos->Euler().y, profile.RotationDamping);
    const Vec3 heading = Math::AroundAxis(yaw, Axis::Up) * Axis::Forward;
    // These offsets are added along the world's axes and do not turn with the heading, unlike
    // BackDistance.
    const Vec3 offset{back.CameraStrafe, profile.BackHeight + back.CameraHeight, back.CameraFar};
    Owner().SetPosition(mBackPos->Position() - heading * profile.BackDistance + offset + data.Shake);
    Owner().SetEuler({profile.BackRotation + back.CameraTilt, yaw, 0});
    mCamera->FieldOfView = back.CameraFOV;
}

void CameraController::FollowOnBoard(const CameraFollowData& data, const Object& seat, Vec3 shift) {
    Owner().SetPosition(seat.Position() + seat.Forward() * data.Inside.CameraFar + data.Shake + shift);
    // The position is fixed to the seat while the rotation trails: a frame of 0.02 s takes up 0.14
    // of the remaining turn.
    Owner().SetRotation(Math::Slerp(Owner().Rotation(), mDriverPos->Rotation(), OnBoardTurnRate * Time::Delta()));
    mCamera->FieldOfView = data.Inside.CameraFOV;
}

// A listener that jumped with a change of view would make every sound's Doppler shift whoop.
void CameraController::TrailListener() const {
    const Vec3 camera = Owner().Position();
    const Vec3 listener = AudioListnerObject->Position();
    const float lag = camera.z - listener.z;
    // At 30 m/s and 0.02 s the car covers 0.6 m, which is raised to 0.8. A listener 8 m behind
    // then moves 1 + 0.8 = 1.8 m. One level with the camera or ahead of it moves 0.4 / 0.64 =
    // 0.625 m towards a point 0.8 m ahead of the camera.
    const float step = Math::Clamp((mVehicle ? mVehicle->GetSpeedMs() : 0) * Time::Delta(), 0.8f, 5.0f);
    AudioListnerObject->SetPosition(lag > 0
                                        ? MoveTowards(listener, camera, lag * 0.125f + step)
                                        : MoveTowards(listener, camera + Axis::Forward * step, 0.4f / (step * step)));
}

} // namespace vx
