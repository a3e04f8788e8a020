// The player's car: an arcade model with one speed along the road and one across it, and rays in place of collisions.
#pragma once

#include "contracts/IVehicleControlInterface.h"
#include "contracts/IVehicleInterface.h"
#include "engine/scene/Component.h"
#include "foundation/Smoothing.h"
#include "foundation/scheduling/CoroutineThread.h"
#include "foundation/timers/QIVTimer.h"
#include "foundation/timers/SignalBlocks.h"
#include "vehicle/Units.h"
#include "vehicle/car/CameraFeel.h"
#include "vehicle/car/TrafficProbes.h"

#include <optional>
#include <vector>

namespace vx {

class AIVehicle;
class AudioSource;
class CarInteriorController;
class EngineSimulator;
class ExhaustFireParticleAdjuster;
class HandsAnimator;
class Material;
class PlayerVehicleLightController;
class PlayerVehiclePartEnabler;
class PlayerVehicleSetup;
class PlayerVehicleShaderAdjustment;
class WheelController;

/// Needs an EngineSimulator, a WheelController and a PlayerVehicleSetup on its object; the other parts may be missing.
class PlayerVehicleController final : public Component, public IVehicleControlInterface, public IVehicleInterface {
public:
    /// The barriers' distance from the middle of the road, in metres.
    static constexpr float RoadEdge = 6.95f;

    // The pivots that yaw, roll and pitch the body, and the cameras' anchors.
    Ref<Object> SteeringRotationPoint, LateralRotationPoint, LongitudalRotationPoint;
    Ref<Object> TopCamRefPos, DriverPos, HoodPos, BackPos;
    /// Centred on its object, from which the probes are cast.
    Ref<BoxCollider> MainCollider;
    Ref<Object> ShadowPlane, LeftParticles, RightParticles, ExplostionTransform;
    Ref<Object> Mirror, MirrorCamera;
    std::vector<std::shared_ptr<Material>> MirrorMaterials; ///< Live, then switched off.

    bool AutomaticTransmission = false;
    float SteerSmoothingSpeed = 6;
    float SteerSmoothVsSpeedInc = 0.006f; ///< For each km/h.
    float HandlingVsSpeedInc = 0.013f;    ///< m/s of sideways speed for each km/h.
    float MaxVelocityHandlingDamp = 5;
    float MaxVelocityRotationDamp = 50;
    // Pitch (Lon) and roll (Lat): the most degrees, the degrees for each m/s² or full steering, and the rates.
    float LonRotRange = 5, LatRotRange = 5;
    float LonRotCoeff = 0.5f, LatRotCoeff = 5;
    float LonRotTime = 5, LatRotTime = 5;

    Ref<AudioSource> SmallCrashSound, BigCrashSound, ScrapeSound, OvertakeSound, HornaSound;
    float SmallCrashSoundVolume = 1, BigCrashSoundVolume = 1, ScrapeSoundVolume = 1;
    float OvertakeSoundVolume = 1, HornaSoundVolume = 1;
    /// Wind and road noise, which rises between two speeds in m/s.
    Ref<AudioSource> InterriorSound;
    float InterriorSoundMinVolume = 1, InterriorSoundMaxVolume = 1;
    float InterriorSoundMinPitch = 1, InterriorSoundMaxPitch = 1.3f;
    float InterriorSoundMinSpeed = 0, InteriorSoundMaxSpeed = 70;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    // The course of a race: PlayerVehicleController.cpp.
    void ResetVehicle(bool resetSpeed) override;
    void InitVehicle(bool resetSpeed) override;
    void StartRace(bool resetDistanceMeter = true) override;
    void PauseRace(bool applyMinimumSpeed = false) override;
    void ResetCounters() override { mCounters = {}; }
    void SetDeltaTransform(Vec3 delta) override;

    // Pedals and gears: PlayerVehicleDrive.cpp.
    void SetThrottle(float throttle) override;
    void SetBrake(float brake) override;
    void SetExtraBrake(float /*brake*/) override {}
    void SetHandBrake(float /*brake*/) override {}
    void SetGear(int gear, bool silent) override;
    void SetIncrementGear(bool pressed) override { HandleGearButton(pressed, mIncGearReq, 1); }
    void SetDecrementGear(bool pressed) override { HandleGearButton(pressed, mDecGearReq, -1); }
    /// Waits for the driver's hand, if he is in view. It never reaches reverse.
    void ShiftGear(int gear);
    void SetAutomaticGearMode(EAutomaticGearMode mode) override;
    void SetAutomaticTransmission(bool automatic) override;
    void SetAutoShiftGearFromThrottleAndBrake(bool allowed) override { mAutoShiftGearFromThrottleAndBrake = allowed; }

    // Steering: PlayerVehicleSteering.cpp.
    void SetSteer(float steer) override { mInputSteer = mLatRotationSteer = Math::Clamp(steer, -1.0f, 1.0f); }
    /// The sideways speed at full steering, in m/s.
    float GetHandlingConstant() const;
    float GetSteerSmoothingSpeed() const;

