// Lights a race: picks one of the scene's lightings for the time of day, and darkens it in tunnels.
#pragma once

#include "engine/render/Flare.h"
#include "engine/render/Lighting.h"
#include "foundation/Singletons.h"
#include "foundation/scheduling/CoroutineThread.h"

#include <array>

namespace vx {

class Light;

struct LightingSet {
    Lighting Air; ///< Ambient light, fog, sky and the glow of lamps.
    Color DirectionalLightColor;
    float DirectionalLightIntensity = 1;
    Vec3 TowardsSun = Axis::Up;
    FlareStylePtr LensFlareStyle;
    Color LensFlareColor;
    float LensFlareBrightness = 0;
    Vec3 LensFlarePosition{0}; ///< From the camera.
    float WallLight = 1;       ///< The share of the sky's light on walls whose windows are lit.
};

class TimeOfDayManager final : public QIVSingleManager<TimeOfDayManager> {
public:
    /// Before whatever asks for the lighting at its first frame.
    static constexpr int Order = -100;
    /// Two variants each of morning, evening and midnight, in that order.
    static constexpr int SetCount = 6;
    /// In a scene for the daytime, the first midnight set is the tunnels' instead.
    static constexpr int TunnelIndex = 4;

    /// A material whose windows and signs light up after the morning.
    struct DayNightMaterial {
        MaterialPtr Target;
        TexturePtr NightLumTexture;
    };
    struct RecolouredMaterial {
        MaterialPtr Target;
        std::array<Color, SetCount> Colors;
    };

    /// For tuning: holds the set at TimeOfDay, and applies it again in every frame.
    bool UseTimeOfDay = false;
    int TimeOfDay = 1;
    Ref<Light> Sun;
    Ref<Flare> LensFlare;
    std::array<LightingSet, SetCount> Sets;
    std::vector<DayNightMaterial> DayNightChangeShaders;
    std::vector<RecolouredMaterial> Materials;

    int GetIndex() const { return mCurrentIndex; }
    /// The variant: 0 or 1.
    int GetNormalizedIndex() const { return mCurrentIndex % 2; }
    Vec3 LensFlareOffset() const { return Sets[size_t(mCurrentIndex)].LensFlarePosition; }
    /// Blends into or out of the tunnels' lighting; at midnight there is no difference.
    void SetTunnel(bool tunnelIn);
    /// Changes only when a blend is complete.
    bool InTunnel() const { return mInTunnel; }

    void OnFirstFrame() override { SetLightings(); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    void ChooseIndex();
    void SetLightings();
    void SetMaterials() const;
    void BlendTowards(const LightingSet& target, float share) const;

    int mCurrentIndex = 0;
    bool mInTunnel = false;
    bool mIsBlending = false;
    float mLerpVal = 0;
    CoroutineThread mTunnelLightChangeThread;
};

} // namespace vx
