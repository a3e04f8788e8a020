/*
 * Switches a car's lamps by keeping one flag for each kind and deriving glass glow, flares, spot
 * light and beam planes from them. Each public setter returns early when its flag does not change,
 * and otherwise works through the private helpers, whose order matters because several of them
 * write the same glass intensity. The setters only enable flares; their brightness comes from
 * AdjustBrightness, which scales the values saved in OnCreate by the camera's distance. Both
 * materials and HeadLightSource must be there before Init ends its work, as the helpers use them
 * unchecked.
 */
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

constexpr float BeamDipDegrees = 15;
constexpr float HeadFlareBoostOnTheRoad = 1.5f;

void Glow(const std::shared_ptr<Material>& glass, float intensity) { glass->Set("_Intensity", intensity); }

// The boost for head flares is applied here, once, so that it becomes part of the saved value.
std::vector<float> Brightnesses(const std::vector<Ref<Flare>>& flares, float factor) {
    std::vector<float> values;
    for (const auto& flare : flares) {
        values.push_back(flare->Brightness * factor);
    }
    return values;
}

// Works from the saved values and not the current ones, so repeated calls do not compound. It runs
// over the saved count, so the flare list must not get shorter after OnCreate.
void Brighten(const std::vector<Ref<Flare>>& flares, const std::vector<float>& initial, float factor) {
    for (size_t i = 0; i < initial.size(); ++i) {
        flares[i]->Brightness = initial[i] * factor;
    }
}

void Enable(const std::vector<Ref<Flare>>& flares, bool enabled) {
    for (const auto& flare : flares) {
        // Switching off also zeroes the brightness. A flare that comes on again thus starts dark,
        // and shows nothing until AdjustBrightness gives it a value, instead of flashing up at a
        // stale one.
        flare->Brightness = enabled ? flare->Brightness : 0;
        flare->SetEnabled(enabled);
    }
}

} // namespace

bool PlayerVehicleLightController::NeedToOpenLamps() {
    // Morning is the one time of day without lamps.
    return GameScenario::Instance().TimeOfDayType() != GameScenario::ETimeOfDayType::eMORNING;
}

void PlayerVehicleLightController::OnCreate() {
    // Must come first: the flare boost and Init both depend on it.
    mIsGarageScene = Config::GameUtils::IsGarageScene();
    // The brightness has to be saved before Init, which switches the flares off and so sets them
    // to 0.
    mBackFlares.Initial = Brightnesses(BackLightsLensFlare, 1);
    mFrontFlares.Initial = Brightnesses(FrontLightsLensFlare, mIsGarageScene ? 1 : HeadFlareBoostOnTheRoad);
    Init();
    EnvManager::Instance().Add(*this);
}

void PlayerVehicleLightController::OnEnable() {
    Init();
    // Init has just cleared both flags, so they are set after it. AdjustBrightness still asks for
    // a lit lamp before it touches a flare.
    mFrontFlares.IsAdjusted = mBackFlares.IsAdjusted = true;
    SetAdjustmentEnabled(true);
}

void PlayerVehicleLightController::OnDisable() {
    // On shutdown the manager may be gone before the car.
    if (!EnvManager::IsDestroyed()) {
        EnvManager::Instance().Remove(*this);
    }
    mFrontFlares.IsAdjusted = mBackFlares.IsAdjusted = false;
    SetAdjustmentEnabled(false);
}

void PlayerVehicleLightController::Init() {
    for (auto [renderer, material] :
         {std::pair{&FrontLightsRenderer, &FrontLightsMaterial}, std::pair{&BackLightsRenderer, &BackLightsMaterial}}) {
        if (*renderer) {
            // The garage's reflection twin shares the material, and so lights up too.
            *material = mIsGarageScene ? (*renderer)->SharedMaterial() : (*renderer)->OwnMaterial();
        }
    }
    // Cleared before the calls below: SetLightPlanes reads these flags, and SetParkLights would
    // return early in the garage if its flag were still set.
    mLightsState = mBrakeLightState = mSelectorState = mParkLightsState = false;
    SetBeamOff();
    SetFrontLightFlares(false);
    SetTailGlow(false);
    SetLightPlanes();
    SetParkLights(mIsGarageScene);
}

void PlayerVehicleLightController::SetParkLights(bool on) {
    if (std::exchange(mParkLightsState, on) == on) {
        return;
    }
    SetBeamOff();
    // SetBeamOff also darkens the front glass, so the park glow must be set after it.
    Glow(FrontLightsMaterial, on ? FrontLightIntensity : 0);
    SetFrontLightFlares(on);
    SetTailGlow(on);
}