    // Nitro, lamps, views and the engine's readings: PlayerVehicleEquipment.cpp.
    void UseNitro(bool use) override;
    bool UsingNitro() const override;
    void SetNitroLevel(float level, bool silent = false) override;
    float GetNitroLevel() const override;
    void SetSelector(bool on) override;
    bool GetSelector() const override;
    void SetLights(bool on) override;
    bool LampState() const override;
    bool GetBrakeLights() const override;
    bool GetExhaustFireActive() const override;
    bool GetExplosionActive() const override;
    void SetParticleEmissionsEnabled(bool /*enabled*/) override {}
    void SetPartsEnabledState(EPartsView view) override;
    /// With oneShot the mirror draws for a moment, and then keeps that picture.
    void SetMirrorEnabled(bool enabled, bool oneShot = false);
    std::string GetGearStr() const override;
    bool NeedShiftUp() const override;
    bool NeedShiftDown() const override;
    float GetRPM() const override;
    float GetMaxRPM() const override;
    float GetRedLineRPM() const override;
    float GetGaugeMaxRPM() const override;
    IVehicleSetupInterface& VehicleSetup() const override;
    float Mass() const override;

    // Measuring: PlayerVehiclePerformance.cpp.
    VehiclePerformanceData PerformanceSimulation(float dT = 0.01f, float maxSeconds = 150) override;
    VehiclePerformanceData CarrierPerformanceSimulation(float dT) override;

    // Plain readings.
    float GetSteer() const override { return mOutputSteer; }
    bool IsAutomaticTransmission() const override { return AutomaticTransmission; }
    int GetGear() const override { return mCurrentGeaar; }
    float GetSpeed() const override { return mCurrentSpeed; }
    float GetSpeedMs() const override { return mCurrentSpeedMs; }
    float GetLateralSpeedMs() const override { return mCurrentLateralSpeed; }
    float GetSignedSpeed() const override { return std::abs(mCurrentSpeedMs); }
    Vec3 GetAcceleration() const override { return mCameraFeel.DashboardAcceleration(); }
    bool Crashed() const override { return mCrashed; }
    bool GetNitroUsed() const override { return mCounters.NitroUsed; }
    int GetDistanceMeters() const override { return int(mCounters.Metres); }
    float GetMaxReachedSpeed() const override { return mCounters.TopSpeed; }
    int GetCollisionCount() const override { return 0; }
    float GetInstantReverseLineSeconds() const override { return mCounters.ReverseLine.Instant; }
    float GetTotalReverseLineSeconds() const override { return mCounters.ReverseLine.Total; }
    float GetInstantHighSpeedSeconds() const override { return mCounters.HighSpeed.Instant; }
    float GetTotalHighSpeedSeconds() const override { return mCounters.HighSpeed.Total; }
    int GetTotalOvertake() const override { return mCounters.Overtakes; }
    int CameraMode() const override { return mCameraMode; }
    void SetCameraMode(int mode) override { mCameraMode = mode; }
    const CameraFollowData& GetCameraFollowData() const override { return mCameraFeel.FollowData(); }
    Object* GetDriverTransform() const override { return DriverPos.Get(); }
    Object* GetHoodTransform() const override { return HoodPos.Get(); }
    Object* GetBackTransform() const override { return BackPos.Get(); }
    Object* GetTopCamTransform() const override { return TopCamRefPos.Get(); }
    Object& GetTrasnform() const override { return Owner(); }
    BoxCollider* GetMainCollider() const override { return MainCollider.Get(); }
    Vec3 GetSize() const override { return mSize; }
    Vec3 DirtyPosition() const override { return mDirtyPosition; }
    float CurrentAcc() const override { return mCurrentAcc; }
    float CurrentSpeedMs() const override { return mCurrentSpeedMs; }
    void SetCurrentSpeedMs(float speed) override { mCurrentSpeedMs = speed; }

private:
    struct Stretch {
        float Instant = 0;
        float Total = 0;

        void Add(float seconds) { Instant += seconds, Total += seconds; }
    };
    struct Counters {
        float Metres = 0;
        float TopSpeed = 0;
        Stretch ReverseLine;
        Stretch HighSpeed;
        int Overtakes = 0;
        bool NitroUsed = false;
    };
    /// A car alongside that stops the sideways move.
    struct SideHold {
        float X = 0; ///< Of its near flank.
        float Yaw = 0;
    };
    /// What this frame's contacts add up to.
    struct Contacts {
        Vec3 Impact{0}; ///< The closing speeds, m/s.
        float NewSpeed = 0;
        float ChainFriction = 0; ///< Of the traffic cars that are being pushed.
        float ChainMass = 0;
        std::optional<SideHold> Left, Right;
    };
    struct OvertakeWatch {
        QIVREdge Edge;
        std::optional<int> LastId;
    };

    // PlayerVehicleController.cpp
    void Drive(float dt);
    void CountOncomingLane(float dt);
    void UpdateInteriorSound();
    float Loudness(float volume) const;

