// What the showcase library would ask of a whole vehicle and its race. The powertrain works without any of them.
#pragma once

#include "foundation/Singletons.h"

#include <string>
#include <vector>

namespace vx::QIVVehicleController {

struct WheelHitSource {};
struct GroundMaterial {};

/// One wheel's readings.
struct IWheelStates {
    float SteerAngle = 0, PressureRatio = 0, WheelSpeed = 0, rpm = 0;
    bool isGrounded = false;
    WheelHitSource WheelHit;
    GroundMaterial groundMaterial;
    float SidewaySlipRatio = 0, ForwardSlipRatio = 0, SidewaySlipRatioAbs = 0, ForwardSlipRatioAbs = 0;
    float SlipRatioAbs = 0, SpinRatio = 0, SpinRatioAbs = 0, Spin = 0;
    float ForceUpPointDistance = 0, Torque = 0, ForwardForce = 0;
    Vec2 Slip{0};
    Vec3 ForcePoint{0};
};

class IWheelControllerStates {
public:
    virtual ~IWheelControllerStates() = default;

    /// The automatic gearbox does not shift up while the wheels spin.
    virtual float AverageSpinRatioAbs() const = 0;
    virtual float ClutchRPM() const = 0;
    virtual float InstantDrift() const = 0;
    virtual float SteerAngle() const = 0;
    virtual const std::vector<IWheelStates>& WheelStates() const = 0;
};

struct ISuspensionInterface {
    float FrontCamber = 0, RearCamber = 0, RideHeight = 0, Stiffnes = 0;
};

/// Without one on the vehicle's object, every coefficient is 1.
class IVehicleSetupInterface {
public:
    virtual ~IVehicleSetupInterface() = default;

    virtual float EngineTorqueCoeff() const = 0;
    virtual float BrakePowerCoeff() const = 0;
    virtual float HandlingCoeff() const = 0;
    virtual float FinalGearRatioCoeff() const = 0;
    virtual float RideHeightOffset() const = 0;

    int TurboUpgrade = 0, ExhaustUpgrade = 0, BrakeUpgrade = 0, SuspensionUpgrade = 0, FinalDriveAdjustment = 0;
    int SuspensionStringAdjustment = 0, AntiRollBarStiffnessAdjustment = 0, RideHeightAdjusment = 0;
};

class IGameStates {
public:
    virtual ~IGameStates() = default;

    virtual int DistanceMeters() const = 0;
    virtual float RaceTime() const = 0;
    virtual float AverageSpeed() const = 0;
    virtual int CollisionCount() const = 0;
};

/// The race as the showcase library would see it. It shares its name with the race manager's interface in
/// contracts/, but not its members; nothing here implements it, and the library's own is always named with the
/// namespace.
class IGameManagerInterface : public QIVSingleManager<IGameManagerInterface> {
public:
    Ref<Object> PlayerVehicle;
    std::string TrackName, VehicleName;
    int RaceMode = 0;
    float RaceTime = 0;
    /// With the scene's name, after OnSceneLoaded.
    Event<const std::string&> OnSceneLoadedEvent;

    virtual void ChangeCamera() = 0;
    virtual int GetStartRaceRemainingTime() const = 0;
    virtual int GetTotalDrift() const = 0;
    virtual std::string GetInstantDriftString() const = 0;
    virtual std::string GetCurrenLapNumber() const = 0;
    virtual std::string GetLastLap() const = 0;
    virtual std::string GetBestLap() const = 0;
    virtual std::string GetCurrentLap() const = 0;
    virtual std::string GetRemainingDrift() const = 0;
    virtual void OnSceneLoaded(const std::string& scene) = 0;

    void OnEnable() override {
        Scenes::OnSceneLoaded().Subscribe(this, [this](const std::string& scene) {
            OnSceneLoaded(scene);
            OnSceneLoadedEvent.Fire(scene);
        });
    }
    void OnDisable() override { Scenes::OnSceneLoaded().Unsubscribe(this); }
};

} // namespace vx::QIVVehicleController
