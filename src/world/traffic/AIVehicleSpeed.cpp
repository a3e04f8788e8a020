// A traffic car's gas and brake: the speed that it wants, and keeping its distance.
#include "world/traffic/AIVehicle.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace vx {
namespace {

// Oncoming cars use a slower band, as their speed adds to the player's.
constexpr float OncomingLowShare = 0.9f;
constexpr float OncomingHighShare = 0.7f;
constexpr float TargetSpeedSeconds = 8;
constexpr float FlashNearest = 20; // Metres; any closer, it is too late for a warning.
constexpr float FlashAfterSeconds = 0.2f;
constexpr float LeastGap = 1.5f; // Metres to the car ahead.
constexpr float PanicGap = 0.7f;

} // namespace

void AIVehicle::InitSpeed() {
    mTargetSpeed = mIsInverse && !mIsMultiplayer
                       ? Random::Range(OncomingLowShare * MinSpeed, OncomingHighShare * MaxSpeed)
                       : mTargetAverageSpeed;
    mCurrentSpeed = mTargetSpeed;
}

void AIVehicle::UpdateTargetSpeed(float dT) {
    mChangeTargetSpeedTimer += dT;
    if (mChangeTargetSpeedTimer > TargetSpeedSeconds) {
        mChangeTargetSpeedTimer = 0;
        UpdateTargetSpeedImmediate();
    }
}

void AIVehicle::UpdateTargetSpeedImmediate(bool increase) {
    const float low = increase ? mCurrentSpeed : MinSpeed * (mIsInverse ? OncomingLowShare : 1);
    const float high = MaxSpeed * (mIsInverse ? OncomingHighShare : 1);
    mTargetSpeed = 2 * std::floor(Random::Range(low, high) / 2);
}

bool AIVehicle::ObstacleBehaivour(float dT) {
    const float distance = mFrontObsticleDistance;
    const float speed = mCurrentSpeed;
    mBrake = Math::Clamp01(mBrake);
    if (distance > FlashNearest && distance < mMaxObstacleCheckDistance && mFrontObsticleSpeed < 0 && !mChangingLine) {
        mSelectorTimer += dT;
        if (mSelectorTimer > FlashAfterSeconds) {
            DoSelector();
        }
        return false;
    }
    if (speed <= 0) {
        return false;
    }
    mSelectorTimer = 0;
    mDoingSelector = false;

    const float closing = speed - mFrontObsticleSpeed;
    const float timeGap = distance / speed;
    const bool isTooClose = distance < mExtraBrakingDistance + LeastGap;
    const bool isCatchingUp = closing > 0.1f && timeGap > 0.01f && timeGap < speed / 10 + mExtraBrakingTime;
    if (!isTooClose && !isCatchingUp) {
        mExtraBrakingTime = mExtraBrakingDistance = 0;
        return false;
    }
    const float timeToCollision = closing > 0.01f ? distance / closing : 100;
    mGas = 0;
    mExtraBrakingTime = 1;
    if (distance < PanicGap) {
        mBrake = 1;
        return true;
    }
    mBrake = Math::Clamp01(speed / timeToCollision / 10 - distance * distance / 3000);
    if (isTooClose) {
        mExtraBrakingDistance = 0.3f;
        mBrake = Math::Clamp01(mBrake + 0.1f);
    }
    return true;
}

void AIVehicle::FollowBehaivour() {
    const float shortfall = mTargetSpeed - mCurrentSpeed;
    mBrake = 0;
    if (std::abs(shortfall) < 0.0001f) {
        mGas = IdleGas;
    } else if (shortfall < 0) {
        // Up to 1 m/s too fast, it only coasts.
        mGas = 0;
        mBrake = -shortfall < 1 ? 0 : Math::Clamp01(-0.2f * shortfall);
    } else {
        mGas = Math::Clamp(0.8f * shortfall, 0.025f, 1 - IdleGas) + IdleGas;
    }
}

// The brake bites at once and lets go slowly, so that the lamps do not flicker.
void AIVehicle::UnflicerBrake(float dT) {
    mBrakeUnflickered = std::max(mBrake, Math::Lerp(mBrakeUnflickered, mBrake, 4 * dT));
}

} // namespace vx
