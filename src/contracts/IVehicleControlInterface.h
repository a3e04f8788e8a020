// The player's car as the rest of the game sees it. Speeds are km/h unless a name ends in Ms; forward is +z.
#pragma once

#include "contracts/CameraFollowData.h"
#include "contracts/VehiclePerformanceData.h"
#include "engine/core/Event.h"

#include <string>

namespace vx {

class BoxCollider;
class IVehicleSetupInterface;
class Object;

/// Gears are indices into a table of ratios.
namespace Gears {
inline constexpr int Reverse = 0;
inline constexpr int Neutral = 1;
inline constexpr int First = 2;
inline constexpr int Second = 3;
} // namespace Gears

enum class EAutomaticGearMode { eR, eN, eD, eS };

/// Which of a car's parts are shown.
enum class EPartsView { eInterior, eExterior, eHood, eGarage, eOnlineExterior };

class IVehicleControlInterface {
public:
    virtual ~IVehicleControlInterface() = default;

    /// In every frame in which a probe finds a car: the impact in m/s, and whether it was fatal.
    Event<Vec3, bool> OnCrashEvent;
    /// With true for a car that was passed on the right.
    Event<bool> OnOverTakeEvent;
    Event<int> OnShiftGearEvent;
    /// With true, on a shift from neutral or reverse into a forward gear.
    Event<bool> OnIntendedDirectionChangedEvent;
    /// On entering (true) and leaving the oncoming side.
    Event<bool> OnReverseLineEvent;
    Event<bool> OnHighSpeedEvent;
    Event<bool> OnNitroAvailableEvent;
    /// With true in every frame that burns nitro, and with false once.
    Event<bool> OnNitroEvent;
    // The race car never raises these four.
    Event<> OnConeHitEvent;
    Event<> OnDriftFailedEvent;
    Event<> OnVehicleStoppedEvent;
    Event<float> OnTurboDischargedEvent;

    // The course of a race.
    /// Clears a crash and centres the steering; resetSpeed also drops to 40 km/h in first gear.
    virtual void ResetVehicle(bool resetSpeed) = 0;
    /// ResetVehicle, and the race's sounds fade in.
    virtual void InitVehicle(bool resetSpeed) = 0;
    /// Starts or resumes. Only the first call sets the point from which the distance counts.
    virtual void StartRace(bool resetDistanceMeter = true) = 0;
    /// With applyMinimumSpeed the car rolls on at 40 km/h.
    virtual void PauseRace(bool applyMinimumSpeed = false) = 0;
    virtual void ResetCounters() = 0;
    /// Moves the car with the world; the distance driven stays.
    virtual void SetDeltaTransform(Vec3 delta) = 0;

    // Driving. Pedals are 0 to 1, steering -1 (left) to 1.
    virtual void SetThrottle(float throttle) = 0;
    virtual void SetBrake(float brake) = 0;
    virtual void SetExtraBrake(float brake) = 0;
    virtual void SetHandBrake(float brake) = 0;
    virtual void SetSteer(float steer) = 0;
    virtual float GetSteer() const = 0;

    // Gears.
    virtual void SetGear(int gear, bool silent) = 0;
    /// Given the button's state in every frame, and more often for presses quicker than a frame, these shift once for
    /// each press.
    virtual void SetIncrementGear(bool pressed) = 0;
    virtual void SetDecrementGear(bool pressed) = 0;
    virtual void SetAutomaticGearMode(EAutomaticGearMode mode) = 0;
    virtual void SetAutomaticTransmission(bool automatic) = 0;
    virtual bool IsAutomaticTransmission() const = 0;
    virtual void SetAutoShiftGearFromThrottleAndBrake(bool allowed) = 0;
    virtual int GetGear() const = 0;
    /// "R", "N", or "S" (automatic) or "M" (manual) with the gear's number.
    virtual std::string GetGearStr() const = 0;
    virtual bool NeedShiftUp() const = 0;
    virtual bool NeedShiftDown() const = 0;

    // Lamps and effects. The selector is the long beam with the horn.
    virtual void SetSelector(bool on) = 0;
    virtual bool GetSelector() const = 0;
    virtual void SetLights(bool on) = 0;
    virtual bool LampState() const = 0;
    virtual bool GetBrakeLights() const = 0;
    virtual bool GetExhaustFireActive() const = 0;
    virtual bool GetExplosionActive() const = 0;
    virtual void SetParticleEmissionsEnabled(bool enabled) = 0;
    virtual void SetPartsEnabledState(EPartsView view) = 0;

    // Nitro. Its level is 0 to 100.
    virtual void UseNitro(bool use) = 0;
    virtual bool UsingNitro() const = 0;
    virtual void SetNitroLevel(float level, bool silent = false) = 0;
    virtual float GetNitroLevel() const = 0;
    virtual bool GetNitroUsed() const = 0;

    // Instruments.
    virtual float GetSpeed() const = 0;
    virtual float GetSpeedMs() const = 0;
    virtual float GetLateralSpeedMs() const = 0;
    /// In m/s, and never negative.
    virtual float GetSignedSpeed() const = 0;
    virtual float GetRPM() const = 0;
    virtual float GetMaxRPM() const = 0;
    virtual float GetRedLineRPM() const = 0;
    virtual float GetGaugeMaxRPM() const = 0;
    /// Smoothed, with a tremor that grows with the speed: what moves the floating dashboard.
    virtual Vec3 GetAcceleration() const = 0;
    virtual bool Crashed() const = 0;

    // Counters. "Instant" is the current stretch, "total" the whole race; "reverse line" is the oncoming side.
    virtual int GetDistanceMeters() const = 0;
    virtual float GetMaxReachedSpeed() const = 0;
    virtual int GetCollisionCount() const = 0;
    virtual float GetInstantReverseLineSeconds() const = 0;
    virtual float GetTotalReverseLineSeconds() const = 0;
    virtual float GetInstantHighSpeedSeconds() const = 0;
    virtual float GetTotalHighSpeedSeconds() const = 0;
    virtual int GetTotalOvertake() const = 0;

    // For the camera.
    /// The number of the view, kept for the race manager.
    virtual int CameraMode() const = 0;
    virtual void SetCameraMode(int mode) = 0;
    /// The same record for the car's whole life.
    virtual const CameraFollowData& GetCameraFollowData() const = 0;
    virtual Object* GetDriverTransform() const = 0;
    virtual Object* GetHoodTransform() const = 0;
    virtual Object* GetBackTransform() const = 0;
    virtual Object* GetTopCamTransform() const = 0;

    // The car itself.
    virtual Object& GetTrasnform() const = 0;
    virtual BoxCollider* GetMainCollider() const = 0;
    /// Width, height and length in metres.
    virtual Vec3 GetSize() const = 0;
    virtual IVehicleSetupInterface& VehicleSetup() const = 0;

    // Measuring. Both runs take one call, and are for a car that is not racing.
    /// Acceleration, braking and top speed, in steps of dT seconds.
    virtual VehiclePerformanceData PerformanceSimulation(float dT = 0.01f, float maxSeconds = 150) = 0;
    /// The times over 20 km, which the car really drives.
    virtual VehiclePerformanceData CarrierPerformanceSimulation(float dT) = 0;
};

} // namespace vx
