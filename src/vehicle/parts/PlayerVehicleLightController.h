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
    struct Beam {
        float Range = 0;
        float Intensity = 0;
        float SpotAngle = 0;
    };
    /// The lamps at one end of the car.
    struct LampGroup {
        Ref<MeshRenderer> Renderer;
        std::shared_ptr<Material> Glass; ///< Taken from the renderer, if there is one.
        std::vector<Ref<Flare>> Flares;
    };

    LampGroup FrontLights, BackLights;
    Ref<Light> HeadLightSource;
    Ref<Object> HeadLightPlaneShort, HeadLightPlaneLong;
    Beam ShortLight{50, 3, 55};
    Beam LongLight{90, 5, 55};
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

    /// Null switches the spot light off.
    void SetBeam(const Beam* beam);
    void SetTailGlow(bool lit);
    void SetFlares(const LampGroup& group, FlareState& state, bool enabled);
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
