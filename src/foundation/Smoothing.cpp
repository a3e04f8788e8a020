/*
 * Steps values towards their targets, one call a frame. The classes keep progress, velocity or
 * samples between calls, so one object serves one moving value. The dampers and Smoothing also
 * take the current value from the caller. The angle damper picks a target on the nearer side and
 * leaves the motion to the plain damper.
 */
#include "foundation/Smoothing.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace vx {

namespace {
constexpr float ShortestBlend = 0.001f;
constexpr float ShortestDamping = 0.0001f;
} // namespace

QIVLerp::QIVLerp(float from, float to, float duration)
    : From(from), To(to), Duration(std::max(duration, ShortestBlend)) {}

void QIVLerp::Init(float from, float to, float duration) {
    From = from;
    To = to;
    Duration = duration;
    Reset();
}

float QIVLerp::Lerp(float deltaTime, float duration) { return Step(deltaTime, std::max(duration, ShortestBlend)); }

float QIVLerp::Step(float deltaTime, float duration) {
    // Taken before the step: from 0 to 10 in 1 second with steps of 0.5, the calls give 0, 5 and
    // 10.
    const float progress = mProgress;
    if (progress < 1) {
        mProgress += deltaTime / duration;
    }
    return Math::Lerp(From, To, progress);
}

float QIVSmoothDamp::SmoothDamp(float current, float target, float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps the division below finite, and keeps an infinite maxSpeed times this from becoming
    // NaN.
    smoothTime = std::max(smoothTime, ShortestDamping);
    const float stiffness = 2 / smoothTime;
    // The cars' steering is tuned to this approximation of exp(-x).
    const float x = stiffness * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float reach = maxSpeed * smoothTime;
    const float gap = Math::Clamp(current - target, -reach, reach);
    const float drift = (mRefVelocity + stiffness * gap) * deltaTime;
    const float next = current - gap + (gap + drift) * decay;

    const bool overshoots = (target > current) == (next > target);
    // With no time passed the velocity stays. A value exactly on its target counts as
    // overshooting, and would otherwise lose its velocity in a paused frame.
    if (deltaTime != 0) {
        mRefVelocity = overshoots ? 0 : (mRefVelocity - stiffness * drift) * decay;
    }
    return overshoots ? target : next;
}

float QIVSmoothDampAngle::SmoothDampAngle(float current, float target, float smoothTime, float maxSpeed,
                                          float deltaTime) {
    // From 350 towards 10 the goal becomes 370, so the result may pass 360.
    return mDamper.SmoothDamp(current, current + Math::AngleBetween(current, target), smoothTime, maxSpeed, deltaTime);
}

namespace Common {

float SmoothStep(float from, float to, float t) {
    t = Math::Clamp01(t);
    // This is 3t² - 2t³, flat at both ends; t = 0.25 gives 0.15625.
    const float eased = t * (3 * t) - t * (t * 2 * t);
    return eased * to + (1 - eased) * from;
}

float InertialDamp(float previousValue, float targetValue, float smoothTime, float deltaTime) {
    const float gap = previousValue - targetValue;
    // Shrinks the gap by deltaTime / smoothTime: from 10 towards 0 with 0.1 and 0.5 gives 8.
    // smoothTime must not be zero.
    return gap + gap * (-1 / smoothTime) * deltaTime + targetValue;
}

void Smoothing::Aim(float current, float target) {
    const bool negative = target < current;
    mTarget = target;
    mTotalDistanceABS = std::abs(target - current);
    // Set when a new target reverses a run under way. Speed and covered distance are kept across
    // the change.
    mCanMergeEarly = mCanMergeEarly || (mAccDistance != 0 && negative != mNegative);
    mMerging = false;
    mNegative = negative;
}

float Smoothing::Smooth(float deltaTime, float current, float target, float speed, float acceleration) {
    if (target != mTarget || mTotalDistanceABS == 0) {
        Aim(current, target);
    }
    const float direction = mNegative ? -1.0f : 1.0f;
    const float forwards = direction * std::abs(acceleration);
    float step = mTotalDistanceABS > 0 ? mCurrentSpeed * deltaTime : 0;
    bool changedSpeed = false;
    const auto accelerate = [&](float rate) {
        mCurrentSpeed += rate * deltaTime;
        // With the old speed's share already in the step, this completes the distance under
        // constant acceleration.
        step += 0.5f * rate * deltaTime * deltaTime;
        changedSpeed = true;
    };

    if (mTotalDistanceABS > 0 && forwards != 0) {
        const bool belowCruise = !mMerging && std::abs(mCurrentSpeed) < std::abs(speed);
        // Speeds up for at most about half the way, leaving the other half to brake. Over 100 with
        // 20 spent on speeding up, it cruises for about 60 and brakes over the last 20.
        if (belowCruise && std::abs(2 * mAccDistance) <= mTotalDistanceABS) {
            accelerate(forwards);
            mAccDistance += step;
        } else if (belowCruise) {
            accelerate(mCanMergeEarly ? forwards : -forwards);
        } else if (std::abs(target - current) >= std::abs(mAccDistance)) {
            mCurrentSpeed = direction * std::abs(speed);
        } else {
            // Remembered, because braking drops the speed below cruising, which would otherwise
            // look like a start.
            mMerging = true;
            accelerate(-forwards);
        }
    }

    if (!IsMergered(current + step, target)) {
        return current + step;
    }
    mTotalDistanceABS = mCurrentSpeed = mAccDistance = 0;
    mCanMergeEarly = mCanMergeEarly && !changedSpeed;
    return target;
}

} // namespace Common

namespace QIVLibraries {

float QIVMovingAverage::CalculateSum(float current) {
    Add(current);
    return mQueueSum;
}

bool QIVMovingAverage::Add(float sample) {
    mQueue.push_back(sample);
    mQueueSum += sample;
    // With a Length of 10 the first ten samples only fill the window; the eleventh pushes the
    // first out and leaves ten to average.
    if (float(mQueue.size()) <= Length) {
        return false;
    }
    mQueueSum -= mQueue.front();
    mQueue.pop_front();
    return true;
}

} // namespace QIVLibraries
} // namespace vx
