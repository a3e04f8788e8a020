/*
 * Steps the turbo's charge and the nitro's level, and tells listeners about nitro's use and
 * whether any is left.
 */
#include "vehicle/showcase/Boosters.h"

#include <utility>

namespace vx::QIVVehicleController {

namespace {

constexpr float TurboChargeSpeed = 2;
constexpr float TurboDechargeSpeed = 8;
constexpr float FullCharge = 0.8f;
constexpr float NitroPerSecond = 10;

} // namespace

void Turbo::Simulate(float rpm, float throttle, float controlledThrottle, float dt) {
    const float spool = Math::InverseLerp(mMinEngineRPM + 350, mMaxEngineRPM - 1750, rpm);
    const float target = std::sqrt(spool * (rpm > mMaxEngineRPM - 500 ? throttle : controlledThrottle));
    const float rate = target > mTurboCharge ? TurboChargeSpeed : TurboDechargeSpeed;
    // The gap closes by a share of itself: in a step of 0.02 s, 4% while charging and 16% while
    // falling.
    mTurboCharge = std::min(Math::Lerp(mTurboCharge, target, rate * dt), FullCharge);
}

void Nitro::SetNitroLevel(float level) {
    if (level == 0 || mNitroLevel == 0) {
        // The event goes out before the level is stored, so a listener that reads NitroLevel here
        // still gets the old one.
        OnNitroAvailableEvent.Fire(level != 0);
    }
    mNitroLevel = Math::Clamp(level, 0.0f, 100.0f);
}

void Nitro::UseNitro(bool use) {
    const bool burns = use && mNitroLevel > 0;
    if (burns || mUsingNitro) {
        OnNitroEvent.Fire(burns);
    }
    mUsingNitro = burns;
}

void Nitro::Simulate(float dt) {
    mNitroLevel -= mUsingNitro ? NitroPerSecond * dt : 0;
    // The old level starts at 0 and the level at 100, so an untouched store is announced on the
    // first step.
    if ((std::exchange(mOldNitroLevel, mNitroLevel) > 0) != (mNitroLevel > 0)) {
        OnNitroAvailableEvent.Fire(mNitroLevel > 0);
    }
}

} // namespace vx::QIVVehicleController
