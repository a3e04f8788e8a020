/*
 * Passes the controls on to the engine simulator and the engine sound, which OnCreate takes from
 * the same object, so nothing else may be called before it. Gear changes all go through SetGear,
 * which announces a change of direction before the engine shifts.
 */
#include "vehicle/showcase/VehicleControllerImpl.h"

#include "contracts/IVehicleControlInterface.h"
#include "engine/scene/Object.h"
#include "vehicle/showcase/EngineSimulator.h"
#include "vehicle/showcase/EngineSound.h"

namespace vx::QIVVehicleController {

void VehicleControllerImpl::OnCreate() {
    mEngine = Owner().Get<EngineSimulator>();
    mEngineSound = Owner().Get<EngineSound>();
}

void VehicleControllerImpl::OnPhysicsStep() {
    constexpr int Substeps = 2;
    // A physics step of 0.015 s becomes two of 0.0075 s, and the second starts from the revs that
    // the first left.
    for (int i = 0; mRun && i < Substeps; ++i) {
        mEngine->Simulate(Time::PhysicsStep() / Substeps, mEngine->RPM());
    }
}

void VehicleControllerImpl::SetThrottle(float throttle) { mEngine->SetThrottle(throttle); }

void VehicleControllerImpl::SetGear(int gear, bool silent) {
    const int current = mEngine->Gear();
    // An increment or decrement with shift false asks for the current gear and ends here.
    if (gear == current) {
        return;
    }
    // Neutral to a forward gear fires true and any gear to reverse fires false; shifts between
    // forward gears, or into neutral, fire nothing.
    if (gear == Gears::Reverse || (gear > Gears::Neutral && current <= Gears::Neutral)) {
        OnIntendedDirectionChangedEvent.Fire(gear != Gears::Reverse);
    }
    mEngine->SetGear(gear, silent);
}

void VehicleControllerImpl::SetIncrementGear(bool shift) { SetGear(mEngine->Gear() + int(shift), false); }

void VehicleControllerImpl::SetDecrementGear(bool shift) { SetGear(mEngine->Gear() - int(shift), false); }

void VehicleControllerImpl::SetAutomaticTransmission(bool automatic) { mEngine->SetAutomaticTransmission(automatic); }

void VehicleControllerImpl::SetSoundEnabled(bool enabled) { mEngineSound->SetSoundEnabled(enabled); }

const IEngineStates& VehicleControllerImpl::EngineState() const { return *mEngine; }

float VehicleControllerImpl::MaxPower() const { return mEngine->MaxPower(); }

float VehicleControllerImpl::MaxTorque() const { return mEngine->MaxTorque(); }

} // namespace vx::QIVVehicleController
