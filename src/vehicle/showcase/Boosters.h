// The showcase engine's turbo and its store of nitro.
#pragma once

#include "vehicle/showcase/Interfaces.h"

namespace vx::QIVVehicleController {

class Turbo {
public:
    Turbo() = default;
    Turbo(float minRpm, float maxRpm) : mMinEngineRPM(minRpm), mMaxEngineRPM(maxRpm) {}

    /// Near the limit it follows the driver's throttle, so that the limiter does not drain it.
    void Simulate(float rpm, float throttle, float controlledThrottle, float dt);
    /// 0 to 0.8.
    float Charge() const { return mTurboCharge; }

private:
    float mMinEngineRPM = 0;
    float mMaxEngineRPM = 0;
    float mTurboCharge = 0;
};

class Nitro final : public INitroStates {
public:
    Event<bool> OnNitroAvailableEvent;
    Event<bool> OnNitroEvent;

    float NitroLevel() const override { return mNitroLevel; }
    void SetNitroLevel(float level);
    bool UsingNitro() const override { return mUsingNitro; }
    void UseNitro(bool use);
    void Simulate(float dt);

private:
    float mNitroLevel = 100;
    float mOldNitroLevel = 0;
    bool mUsingNitro = false;
};

} // namespace vx::QIVVehicleController
