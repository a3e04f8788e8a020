/*
 * Each constructor subscribes the caller's action to OnComplete and starts a routine on the given
 * component. The routine holds its sensor by Ref and ends when that is gone. InverseSensor samples
 * roll at a fixed step, while StopSensor compares positions from one frame to the next.
 */
#include "foundation/timers/Sensors.h"

#include "engine/core/Time.h"
#include "foundation/timers/GameSpeed.h"

namespace vx {

namespace {
// Both the wait between samples and the amount a sample takes off the countdown, so the two must
// stay equal.
constexpr float SampleSeconds = 0.2f;
} // namespace

InverseSensor::InverseSensor(Component& behaviour, Ref<Object> inverseObject, float time, float inverseAngle,
                             Action onInverse)
    : mInverseObject(inverseObject), mTime(time), mInverseAngle(inverseAngle), mInverseTimer(time) {
    OnComplete.Subscribe(std::move(onInverse));
    behaviour.StartRoutine(Watch(this));
}

Routine InverseSensor::Watch(Ref<InverseSensor> sensor) {
    while (sensor && !GameSpeed::IsHeld()) {
        sensor->Sample();
        co_await Seconds{SampleSeconds};
    }
}

void InverseSensor::Sample() {
    // A missing object counts as upright and reloads the countdown.
    if (mInverseObject && std::abs(Math::AngleBetween(0, mInverseObject->Euler().z)) > mInverseAngle) {
        // With a time of 0.5 the samples leave 0.3, 0.1 and -0.1, so the third one fires, about
        // 0.4 s after the first.
        mInverseTimer -= SampleSeconds;
    } else {
        mInverseTimer = mTime;
        mInversed = false;
    }
    if (mInverseTimer < 0 && !std::exchange(mInversed, true)) {
        OnComplete.Fire();
    }
}

StopSensor::StopSensor(Ref<Component> behaviour, float stopVelocityThreshold, float stopTimeThreshold, float maxTime,
                       Action onComplete)
    : mStopVelocityThreshold(stopVelocityThreshold), mStopTimeThreshold(stopTimeThreshold),
      mIsRunning(behaviour && behaviour->IsRunning()) {
    OnComplete.Subscribe(std::move(onComplete));
    // Without a running component no routine starts, IsRunning is false from the outset and
    // OnComplete does not fire.
    if (mIsRunning) {
        behaviour->StartRoutine(Watch(this, behaviour->Owner(), maxTime));
    }
}

// The engine has no rigid bodies, so the speed is that of the object's own movement.
Routine StopSensor::Watch(Ref<StopSensor> sensor, Ref<Object> object, float maxTime) {
    float stillFor = 0;
    while (sensor && sensor->mIsRunning) {
        const Vec3 before = object->Position();
        co_await NextFrame{};
        maxTime -= Time::Delta();
        if (!sensor) {
            break;
        }
        // The threshold is a speed, so it is scaled to the frame: 0.5 units a second over 0.02 s
        // allows 0.01 units. One frame of faster movement sets the still time back to 0.
        const bool isStill = glm::distance(before, object->Position()) < sensor->mStopVelocityThreshold * Time::Delta();
        stillFor = isStill ? stillFor + Time::Delta() : 0;
        // Tested before the still time, so when both run out in one frame the sensor ends without
        // firing.
        if (Time::Scale() <= 0 || maxTime < 0) {
            sensor->Cancel();
        } else if (sensor->mIsRunning && stillFor > sensor->mStopTimeThreshold) {
            // Cancelled before firing, so handlers already see it stopped; they may also destroy
            // it, as the loop checks the Ref first.
            sensor->Cancel();
            sensor->OnComplete.Fire();
        }
    }
}

} // namespace vx
