// Helpers that move a value towards a target over frames, or average it over a window.
#pragma once

#include "engine/core/Time.h"

#include <deque>
#include <limits>

namespace vx {

/// A straight blend over time. Each call gives the value from before its own step.
class QIVLerp {
public:
    QIVLerp() = default;
    QIVLerp(float from, float to, float duration);

    void Init(float from, float to, float duration);
    float Lerp(float deltaTime, float duration);
    float Lerp(float deltaTime) { return Step(deltaTime, Duration); }
    void Reset() { mProgress = 0; }

    float From = 0;
    float To = 1;
    float Duration = 1;

private:
    float Step(float deltaTime, float duration);

    float mProgress = 0;
};

/// A critically damped approach that keeps its own velocity and never overshoots.
class QIVSmoothDamp {
public:
    static constexpr float NoSpeedLimit = std::numeric_limits<float>::infinity();

    float SmoothDamp(float current, float target, float smoothTime, float maxSpeed = NoSpeedLimit,
                     float deltaTime = Time::Delta());

private:
    float mRefVelocity = 0;
};

/// The same for degrees, the shorter way round. The result is not wrapped.
class QIVSmoothDampAngle {
public:
    float SmoothDampAngle(float current, float target, float smoothTime, float maxSpeed = QIVSmoothDamp::NoSpeedLimit,
                          float deltaTime = Time::Delta());

private:
    QIVSmoothDamp mDamper;
};

namespace Common {

float SmoothStep(float from, float to, float t);
/// One step of a first-order lag.
float InertialDamp(float previousValue, float targetValue, float smoothTime, float deltaTime);

/// Moves to a target by speeding up, cruising and braking.
class Smoothing {
public:
    float Smooth(float deltaTime, float current, float target, float speed, float acceleration);
    bool IsMergered(float current, float target) const { return mNegative ? current <= target : current >= target; }

private:
    void Aim(float current, float target);

    float mCurrentSpeed = 0;
    float mAccDistance = 0; ///< Covered while speeding up, and so needed to brake.
    float mTarget = 0;
    float mTotalDistanceABS = 0;
    bool mNegative = false;
    bool mMerging = false;
    bool mCanMergeEarly = false;
};

} // namespace Common

namespace QIVLibraries {

class QIVMovingAverage {
public:
    QIVMovingAverage() = default;
    QIVMovingAverage(float defalut, float length) : Defalut(defalut), Length(length) {}

    /// Defalut until the window has overflowed once.
    float CalculateAverage(float current) { return Add(current) ? mQueueSum / Length : Defalut; }
    float CalculateSum(float current);

    float Defalut = 0.1f;
    float Length = 10;

private:
    /// True when it pushed the oldest sample out.
    bool Add(float sample);

    std::deque<float> mQueue;
    float mQueueSum = 0;
};

} // namespace QIVLibraries
} // namespace vx