void PlayerVehicleLightController::SetLights(bool on) {
    if (std::exchange(mLightsState, on) == on) {
        return;
    }
    on ? SetBeam(ShortLightRange, ShortLightInensity, ShortLightSpotAngle) : SetBeamOff();
    SetFrontLightFlares(on);
    // While the brake is on, the tail keeps the brighter brake glow; SetBrakeLights goes back to
    // the right tail glow on release.
    if (!mBrakeLightState) {
        SetTailGlow(on);
    }
    SetLightPlanes();
}

void PlayerVehicleLightController::SetBrakeLights(bool on) {
    if (std::exchange(mBrakeLightState, on) == on) {
        return;
    }
    // The tail glow is set first and the brake glow written over it. With the default values and
    // lamps on, the glass goes from 1.1 to 1.5 and back to 1.1 on release; with lamps off it goes
    // back to 0.
    SetTailGlow(on || mLightsState);
    if (on) {
        Glow(BackLightsMaterial, BrakeLightIntensity);
    }
}

void PlayerVehicleLightController::SetSelector(bool on) {
    if (std::exchange(mSelectorState, on) == on) {
        return;
    }
    if (on) {
        SetBeam(LongLightRange, LongLightInensity, LongLightSpotAngle);
    } else {
        // Falls back to the short beam if the lamps are on, so a flash of the long beam does not
        // leave them dark.
        mLightsState ? SetBeam(ShortLightRange, ShortLightInensity, ShortLightSpotAngle) : SetBeamOff();
    }
    SetLightPlanes();
}

void PlayerVehicleLightController::ChangeLayersForOpponent() {
    HeadLightSource->CullingMask =
        Config::Layers::RoadLayerMask() | Config::Layers::RoadBarrierLayerMask() | Config::Layers::TunnelLayerMask();
}

void PlayerVehicleLightController::SetBeam(float range, float intensity, float spotAngle) {
    Light& light = *HeadLightSource;
    light.SetEnabled(true);
    Glow(FrontLightsMaterial, FrontLightIntensity);
    light.Range = range;
    light.Intensity = intensity;
    light.SpotAngle = spotAngle;
    light.Owner().SetLocalEuler({BeamDipDegrees, 0, 0});
}

void PlayerVehicleLightController::SetBeamOff() {
    HeadLightSource->SetEnabled(false);
    Glow(FrontLightsMaterial, 0);
}

void PlayerVehicleLightController::SetTailGlow(bool lit) {
    Glow(BackLightsMaterial, lit ? BackLightIntensity : BackLightDefaultIntensity);
    SetBackLightFlares(lit);
}

void PlayerVehicleLightController::SetBackLightFlares(bool enabled) {
    Enable(BackLightsLensFlare, enabled);
    mBackFlares.IsAdjusted = enabled;
    // Adjustment goes on as long as either end of the car needs it.
    SetAdjustmentEnabled(mFrontFlares.IsAdjusted || mBackFlares.IsAdjusted);
}

void PlayerVehicleLightController::SetFrontLightFlares(bool enabled) {
    Enable(FrontLightsLensFlare, enabled);
    mFrontFlares.IsAdjusted = enabled;
    SetAdjustmentEnabled(mFrontFlares.IsAdjusted || mBackFlares.IsAdjusted);
}

void PlayerVehicleLightController::SetLightPlanes() {
    if (HeadLightPlaneLong) {
        HeadLightPlaneLong->SetActive(mSelectorState);
    }
    if (HeadLightPlaneShort) {
        // The long beam shows the short plane as well.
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
        Brighten(BackLightsLensFlare, mBackFlares.Initial,
                 factor * (mBrakeLightState ? BrakeLightLensFlareMultiplier : 1));
    }
    if (frontIsLit) {
        Brighten(FrontLightsLensFlare, mFrontFlares.Initial, factor);
    }
}

float PlayerVehicleLightController::CheckDistance() {
    if (!mCamera) {
        const Camera* camera = Camera::Main();
        if (!camera) {
            // Without a main camera a fixed factor is used, and the search is repeated on the next
            // call.
            return 3;
        }
        mCamera = camera->Owner();
    }
    constexpr float Falloff = 0.78f;
    // The lower bound keeps the factor finite when the camera sits on the car.
    const float metres = Math::Clamp(glm::distance(Owner().Position(), mCamera->Position()), 0.8f, 1000.0f);
    // Up to 10 m on the road a second curve is used, which is gentler right at the lamp: at 0.8 m
    // it gives about 3.2 where the first would give 3.6. The two nearly meet at 10 m, with about
    // 0.50 each, so there is no visible step as the camera passes that distance.
    return metres > 10 || mIsGarageScene ? 3 / std::pow(metres, Falloff) : 8 / std::pow(metres + 1.7f, Falloff) - 0.67f;
}

} // namespace vx
