// The vocabulary of the showcase vehicle library. The game builds only its powertrain, which two screens rev for show.
// Its names are its own: those that the race car also uses mean something else here.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <string>

namespace vx {

class Object;

/// What an engine's sound listens to.
class IEngineSoundInterface {
public:
    virtual ~IEngineSoundInterface() = default;

    Event<int> OnShiftGearEvent;
};

namespace QIVVehicleController {

class IGameStates;
class IWheelControllerStates;

class INitroStates {
public:
    virtual ~INitroStates() = default;

    virtual float NitroLevel() const = 0;
    virtual bool UsingNitro() const = 0;
};

class IEngineStates {
public:
    virtual ~IEngineStates() = default;

    /// As it is shown and heard, with the limiter's bounce.
    virtual float RPM() const = 0;
    virtual float GearboxRPM() const = 0;
    /// What reaches the engine of the driver's Throttle.
    virtual float EngineThrottle() const = 0;
    virtual float Throttle() const = 0;
    virtual float TurboCharge() const = 0;
    virtual int Gear() const = 0;
    /// 1 is fully pressed.
    virtual float Clutch() const = 0;
    virtual bool IsAutomaticTransmission() const = 0;
    virtual std::string GearStr() const = 0;
    virtual const INitroStates& NitroState() const = 0;
};

/// A vehicle without wheels leaves the readings at rest.
class IVehicleStates {
public:
    virtual ~IVehicleStates() = default;

    virtual const IEngineStates& EngineState() const = 0;
    virtual const IWheelControllerStates* WheelControllerState() const { return nullptr; }
    virtual float Speed() const { return 0; }
    virtual float SpeedMs() const { return 0; }
    virtual float Steer() const { return 0; }
    virtual float Handbrake() const { return 0; }
    virtual float HandbrakeLever() const { return 0; }
    virtual float Brake() const { return 0; }
    virtual float DriftAngle() const { return 0; }
    virtual float AngularSpeed() const { return 0; }
    virtual int Lights() const { return 0; }

    float LeanAngle = 0, YawAngle = 0, PitchAngle = 0;
    bool Crashed = false, IsKinematic = false;
    Vec3 Velocity{0}, FakeAcceleration{0}, Acceleration{0}, MovementDirection{0};
    Ref<IGameStates> GameStates;
};

class IVehicleSpecsInterface {
public:
    virtual ~IVehicleSpecsInterface() = default;

    virtual float MaxPower() const = 0;
    virtual float MaxTorque() const = 0;

    float BrakeTorque = 0, HandlingCoefficient = 0, MaximumSteerAngle = 0;
};

/// What a camera follows.
struct IVehicleCameraInterface {
    Ref<Object> RigidBody, Transform, TransformLean, BackCamTransform, DriverCamTransform, HoodCamTransform;
    float MainRotationSmoothStep = 0;
};

/// A vehicle ignores the controls that it lacks.
class IVehicleControlInterface {
public:
    virtual ~IVehicleControlInterface() = default;

    Event<> OnConeHitEvent, OnDriftFailedEvent, OnVehicleStoppedEvent;
    Event<int> OnShiftGearEvent;
    Event<float> OnTurboDischargedEvent;
    Event<bool> OnIntendedDirectionChangedEvent;

    virtual void SetThrottle(float throttle) = 0;
    virtual void SetGear(int gear, bool silent) = 0;
    virtual void SetIncrementGear(bool shift) = 0;
    virtual void SetDecrementGear(bool shift) = 0;
    virtual void SetAutomaticTransmission(bool automatic) = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;

    virtual void ResetVehicle(bool /*resetSpeed*/) {}
    virtual void InitVehicle(bool /*resetSpeed*/) {}
    virtual void SetAutoShiftGearFromThrottleAndBrake(bool /*allowed*/) {}
    virtual void SetBrake(float /*brake*/) {}
    virtual void SetHandBrake(float /*brake*/) {}
    virtual void SetHandBrake2(float /*brake*/) {}
    virtual void SetExtraBrake(float /*brake*/, bool /*silent*/) {}
    virtual void SetClutch(float /*clutch*/) {}
    virtual void SetSteer(float /*steer*/) {}
    virtual void SetForwardLean(float /*lean*/) {}
    virtual void SetSelector(bool /*enabled*/) {}
    virtual void UseNitro(bool /*use*/) {}
    virtual void SetNitroLevel(float /*level*/) {}
    virtual void ChangeLights(int /*lights*/) {}
    virtual void SetParticleEmissionsEnabled(bool /*enabled*/) {}
};

} // namespace QIVVehicleController
} // namespace vx
