// Makes a car's wheels look right: it spins and steers them, and lays their marks with a squeal.
#pragma once

#include "engine/scene/Component.h"
#include "vehicle/parts/SkidmarkManager.h"

namespace vx {

class AudioSource;

class WheelController final : public Component {
public:
    /// What the driver and the car are doing in a frame.
    struct Driving {
        float SpeedMs = 0;
        float Throttle = 0;
        float Brake = 0;
        float Steering = 0;
        float Acceleration = 0;
        bool GearChange = false;
    };

    // The driven axles.
    bool fwd = true;
    bool rwd = false;
    Ref<Object> FrontLeftAxis, FrontRightAxis, RearLeftAxis, RearRightAxis;
    /// Where the tyres touch the road.
    Ref<Object> FrontLeftSkidPosition, FrontRightSkidPosition, RearLeftSkidPosition, RearRightSkidPosition;
    Ref<AudioSource> WheelSKidSoundSource;
    float WheelSkidSoundLevel = 0;

    void SetRadius(float metres) { mWheelRadius = metres; }
    void Simulate(float dt, float speedMs, float steerDegrees, bool simulateOnly = false);
    float GetWheelRPM() const { return mWheelRPM; }
    /// Marks for hard braking, wheelspin and hard steering.
    void HandleWheelSkidmarks2(float dt, const Driving& driving);
    /// A plainer rule: one mark, under the outer rear wheel of a car that slides sideways.
    void HandleWheelSkidmarks(float speedMs, float lateralSpeed, float lateralAcceleration);

    void OnCreate() override;

private:
    bool IsSpinning(float dt, const Driving& driving);
    void Squeal(bool skids) const;

    float mWheelRadius = 0.32f;
    float mWheelRPM = 0;
    float mWheelRotation = 0;
    // The accelerations, in m/s², above which the driven wheels spin.
    float mPowerSpinAccThreshold = 0;
    float mGearChangeSpinAccThreshold = 0;
    float mGearChangeSpinTimer = 0;
    bool mSpinning = false;
    float mSkidSoundLevel = 0;
    int mLastSkidmarkFL = SkidmarkManager::NoMark;
    int mLastSkidmarkFR = SkidmarkManager::NoMark;
    int mLastSkidmarkRL = SkidmarkManager::NoMark;
    int mLastSkidmarkRR = SkidmarkManager::NoMark;
};

} // namespace vx
