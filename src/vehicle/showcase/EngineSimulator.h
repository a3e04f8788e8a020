// The showcase engine: a torque curve with inertia and friction, a turbo, and a limiter that it bounces against.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/Smoothing.h"
#include "vehicle/engine/Powertrain.h"
#include "vehicle/showcase/Boosters.h"

#include <vector>

namespace vx::QIVVehicleController {

class Gearbox;
class IVehicleSetupInterface;

/// Needs a Gearbox on its object.
class EngineSimulator final : public Component, public IEngineSoundInterface, public IEngineStates {
public:
    /// The limiter's band reaches this many rpm to either side of MaxEngineRPM.
    static constexpr float RevLimitterRange = 189;

    Event<bool> OnNitroAvailableEvent;
    Event<bool> OnNitroEvent;

    float MaxEngineRPM = 3000;
    float MinEngineRPM = 1000;
    /// N·m for every 1000 rpm, from 0.
    std::vector<float> EngineTorqueCurve;
    float EngineToWheelTorqueLoseRatio = 0.9f;
    float EngineFriction = 0.2f;
    float EngineInertia = 0.5f;
    float TorqueCoefficient = 2;
    float NitroConstant = 1.5f;
    /// How fast the inertial torque may change.
    float RadDiff = 15;
    bool InertialTorqueEnabled = true;

    /// One step; returns the torque at the wheels.
    float Simulate(float dt, float gearboxRpm, bool simulateOnly = false);
    void SetThrottle(float throttle) { mInputThrottle = Math::Clamp01(throttle); }
    void SetClutch(float clutch) { mClutch = clutch; }
    void SetAutomaticTransmission(bool automatic);
    /// The automatic gearbox only steps between reverse, neutral and drive.
    void SetGear(int gear, bool silent = false, bool fromAuto = false);
    void SetAutoGearFromN();
    void UseNitro(bool use) { mNitro.UseNitro(use); }

    float RPM() const override { return mCurrentEngineRPMOutside; }
    float GearboxRPM() const override { return mGearboxRPM; }
    float EngineThrottle() const override { return mMotorInputOutside; }
    float Throttle() const override { return mInputThrottle; }
    float TurboCharge() const override { return mTurbo.Charge(); }
    int Gear() const override;
    float Clutch() const override;
    bool IsAutomaticTransmission() const override;
    std::string GearStr() const override;
    const INitroStates& NitroState() const override { return mNitro; }
    float MaxPower() const { return mPeaks.Power; }
    float MaxTorque() const { return mPeaks.Torque; }
    bool IsInRevLimit() const { return std::abs(mCurrentEngineRPM - MaxEngineRPM) < RevLimitterRange; }
    float GetCurrentGearRatio() const;
    float GetMaxWheelTorqueCanBe() const;
    float GetEngineTorqeAtRMP(float rpm) const;

    void OnCreate() override;

private:
    float GetEngineRPM(float dt);
    float CoupledRPM(float dt);
    float CalculateEngineTorque(float dt);
    float MaxRPMControl(float dt);
    void HandleOutsideRPMandInput();

    Ref<Gearbox> mGearbox;
    Ref<IVehicleSetupInterface> mVehicleSetup;
    Turbo mTurbo;
    Nitro mNitro;
    Powertrain::Peaks mPeaks;
    QIVLerp mGearChangeLerp;
    bool mGearChangeSmoothing = false;
    float mInputThrottle = 0;
    float mClutch = 0;
    float mMotorInputOutside = 0;
    float mGearboxRPM = 0;
    float mCurrentEngineRPM = 0;
    float mCurrentEngineRPMOutside = 0;
    float mPreviousEngineRPM = 0;
    float mRpmForInternalUsage = 0;
    float mEngineProducedTorque = 0;
    float mEngineRadPerSecDiffSmoothed = 0;
    float mOldMaxRPMError = 0;
    double mPingPingTimeOffset = 0; ///< When the limiter's bounce began.
};

} // namespace vx::QIVVehicleController