    // PlayerVehicleDrive.cpp
    void HandleGearButton(bool pressed, bool& wasPressed, int step);
    /// A gear was asked for while the driver's hand goes to the lever.
    bool IsHandBringingGear() const;
    /// The gear being put in: the one that the hand brings, or else the one in.
    int ComingGear() const;
    void WaitHandAndShiftGear(int gear);
    void Advance(float dt, const Contacts& contacts);
    float AccelerationSimulation(float realDt, float steer, float friction, float mass, bool simulateOnly);
    void MovementSimulation(float dt, float acceleration, bool simulateOnly);
    void CountHighSpeed(float dt, float kmh);
    float LeanAcceleration(float& acceleration) const;
    float FloorSpeedMs() const { return mAwakeMode ? AwakeSpeedMS : MinSpeedMs; }

    // PlayerVehicleSteering.cpp
    void MoveSideways(float dt, const Contacts& contacts);
    void ScrapeBarrier(float side);
    void SlideAlong(float x, float yaw, float mostDegrees);
    void SteerFreely(float dt, float steer);
    void TurnSteeringWheel();
    void RotationSimulation(float realDt, float acceleration);
    void UpdateScrapeSound(float realDt);

    // PlayerVehicleContacts.cpp
    Contacts RespondTo(const TrafficProbes& probes, float dt);
    Vec3 WorldVelocity(float speed) const;
    void MeetAhead(const TrafficProbes::Contact& contact, float dt, Contacts& contacts);
    void RunIntoTraffic(AIVehicle& car, float distance, float dt, Contacts& contacts);
    std::optional<SideHold> MeetAside(const TrafficProbes::Contact& contact, float side, Contacts& contacts);
    void CountOvertakes(const TrafficProbes& probes, Vec3 impact, float realDt);
    void WatchOvertake(OvertakeWatch& watch, const BoxCollider* box, bool isRight, bool counts);
    void BigCrash(float magnitude, float crashSpeed);
    void SmallCrash(float magnitude, bool slideCamera = false);

    // PlayerVehiclePerformance.cpp
    void SettleAtFloor(float step, float seconds);
    void SimulateStep(float step, bool moves = false);
    void SetPedals(float throttle, float brake);

    Ref<EngineSimulator> mEngine;
    Ref<WheelController> mWheels;
    Ref<PlayerVehicleSetup> mSetup;
    Ref<PlayerVehicleLightController> mLights;
    Ref<PlayerVehiclePartEnabler> mParts;
    Ref<PlayerVehicleShaderAdjustment> mShaders;
    Ref<CarInteriorController> mInterior;
    Ref<HandsAnimator> mHands;
    Ref<ExhaustFireParticleAdjuster> mExhaust;
    Vec3 mSize{0};
    float mSoundEffectVolume = 0;
    float mExplosionStartOffset = 0;
    int mCameraMode = 0;

    bool mGarageMode = false;
    bool mAwakeMode = true; ///< Rolling towards the start.
    bool mPasuedState = false;
    bool mPausedStateMinimumSpeed = false;
    bool mCrashed = false;
    float mStartRaceDistanceMeters = 0;
    Counters mCounters;
    float mOldLateralPos = 0;
    bool mIsReportedInOncomingLane = false; ///< As OnReverseLineEvent last said.
    bool mIsReportedFast = false;           ///< As OnHighSpeedEvent last said.

    float mInputThrottle = 0;
    float mInputBrake = 0;
    float mInputSteer = 0;
    float mLatRotationSteer = 0;
    bool mSelector = false;
    bool mIncGearReq = false;
    bool mDecGearReq = false;
    std::optional<int> mGearAwaitingHand; ///< Asked for while the hand goes to the lever; it takes the last asked.
    bool mAutoShiftGearFromThrottleAndBrake = false;
    int mCurrentGeaar = Gears::Neutral; ///< As it was when the frame began.

    float mCurrentSpeedMs = AwakeSpeedMS;
    float mCurrentSpeed = 0; ///< km/h.
    float mCurrentAcceleration = 0;
    float mCurrentAcc = 0; ///< That of the last move.
    Vec3 mDirtyPosition{0};

    float mOutputSteer = 0;
    float mLateralMoveSteer = 0;
    float mSteerWheelInput = 0;
    float mCurrentLateralSpeed = 0;
    float mOldLateralSpeed = 0;
    float mCurrentLateralAcceleration = 0;
    QIVSmoothDamp mDamperSoftSteer;
    QIVSmoothDamp mDamperSteeringWheelInput;
    QIVSmoothDampAngle mDamperSteerRotation;
    bool mScraping = false;

    // A contact that has begun lasts until the gap is this much wider, so that it does not flutter.
    float mStickyEngage = 0;
    float mLateralStick = 0;
    bool mResetSmallCrash = true; ///< The next bump may be heard.
    float mSmallCrashMagnitude = 0;
    OvertakeWatch mLeftOvertakes;
    OvertakeWatch mRightOvertakes;
    QIVOnDelayTimerOld mOnDelayCrahsedTimer{0.8f};
    QIVTimer mCrashCameraSlideTimer{0.3f, "CrashSlideCameraTimer", true};
    CoroutineThread mCameraShakeThread;
    CameraFeel mCameraFeel;
    QIVREdge mGearChangeEdge;
};

} // namespace vx
