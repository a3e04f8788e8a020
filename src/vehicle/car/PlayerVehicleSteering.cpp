/*
 * Moves the car across the road and tilts its body. MoveSideways picks one case per frame:
 * scraping a barrier, sliding along a neighbouring car, or steering freely; the first two share
 * SlideAlong, which limits the shift and turn per call. Speed and handling set how quickly the
 * damped steering responds. The mScraping flag left by these steps decides whether
 * UpdateScrapeSound plays.
 */
#include "vehicle/car/PlayerVehicleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "foundation/config/Game.h"
#include "player/PlayerData.h"
#include "vehicle/CameraViews.h"
#include "vehicle/CarAudio.h"
#include "vehicle/cockpit/CarInteriorController.h"
#include "vehicle/setup/PlayerVehicleSetup.h"

namespace vx {

namespace {

constexpr float SteerTouched = 0.01f;
constexpr float SteerWhilePushing = 0.25f;
// Metres.
constexpr float BarrierOverlap = 0.08f;
constexpr float FlankReach = 0.2f;
// Keeps the flanks just apart instead of exactly touching.
constexpr float FlankGap = 0.0005f;
// A correction of 0.5 m is spread over three frames.
constexpr float LongestSlide = 0.2f; ///< In one frame.
/// The sideways speed, in m/s, that makes a bump of full volume.
constexpr float LoudestBumpMs = 11;
/// Seen from above, the body leans further; it stands this many millimetres higher, to clear the road.
constexpr int TopViewRideHeight = 20;

Quat Yawed(float degrees) { return Math::AroundAxis(degrees, Axis::Up); }

void Show(const Ref<Object>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

// Covers a share of the remaining angle, so the motion eases out: with a share of 0.1, a pivot
// going from 0 to 10 degrees reaches 1, then 1.9.
void LeanTowards(Object& pivot, float degrees, Vec3 axis, float share) {
    pivot.SetLocalRotation(Math::Slerp(pivot.LocalRotation(), Math::AroundAxis(degrees, axis), share));
}

/// The nearer the camera is to the car, the less the body rolls.
float RollDivisor(int view) {
    switch (view) {
    case CameraViews::Outside: return 1.75f;
    case CameraViews::Inside: return 1.16f;
    case CameraViews::Hood: return 1.4f;
    default: return 1;
    }
}

} // namespace

// The sideways speed in m/s at full steer; SteerFreely multiplies it by the steering input.
float PlayerVehicleController::GetHandlingConstant() const {
    return mSetup->Handling() * 8 + mCurrentSpeed * HandlingVsSpeedInc;
}

// A rate whose inverse serves as the smoothing time in seconds. The 4 keeps that time at a quarter
// of a second or less while the other terms are not negative.
float PlayerVehicleController::GetSteerSmoothingSpeed() const {
    return SteerSmoothingSpeed + SteerSmoothVsSpeedInc * mCurrentSpeed + mSetup->Handling() * 0.08f + 4;
}

void PlayerVehicleController::MoveSideways(float dt, const Contacts& contacts) {
    // The reduced value is also what the barrier tests see, so while pushing cars the input must
    // pass 0.04, not 0.01, to leave a barrier.
    const float steer = mInputSteer * (contacts.ChainMass != 0 ? SteerWhilePushing : 1);
    const float halfWidth = mSize.x / 2;
    const Object& body = MainCollider->Owner();
    // The front corners are taken in world space, so a turned body touches earlier than a straight
    // one.
    const float leftCorner = body.PointToWorld({-halfWidth, 0, mSize.z / 2}).x;
    const float rightCorner = body.PointToWorld({halfWidth, 0, mSize.z / 2}).x;

    // Barriers come before cars, so a car squeezed between the two stays on the road. Steering
    // away from the barrier falls through to the cases below.
    if (leftCorner < -RoadEdge && steer < SteerTouched) {
        ScrapeBarrier(-1);
    } else if (rightCorner > RoadEdge && steer > -SteerTouched) {
        ScrapeBarrier(1);
    } else if (contacts.Left && steer < 0 && leftCorner < contacts.Left->X + FlankReach) {
        // The target is for the car's middle: a flank at 1 m and a half width of 0.9 give 1.9005.
        SlideAlong(contacts.Left->X + halfWidth + FlankGap, contacts.Left->Yaw, 2);
    } else if (contacts.Right && steer > 0 && rightCorner > contacts.Right->X - FlankReach) {
        SlideAlong(contacts.Right->X - halfWidth - FlankGap, contacts.Right->Yaw, 1.5f);
    } else {
        SteerFreely(dt, steer);
    }
}

void PlayerVehicleController::ScrapeBarrier(float side) {
    // Aims 0.08 m past the edge so that a straight car still counts as touching in the next frame.
    // With the edge at 5 m and a half width of 0.9, the middle goes to 4.18.
    SlideAlong(side * (RoadEdge - mSize.x / 2 + BarrierOverlap), 0, 3);
    // Cleared only after SlideAlong, which takes the bump's loudness from this speed.
    mCurrentLateralSpeed = 0;
    mScraping = true;
    Show(side < 0 ? LeftParticles : RightParticles, true);
}

void PlayerVehicleController::SlideAlong(float x, float yaw, float mostDegrees) {
    // 5.5 m/s sideways makes a bump of 0.5.
    SmallCrash(std::abs(mCurrentLateralSpeed / LoudestBumpMs));
    // Steering starts again from the centre once the car comes free.
    mLateralMoveSteer = 0;
    Vec3 position = Owner().Position();
    position.x = Math::MoveTowards(position.x, x, LongestSlide);
    Owner().SetPosition(position);

    const float current = SteeringRotationPoint->LocalEuler().y;
    // From 5 degrees towards 0 with a limit of 2, this call ends at 3.
    const float turn = Math::Clamp(Math::AngleBetween(current, yaw), -mostDegrees, mostDegrees);
    SteeringRotationPoint->SetLocalRotation(Yawed(current + turn));
}

void PlayerVehicleController::SteerFreely(float dt, float steer) {
    Show(RightParticles, false);
    Show(LeftParticles, false);
    mResetSmallCrash = true;
    mScraping = false;

    const bool isDirect = Config::Game::NewControl();
    const float smoothing = GetSteerSmoothingSpeed();
    // The new control takes the input as it is; the older one eases towards it, so only there does
    // the sideways speed lag behind the hand.
    mLateralMoveSteer = isDirect ? steer
                                 : mDamperSoftSteer.SmoothDamp(mLateralMoveSteer, steer, 1 / smoothing,
                                                               MaxVelocityHandlingDamp * smoothing / 6, dt);
    mCurrentLateralSpeed = mLateralMoveSteer * GetHandlingConstant();
    Owner().SetPosition(Owner().Position() + Axis::Right * (dt / Config::Game::TimeScale * mCurrentLateralSpeed));

    // The body turns a degree less for every 100 km/h.
    const float fullYaw = steer * std::max(mSetup->Handling() + 8.5f - mCurrentSpeed * 0.01f, 0.0f);
    // At full steer, handling 1 and 200 km/h the full yaw is 7.5 degrees, which the new control
    // cuts to 6.
    const float target = isDirect ? Math::Clamp(fullYaw * 0.8f, -11.0f, 11.0f) : Math::Clamp(fullYaw, -13.0f, 13.0f);
    const float seconds = 1 / (smoothing * (isDirect ? 0.6f : 0.8f));
    SteeringRotationPoint->SetLocalRotation(Yawed(mDamperSteerRotation.SmoothDampAngle(
        SteeringRotationPoint->LocalEuler().y, target, seconds, MaxVelocityRotationDamp * smoothing / 6, dt)));
}

void PlayerVehicleController::TurnSteeringWheel() {
    mOutputSteer = mInputSteer;
    // Damped apart from the car's own movement and kept up without an interior. A smoothing speed
    // of 5 gives a quarter of a second.
    mSteerWheelInput =
        mDamperSteeringWheelInput.SmoothDamp(mSteerWheelInput, mInputSteer, 1 / (GetSteerSmoothingSpeed() * 0.8f));
    if (mInterior) {
        mInterior->SetSteer(mSteerWheelInput);
    }
}

void PlayerVehicleController::RotationSimulation(float realDt, float acceleration) {
    const int view = PlayerData::Instance().CameraMode.Get();
    const int rideHeight = mSetup->RideHeightAdjusment();
    float range = 1;
    float gain = 1;
    float rate = realDt;
    if (Config::Game::NewControl()) {
        if (view == CameraViews::Top) {
            range = 1.6f;
            gain = 1.4f;
            rate *= 2;
        }
        // Set in every view, so that leaving the top view brings back the height from the setup.
        mSetup->SetRideHeightVisualOnly(view == CameraViews::Top ? TopViewRideHeight : rideHeight);
    } else if (mSetup->RideHeightEffectsSuspensionStiffness && rideHeight < 0) {
        // A lowered car leans less: a ride height of -10 leaves 0.75 of the range.
        range = float(rideHeight) / 40 + 1;
    }

    const float pitch = LonRotCoeff * gain * acceleration;
    const float roll = LatRotCoeff * gain / RollDivisor(view) * mLatRotationSteer;
    // The range limits the target angle, while the time factor only sets how fast the pivot gets
    // there.
    LeanTowards(*LongitudalRotationPoint, -Math::Clamp(pitch, -LonRotRange * range, LonRotRange * range), Axis::Right,
                LonRotTime * rate);
    LeanTowards(*LateralRotationPoint, Math::Clamp(roll, -LatRotRange * range, LatRotRange * range), Axis::Forward,
                LatRotTime * rate);
}

void PlayerVehicleController::UpdateScrapeSound(float realDt) {
    if (!mScraping || !ScrapeSound) {
        CarAudio::Silence(ScrapeSound.Get());
    } else if (ScrapeSound->IsPlaying()) {
        // Fades in at one unit of volume per second, where the step is realDt over the time scale.
        ScrapeSound->Volume =
            Math::MoveTowards(ScrapeSound->Volume, Loudness(ScrapeSoundVolume), realDt / Time::Scale());
    } else {
        ScrapeSound->PlayDelayed(0.1f); // After the bump.
    }
}

} // namespace vx
