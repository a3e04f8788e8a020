// The showcase vehicle: an engine on a stand, which the lucky wheel and the result screen's game let the player rev.
#pragma once

#include "engine/scene/Component.h"
#include "vehicle/showcase/Interfaces.h"

namespace vx::QIVVehicleController {

class EngineSimulator;
class EngineSound;

class VehicleControllerImpl final : public Component,
                                    public IVehicleControlInterface,
                                    public IVehicleCameraInterface,
                                    public IVehicleStates,
                                    public IVehicleSpecsInterface {
public:
    /// The engine turns only while this is set. It advances on physics steps, and wants them about 0.015 s long.
    bool Run() const { return mRun; }
    void SetRun(bool run) { mRun = run; }

    void SetThrottle(float throttle) override;
    void SetGear(int gear, bool silent) override;
    void SetIncrementGear(bool shift) override;
    void SetDecrementGear(bool shift) override;
    void SetAutomaticTransmission(bool automatic) override;
    void SetSoundEnabled(bool enabled) override;
    const IEngineStates& EngineState() const override;
    float MaxPower() const override;
    float MaxTorque() const override;
    EngineSound& Sound() const { return *mEngineSound; }

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Ref<EngineSimulator> mEngine;
    Ref<EngineSound> mEngineSound;
    bool mRun = false;
};

} // namespace vx::QIVVehicleController
