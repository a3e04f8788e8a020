// Sensors that watch an object from a routine of some component, for as long as both they and it live.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace vx {

/// Tells when an object has lain on its side or roof for a while. A pause of the game ends it for good.
class InverseSensor : public Referent {
public:
    InverseSensor(Component& behaviour, Ref<Object> inverseObject, float time, float inverseAngle, Action onInverse);

    void SetTarget(Ref<Object> target) { mInverseObject = target; }

    /// Once, until the object has been upright again.
    Event<> OnComplete;

private:
    static Routine Watch(Ref<InverseSensor> sensor);
    void Sample();

    Ref<Object> mInverseObject;
    float mTime;
    float mInverseAngle; ///< Degrees of roll.
    float mInverseTimer;
    bool mInversed = false;
};

/// Tells when a component's object has come to rest, unless maxTime runs out first.
class StopSensor : public Referent {
public:
    StopSensor(Ref<Component> behaviour, float stopVelocityThreshold, float stopTimeThreshold, float maxTime,
               Action onComplete);

    void Cancel() { mIsRunning = false; }
    bool IsRunning() const { return mIsRunning; }

    Event<> OnComplete;

private:
    static Routine Watch(Ref<StopSensor> sensor, Ref<Object> object, float maxTime);

    float mStopVelocityThreshold;
    float mStopTimeThreshold;
    bool mIsRunning;
};

} // namespace vx
