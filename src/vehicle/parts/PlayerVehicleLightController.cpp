#include "vehicle/parts/PlayerVehicleLightController.h"

#include "engine/render/Camera.h"
#include "engine/render/Flare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/config/GameUtils.h"
#include "foundation/config/Layers.h"
#include "player/GameScenario.h"
#include "world/environment/EnvManager.h"

namespace vx {

namespace {

using LampGroup = PlayerVehicleLightController::LampGroup;

constexpr float BeamDipDegrees = 15;
constexpr float HeadFlareBoostOnTheRoad = 1.5f;

void Glow(const LampGroup& group, float intensity) { group.Glass->Set("_Intensity", intensity); }

std::vector<float> Brightnesses(const LampGroup& group, float factor) {
    std::vector<float> values;
    for (const auto& flare : group.Flares) {
        values.push_back(flare->Brightness * factor);
    }
    return values;
}

void Brighten(const LampGroup& group, const std::vector<float>& initial, float factor) {
    for (size_t i = 0; i < initial.size(); ++i) {
        group.Flares[i]->Brightness = initial[i] * factor;
    }
}

} // namespace

bool PlayerVehicleLightController::NeedToOpenLamps() {
    return GameScenario::Instance().TimeOfDayType() != GameScenario::ETimeOfDayType::eMORNING;
}

void PlayerVehicleLightController::OnCreate() {
    mIsGarageScene = Config::GameUtils::IsGarageScene();
    mBackFlares.Initial = Brightnesses(BackLights, 1);
    mFrontFlares.Initial = Brightnesses(FrontLights, mIsGarageScene ? 1 : HeadFlareBoostOnTheRoad);
    Init();
    EnvManager::Instance().Add(*this);
}

void PlayerVehicleLightController::OnEnable() {
    Init();
    mFrontFlares.IsAdjusted = mBackFlares.IsAdjusted = true;
    SetAdjustmentEnabled(true);
}

void PlayerVehicleLightController::OnDisable() {
    if (!EnvManager::IsDestroyed()) {
        EnvManager::Instance().Remove(*this);
    }
    mFrontFlares.IsAdjusted = mBackFlares.IsAdjusted = false;
    SetAdjustmentEnabled(false);
}

void PlayerVehicleLightController::Init() {
    for (LampGroup* group : {&FrontLights, &BackLights}) {
        if (group->Renderer) {
            // The garage's reflection twin shares the material, and so lights up too.
            group->Glass = mIsGarageScene ? group->Renderer->SharedMaterial() : group->Renderer->OwnMaterial();
        }
    }
    mLightsState = mBrakeLightState = mSelectorState = mParkLightsState = false;
    SetBeam(nullptr);
    SetFlares(FrontLights, mFrontFlares, false);
    SetTailGlow(false);
    SetLightPlanes();
    SetParkLights(mIsGarageScene);
}

void PlayerVehicleLightController::SetParkLights(bool on) {
    if (std::exchange(mParkLightsState, on) == on) {
        return;
    }
    SetBeam(nullptr);
    Glow(FrontLights, on ? FrontLightIntensity : 0);
    SetFlares(FrontLights, mFrontFlares, on);
    SetTailGlow(on);
}

void PlayerVehicleLightController::SetLights(bool on) {
    if (std::exchange(mLightsState, on) == on) {
        return;
    }
    SetBeam(on ? &ShortLight : nullptr);
    SetFlares(FrontLights, mFrontFlares, on);
    if (!mBrakeLightState) {
        SetTailGlow(on);
    }
    SetLightPlanes();
}

void PlayerVehicleLightController::SetBrakeLights(bool on) {
    if (std::exchange(mBrakeLightState, on) == on) {
        return;
    }
    SetTailGlow(on || mLightsState);
    if (on) {
        Glow(BackLights, BrakeLightIntensity);
    }
}

void PlayerVehicleLightController::SetSelector(bool on) {
    if (std::exchange(mSelectorState, on) == on) {
        return;
    }
    SetBeam(on ? &LongLight : (mLightsState ? &ShortLight : nullptr));
    SetLightPlanes();
}

void PlayerVehicleLightController::ChangeLayersForOpponent() {
    HeadLightSource->CullingMask =
        Config::Layers::RoadLayerMask() | Config::Layers::RoadBarrierLayerMask() | Config::Layers::TunnelLayerMask();
}

void PlayerVehicleLightController::SetBeam(const Beam* beam) {
    Light& light = *HeadLightSource;
    light.SetEnabled(beam != nullptr);
    Glow(FrontLights, beam ? FrontLightIntensity : 0);
    if (beam) {
        light.Range = beam->Range;
        light.Intensity = beam->Intensity;
        light.SpotAngle = beam->SpotAngle;
        light.Owner().SetLocalEuler({BeamDipDegrees, 0, 0});
    }
}

void PlayerVehicleLightController::SetTailGlow(bool lit) {
    Glow(BackLights, lit ? BackLightIntensity : BackLightDefaultIntensity);
    SetFlares(BackLights, mBackFlares, lit);
}

void PlayerVehicleLightController::SetFlares(const LampGroup& group, FlareState& state, bool enabled) {
    for (const auto& flare : group.Flares) {
        flare->Brightness = enabled ? flare->Brightness : 0;
        flare->SetEnabled(enabled);
    }
    state.IsAdjusted = enabled;
    SetAdjustmentEnabled(mFrontFlares.IsAdjusted || mBackFlares.IsAdjusted);
}

void PlayerVehicleLightController::SetLightPlanes() {
    if (HeadLightPlaneLong) {
        HeadLightPlaneLong->SetActive(mSelectorState);
    }
    if (HeadLightPlaneShort) {
        HeadLightPlaneShort->SetActive(mSelectorState || mLightsState);
    }
}

void PlayerVehicleLightController::AdjustBrightness() {
    const bool backIsLit = mBackFlares.IsAdjusted && (mBrakeLightState || mLightsState);
    const bool frontIsLit = mFrontFlares.IsAdjusted && (mParkLightsState || mLightsState);
    if (!AdjustmentEnabled() || !(backIsLit || frontIsLit)) {
        return;
    }
    const float factor = CheckDistance();
    if (backIsLit) {
        Brighten(BackLights, mBackFlares.Initial, factor * (mBrakeLightState ? BrakeLightLensFlareMultiplier : 1));
    }
    if (frontIsLit) {
        Brighten(FrontLights, mFrontFlares.Initial, factor);
    }
}

float PlayerVehicleLightController::CheckDistance() {
    if (!mCamera) {
        const Camera* camera = Camera::Main();
        if (!camera) {
            return 3;
        }
        mCamera = camera->Owner();
    }
    constexpr float Falloff = 0.78f;
    const float metres = Math::Clamp(glm::distance(Owner().Position(), mCamera->Position()), 0.8f, 1000.0f);
    return metres > 10 || mIsGarageScene ? 3 / std::pow(metres, Falloff) : 8 / std::pow(metres + 1.7f, Falloff) - 0.67f;
}

} // namespace vx
