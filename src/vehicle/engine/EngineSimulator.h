// The race car's engine, gearbox and nitro: one shaft, which turns the wheels' speed into revs and returns torque.
#pragma once

#include "contracts/IVehicleControlInterface.h"
#include "engine/scene/Component.h"
#include "foundation/Smoothing.h"
#include "vehicle/engine/Powertrain.h"

#include <vector>

namespace vx {

class AudioSource;

class EngineSimulator final : public Component {
public:
    Event<bool> OnNitroAvailableEvent;
    Event<int> OnShiftGearEvent;
    Event<bool> OnNitroEvent;

    /// By gear index: reverse, neutral, then the forward gears, each lower than the last.
    std::vector<float> GearRatio;
    float FinalGearRatio = 0;
    /// The garage's tuning step, 0 to 10. Each step below 5 shortens the gears by 6%, and each above lengthens them.
    int FinalGearRatioShortness = 2;
    float GearChangeTime = 0.2f;
    float MaxEngineRPM = 3000;
    float MinEngineRPM = 1000;
    /// N·m, for every 1000 rpm from 0, or every 500 with TorqueCurve500.
    std::vector<float> EngineTorqueCurve;
    bool TorqueCurve500 = false;
    /// Scales the curve on the road, but not the catalogue's figures.
    float TorqueCoefficient = 2;
    float EngineToWheelTorqueLoseRatio = 0.9f;
    float EngineFriction = 0.2f;
    float EngineInertia = 0.5f;
    /// Multiplies the throttle while nitro burns.
    float NitroConstant = 2.25f;

    Ref<AudioSource> GearChangeSound;
    float GearChangeSoundVolume = 1;
    // The nitro's three sounds: the valve that opens, the jet that rises in pitch, and the hiss at the end.
    Ref<AudioSource> NitrousStartSound, NitrousMiddleSound, NitrousEndSound;
    float NitrousStartSoundVolume = 1;
    float NitrousMiddleSoundVolume = 1;
    float NitrousEndSoundVolume = 1;

    // For the garage and the rev counter.
    std::string TorqueRPM, PowerRPM, EngineType, EngineCylinder, EngineSize;
    int EngineCylinderType = 0;
    int EngineCylinderCount = 0;
    bool IsTurbo = false;
    float MaxGaugeRPM = 0;
    float RedLineRPM = 0;

    /// One step; returns the torque at the wheels. A step that only simulates raises no gear event and is silent.
    float Simulate(float dt, float gearboxRpm, bool simulateOnly = false);
    void SetThrottle(float throttle) { mInputThrottle = throttle; }
    float RPM() const { return mCurrentEngineRPM; }
    /// The throttle as it is heard: 0 at the limiter, lifted on an upshift and blipped on a downshift.
    float GetMotorInput() const { return mMotorInput; }
    bool IsEngineCutOff() const;
    /// From a gear change until the revs have caught up with the new gear. No torque passes meanwhile.
    bool ClutchEffect() const { return mClutchEffect; }

    // Gears.
    /// The automatic gearbox refuses any change that comes too soon after the last.
    void SetGear(int gear, bool silent = false);
    int GetCurrentGear() const { return mCurrentGear; }
    std::string GetGearStr() const { return Powertrain::GearLabel(mCurrentGear, mAutomaticTransmission); }
    /// Whether the gear has changed since the last call.
    bool IsGearChanged() { return std::exchange(mGearChange, false); }
    bool AutomaticTransmission() const { return mAutomaticTransmission; }
    void SetAutomaticTransmission(bool automatic) { mAutomaticTransmission = automatic; }
    EAutomaticGearMode AutomaticGearMode() const { return mAutomaticGearMode; }
    void SetAutomaticGearMode(EAutomaticGearMode mode) { mAutomaticGearMode = mode; }
    bool NeedShiftUp() const;
    bool NeedShiftDown() const;
    /// Shifts by the revs that the AutomaticGearMode allows. Simulate shifts for the most power instead.
    void HandleAutomaticGear();
    float GetFinalRatio() const;

    // Nitro.
    /// Call it in every frame, with the driver's wish.
    void UseNitro(bool use);
    bool UsingNitro() const { return mUsingNitro; }
    void SetNitroLevel(float level, bool silent = false);
    float GetNitroLevel() const { return mNitroLevel; }

    // Figures, in hp and N·m. They are valid after the first ApplyAdditionalPower.
    /// The engine's upgrade: the torque that adds this power at the peak is added at all revs.
    void ApplyAdditionalPower(float power);
    float AdditionalPower() const { return mAdditionalPower; }
    /// What the upgrade adds at every rpm: the torque that gives its power at the standard power peak.
    float AdditionalTorque() const { return mAdditionalTorque; }
    float GetStandartPower() const { return mPeaks.Power; }
    float GetStandartTorque() const { return mPeaks.Torque; }
    float GetPower() const { return mPeaks.Power + mAdditionalPower; }
    float GetTorque() const { return mPeaks.Torque + AdditionalTorque(); }
    float GetEngineTorqeAtRMP(float rpm) const;

    void OnCreate() override;
    void OnEnable() override { mFirstShot = true; }

private:
    float CurveStep() const { return TorqueCurve500 ? 500 : 1000; }
    int TopGear() const { return int(GearRatio.size()) - 1; }
    float RpmInGear(int gear) const { return mGearboxRpm * GearRatio[size_t(gear)] * GetFinalRatio(); }
    float PowerAt(float rpm) const;

    float GetEngineRPM(float dt);
    float Glide(float dt, float target);
    void RestartGlide(float rpm);
    float CalculateEngineTorque(float dt);
    float LimitedThrottle(float dt);
    void HillAndToe(bool shiftDown);
    int MostPowerfulGear() const;
    void HandleAutomaticGearMaxPowerMode();
    void HandleNitro(float dt);
    /// One of the two is called in every frame.
    void BurnNitrous() const;
    void RestNitrous() const;

    Powertrain::Peaks mPeaks;
    float mAdditionalPower = 0;
    float mAdditionalTorque = 0;
    float mSoundEffectVolume = 0;
    float mNitriousMiddlePitchStart = 1; ///< Where the jet begins.

    float mSimulationTime = 0;
    bool mSimulateOnly = false;
    float mInputThrottle = 0;
    float mMotorInput = 0;
    bool mForceMotorInputToZero = false;
    bool mForceMotorInputToOne = false;
    float mEngineCutOffTimer = 1; ///< Seconds since the revs were last over the limit.

    float mGearboxRpm = 0;
    float mCurrentEngineRPM = 0;
    float mPreviousEngineRPM = 0;
    float mRpmForInternalUsage = 0; ///< The revs before they are held up at idle.
    float mEngineProducedTorque = 0;
    float mEngineEngineRadDiff = 0; ///< The smoothed change of speed in one step, rad/s.
    float mRadDiffVelocity = 0;

    int mCurrentGear = Gears::Neutral;
    int mReccomendedMAxPowerGear = Gears::Neutral;
    bool mAutomaticTransmission = false;
    EAutomaticGearMode mAutomaticGearMode = EAutomaticGearMode::eS;
    bool mGearChange = false;
    float mAutoGearChangeTime = 0;
    QIVLerp mGearChangeLerp;
    bool mClutchEffect = false;
    bool mClutchRpmSmooth = false; ///< The revs are gliding.
    bool mFirstShot = false;       ///< The next glide jumps to its end.

    float mNitroLevel = 0;
    float mOldNitroLevel = 0;
    bool mUsingNitro = false;
};

} // namespace vx
