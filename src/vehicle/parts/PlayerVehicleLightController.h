// A car's lamps: the glow of their glass, their flares, and the headlamps' spot light and beams.
#pragma once

#include "engine/scene/Component.h"
#include "world/environment/ILensFlareAdjust.h"

#include <memory>
#include <vector>

namespace vx {

class Flare;
class Light;
class Material;
class MeshRenderer;

class PlayerVehicleLightController final : public Component, public ILensFlareAdjust {
public:
    std::vector<Ref<Flare>> BackLightsLensFlare, FrontLightsLensFlare;
    /// Taken from the renderers, where there are any.
    std::shared_ptr<Material> BackLightsMaterial, FrontLightsMaterial;
    Ref<MeshRenderer> BackLightsRenderer, FrontLightsRenderer;
    Ref<Light> HeadLightSource;
    Ref<Object> HeadLightPlaneShort, HeadLightPlaneLong;
    // The head lamps' spot light: metres, intensity and the whole cone's degrees, for each beam.
    float ShortLightRange = 50;
    float ShortLightInensity = 3;
    float ShortLightSpotAngle = 55;
    float LongLightRange = 90;
    float LongLightInensity = 5;
    float LongLightSpotAngle = 55;
    // The glass's glow.
    float FrontLightIntensity = 0.4f;
    float BrakeLightIntensity = 1.5f;
    float BackLightIntensity = 1.1f;
    float BackLightDefaultIntensity = 0;
    float BrakeLightLensFlareMultiplier = 2;

    /// Whether the race's time of day calls for lamps.
    static bool NeedToOpenLamps();

    /// Switches everything off, except the park lights in the garage.
    void Init();
    void SetParkLights(bool on);
    /// Head and tail lamps.
    void SetLights(bool on);
    void SetBrakeLights(bool on);
    /// The long beam.
    void SetSelector(bool on);
    bool LampState() const { return mLightsState; }
    bool GetBrakeLights() const { return mBrakeLightState; }
    bool GetSelector() const { return mSelectorState; }
    /// Keeps the spot light off other cars.
    void ChangeLayersForOpponent();

    void AdjustBrightness() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct FlareState {
        std::vector<float> Initial;
        bool IsAdjusted = false;
    };

    void SetBeam(float range, float intensity, float spotAngle);
    void SetBeamOff();
    void SetTailGlow(bool lit);
    void SetBackLightFlares(bool enabled);
    void SetFrontLightFlares(bool enabled);
    void SetLightPlanes();
    /// What a flare's brightness is multiplied by at the camera's distance.
    float CheckDistance();

    Ref<Object> mCamera;
    FlareState mFrontFlares, mBackFlares;
    bool mIsGarageScene = false;
    bool mLightsState = false;
    bool mBrakeLightState = false;
    bool mSelectorState = false;
    bool mParkLightsState = false;
};

} // namespace vx
