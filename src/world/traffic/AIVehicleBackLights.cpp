/*
 * Turns the switches that a traffic car works into visible lamps in two stages. The setters for
 * the tail, brake and beam lamps record states, and a timed blink cycle turns the signal and
 * hazard switches into lamp states that go on and off. AdjustBrightness then reads those states,
 * decides which flare groups show, and enables each group before it sets the brightness, because
 * disabling a group also zeroes it. OnEnable resets everything through Init before it allows
 * adjustment, and Vehicle must be set by the time AdjustBrightness runs with adjustment enabled,
 * since it is dereferenced there.
 */
#include "world/traffic/AIVehicleBackLights.h"

#include "engine/render/Flare.h"
#include "engine/scene/Object.h"
#include "world/MainCamera.h"
#include "world/RaceRules.h"
#include "world/environment/EnvManager.h"
#include "world/traffic/AIVehicle.h"

namespace vx {
namespace {

constexpr float BlinkSeconds = 0.6f;
constexpr size_t FarFlareCount = 2;
constexpr float FarBoost = 1.4f; // Makes up for the flares that a far car leaves out.

/// Applies a group's state only when it changes, or when forced.
void Apply(AIVehicleBackLights::Group& group, bool& previous, bool enabled, bool farMode, bool ignoreToggle) {
    // The remembered state holds only on or off, not near or far, so a change of mode alone gets
    // through only when the caller forces it.
    if (enabled != previous || ignoreToggle) {
        group.SetEnabled(enabled, farMode);
    }
    previous = enabled;
}

} // namespace

void AIVehicleBackLights::Group::Add(Flare& flare) { mLamps.push_back({flare, flare.Brightness}); }

void AIVehicleBackLights::Group::SetEnabled(bool enabled, bool farMode) {
    // Enabling does not bring back the brightness that disabling zeroed, so SetBrightness must
    // follow before such a flare shows again. In far mode a group of four enables flares 0 and 1
    // and disables 2 and 3.
    for (size_t i = 0; i < mLamps.size(); ++i) {
        Flare& flare = *mLamps[i].Glare;
        if (!enabled) {
            flare.Brightness = 0;
        }
        flare.SetEnabled(enabled && (!farMode || i < FarFlareCount));
    }
    if (!enabled) {
        mFactor = 0;
    }
}

void AIVehicleBackLights::Group::SetBrightness(float factor) {
    // Scales the authored value, not the current one, so repeated calls do not compound: a lamp
    // authored at 0.5 gets 1.0 at factor 2 however often this runs.
    for (const Lamp& lamp : mLamps) {
        lamp.Glare->Brightness = factor * lamp.InitialBrightness;
    }
    mFactor = factor;
}

void AIVehicleBackLights::OnCreate() {
    mCamera = MainCameraObject();
    EnvManager::Instance().Add(*this);
}

void AIVehicleBackLights::OnEnable() {
    Init();
    SetAdjustmentEnabled(true);
}

void AIVehicleBackLights::Init() {
    mLeftSignalSwitch = mRightSignalSwitch = mFlashorSwitch = false;
    mBrakeLightState = mBackLightState = mShortHeadLightState = mLongHeadLightState = false;
    mLeftSignalLampState = mRightSignalLampState = mBlinkerOutput = false;
    mOffDelay = {};
    mOnDelay = {};
    // With all three switches already cleared, each of these calls stops the blinker, so no signal
    // carries over from the previous life.
    SetLeftSignal(false);
    SetRightSignal(false);
    SetFlashor(false);
    SetLightPlanes();
    const bool lampsOn = NeedToOpenLamps();
    mFarMode = true;
    mBackLightState = mShortHeadLightState = lampsOn;
    SetLightPlanes();
    SetBackLightFlares(lampsOn, mFarMode, true);
    SetHeadLampFlares(lampsOn, mFarMode, true);
    SetLeftSignalFlares(false, true);
    SetRightSignalFlares(false, true);
}

bool AIVehicleBackLights::NeedToOpenLamps() { return !RaceRules::IsMorning(); }

void AIVehicleBackLights::SetLeftSignal(bool on) {
    mLeftSignalSwitch = on;
    if (on) {
        mRightSignalSwitch = false;
    }
    SetBlinkerState(on || mFlashorSwitch || mRightSignalSwitch);
}

void AIVehicleBackLights::SetRightSignal(bool on) {
    mRightSignalSwitch = on;
    if (on) {
        mLeftSignalSwitch = false;
    }
    SetBlinkerState(on || mFlashorSwitch || mLeftSignalSwitch);
}

void AIVehicleBackLights::SetFlashor(bool on) {
    mFlashorSwitch = on;
    SetBlinkerState(on || mLeftSignalSwitch || mRightSignalSwitch);
}

void AIVehicleBackLights::SetBlinkerState(bool on) {
    // A running cycle is left alone, so repeated calls neither restart its phase nor start a
    // second chain. Changing from left to right midway therefore shows at the next lit phase, as
    // Blink reads the switches only then.
    if (on && mBlinkerState) {
        return;
    }
    mBlinkerState = on;
    Blink(on);
}

// A chain still pending when the blinker stops runs out by itself: its next lit phase sees the blinker off.
void AIVehicleBackLights::Blink(bool on) {
    if (!on) {
        mBlinkerState = mBlinkerOutput = mLeftSignalLampState = mRightSignalLampState = false;
        return;
    }
    mBlinkerOutput = true;
    mLeftSignalLampState = mLeftSignalSwitch || mFlashorSwitch;
    mRightSignalLampState = mRightSignalSwitch || mFlashorSwitch;
    // Dark at 0.6 s and lit again at 1.2 s. The inner call checks mBlinkerState first, which ends
    // the chain once the blinker is off.
    mOffDelay.InvokeLater(this, BlinkSeconds, [this] {
        mBlinkerOutput = mLeftSignalLampState = mRightSignalLampState = false;
        mOnDelay.InvokeLater(this, BlinkSeconds, [this] {
            if (mBlinkerState) {
                Blink(true);
            }
        });
    });
}

void AIVehicleBackLights::SetShortLamps(bool on) {
    mShortHeadLightState = on;
    SetLightPlanes();
}

void AIVehicleBackLights::SetLongLamps(bool on) {
    mLongHeadLightState = on;
    SetLightPlanes();
}

void AIVehicleBackLights::OpenLamps(bool open) {
    mBackLightState = mShortHeadLightState = open;
    SetLightPlanes();
    // Without a Vehicle the car counts as far.
    const bool farMode = !Vehicle || !Vehicle->CloseToPlayerVehicle();
    SetBackLightFlares(open, farMode, true);
    SetHeadLampFlares(open, farMode, true);
}

void AIVehicleBackLights::SetLightPlanes() {
    if (HeadLightPlaneShort) {
        HeadLightPlaneShort->SetActive(mShortHeadLightState);
    }
    if (HeadLightPlaneLong) {
        HeadLightPlaneLong->SetActive(mLongHeadLightState);
    }
}

void AIVehicleBackLights::SetBackLightFlares(bool enabled, bool farMode, bool ignoreToggle) {
    Apply(BackLights, mPreviousBackLightFlareState, enabled, farMode, ignoreToggle);
}

void AIVehicleBackLights::SetHeadLampFlares(bool enabled, bool farMode, bool ignoreToggle) {
    Apply(HeadLamps, mPreviousHeadLampFlareState, enabled, farMode, ignoreToggle);
}

void AIVehicleBackLights::SetLeftSignalFlares(bool enabled, bool ignoreToggle) {
    Apply(LeftSignals, mPreviousLeftSignalState, enabled, false, ignoreToggle);
}

void AIVehicleBackLights::SetRightSignalFlares(bool enabled, bool ignoreToggle) {
    Apply(RightSignals, mPreviousRightSignalState, enabled, false, ignoreToggle);
}

float AIVehicleBackLights::CheckDistance() const {
    constexpr float FallOff = 0.78f;
    constexpr float StraightAhead = 50; // Metres beyond which the distance along the road is exact enough.
    constexpr float CloseUp = 13;
    const Vec3 away = Owner().Position() - (mCamera ? mCamera->Position() : Vec3{0});
    const float distance =
        Math::Clamp(std::abs(away.z) < StraightAhead ? glm::length(away) : std::abs(away.z), 0.8f, 1000.0f);
    // The two curves nearly meet at 13 m, at about 0.40 and 0.41, so a flare does not jump as it
    // crosses over. The near one climbs to about 3.5 at the 0.8 m minimum; at 100 m the far one
    // gives about 0.08.
    return distance > CloseUp ? 3 / std::pow(distance, FallOff) : 4.6f / std::pow(distance + 0.5f, FallOff) - 0.2f;
}

void AIVehicleBackLights::AdjustBrightness() {
    if (!AdjustmentEnabled()) {
        return;
    }
    const AIVehicle& car = *Vehicle;
    const float factor = CheckDistance();
    const bool farMode = !car.CloseToPlayerVehicle();
    // Stores the new mode and compares it with the old one. A change must be forced, or the third
    // and later flares of a lit group would keep the state of the previous mode.
    const bool ignoreToggle = std::exchange(mFarMode, farMode) != farMode;

    // Signals get the plain factor without FarBoost, because their groups show every flare at any
    // distance.
    SetLeftSignalFlares(mLeftSignalLampState);
    if (mLeftSignalLampState) {
        LeftSignals.SetBrightness(factor);
    }
    SetRightSignalFlares(mRightSignalLampState);
    if (mRightSignalLampState) {
        RightSignals.SetBrightness(factor);
    }

    const float boosted = (farMode ? FarBoost : 1) * factor;
    // Braking outranks the tail lamps, so brake lights also show by day, when the tail lamps may
    // be off.
    const float tail = mBrakeLightState ? BrakeLightMultiplier : mBackLightState ? 1 : 0;
    // An oncoming car shows its tail only while it counts as behind the player, and a car going
    // the other way hides its nose while it counts as in front. When the two are level both flags
    // hold, so an oncoming car shows both ends.
    const bool showsTail = tail > 0 && (!car.IsInverse() || car.BehindOfPlayerVehicle());
    SetBackLightFlares(showsTail, farMode, ignoreToggle);
    if (showsTail) {
        BackLights.SetBrightness(tail * boosted);
    }
    const float head = mLongHeadLightState ? LongHeadLampMultiplier : mShortHeadLightState ? 1 : 0;
    const bool showsNose = head > 0 && (car.IsInverse() || !car.FrontOfPlayerVehicle());
    SetHeadLampFlares(showsNose, farMode, ignoreToggle);
    if (showsNose) {
        HeadLamps.SetBrightness(head * boosted);
    }
}

} // namespace vx
