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

} // namespace

void AIVehicleBackLights::Group::Add(Flare& flare) { mLamps.push_back({flare, flare.Brightness}); }

void AIVehicleBackLights::Group::Show(float factor, bool farMode) {
    if (std::exchange(mFactor, factor) == 0 && factor == 0) {
        return;
    }
    for (size_t i = 0; i < mLamps.size(); ++i) {
        Flare& flare = *mLamps[i].Glare;
        flare.Brightness = factor * mLamps[i].InitialBrightness;
        flare.SetEnabled(factor > 0 && (!farMode || i < FarFlareCount));
    }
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
    mBrakeLightState = mLongHeadLightState = false;
    UpdateBlinker();
    OpenLamps(!RaceRules::IsMorning());
    for (Group* group : {&BackLights, &LeftSignals, &RightSignals, &HeadLamps}) {
        group->Show(0);
    }
}

void AIVehicleBackLights::SetLeftSignal(bool on) {
    mLeftSignalSwitch = on;
    mRightSignalSwitch = mRightSignalSwitch && !on;
    UpdateBlinker();
}

void AIVehicleBackLights::SetRightSignal(bool on) {
    mRightSignalSwitch = on;
    mLeftSignalSwitch = mLeftSignalSwitch && !on;
    UpdateBlinker();
}

void AIVehicleBackLights::SetFlashor(bool on) {
    mFlashorSwitch = on;
    UpdateBlinker();
}

void AIVehicleBackLights::UpdateBlinker() {
    const bool wasBlinking = mBlinkerState;
    mBlinkerState = mFlashorSwitch || mLeftSignalSwitch || mRightSignalSwitch;
    if (!mBlinkerState) {
        mLeftSignalLampState = mRightSignalLampState = false;
    } else if (!wasBlinking) {
        StartRoutine(Blink());
    }
}

Routine AIVehicleBackLights::Blink() {
    while (mBlinkerState) {
        mLeftSignalLampState = mLeftSignalSwitch || mFlashorSwitch;
        mRightSignalLampState = mRightSignalSwitch || mFlashorSwitch;
        co_await RealSeconds{BlinkSeconds};
        mLeftSignalLampState = mRightSignalLampState = false;
        co_await RealSeconds{BlinkSeconds};
    }
}

void AIVehicleBackLights::SetLongLamps(bool on) {
    mLongHeadLightState = on;
    SetLightPlanes();
}

void AIVehicleBackLights::OpenLamps(bool open) {
    mLampsOpen = open;
    SetLightPlanes();
}

void AIVehicleBackLights::SetLightPlanes() {
    if (HeadLightPlaneShort) {
        HeadLightPlaneShort->SetActive(mLampsOpen);
    }
    if (HeadLightPlaneLong) {
        HeadLightPlaneLong->SetActive(mLongHeadLightState);
    }
}

float AIVehicleBackLights::CheckDistance() const {
    constexpr float FallOff = 0.78f;
    constexpr float StraightAhead = 50; // Metres beyond which the distance along the road is exact enough.
    constexpr float CloseUp = 13;
    const Vec3 away = Owner().Position() - (mCamera ? mCamera->Position() : Vec3{0});
    const float distance =
        Math::Clamp(std::abs(away.z) < StraightAhead ? glm::length(away) : std::abs(away.z), 0.8f, 1000.0f);
    return distance > CloseUp ? 3 / std::pow(distance, FallOff) : 4.6f / std::pow(distance + 0.5f, FallOff) - 0.2f;
}

void AIVehicleBackLights::AdjustBrightness() {
    if (!AdjustmentEnabled()) {
        return;
    }
    const AIVehicle& car = *Vehicle;
    const float plain = mLampsOpen ? 1.0f : 0.0f;
    const bool showsTail = !car.IsInverse() || car.BehindOfPlayerVehicle();
    const bool showsNose = car.IsInverse() || !car.FrontOfPlayerVehicle();
    const float tail = !showsTail ? 0 : mBrakeLightState ? BrakeLightMultiplier : plain;
    const float head = !showsNose ? 0 : mLongHeadLightState ? LongHeadLampMultiplier : plain;

    const bool isAnyLit = tail > 0 || head > 0 || mLeftSignalLampState || mRightSignalLampState;
    const float factor = isAnyLit ? CheckDistance() : 0;
    const bool farMode = !car.CloseToPlayerVehicle();
    const float boosted = farMode ? factor * FarBoost : factor;
    LeftSignals.Show(mLeftSignalLampState ? factor : 0);
    RightSignals.Show(mRightSignalLampState ? factor : 0);
    BackLights.Show(tail * boosted, farMode);
    HeadLamps.Show(head * boosted, farMode);
}

} // namespace vx
