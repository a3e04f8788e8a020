/*
 * Chooses one of six lighting sets and writes it into the current Lighting, the sun, the flare and
 * the materials, at the first frame and, while UseTimeOfDay is set, in each unpaused frame.
 * SetTunnel blends a few of those values towards the tunnel set or back. A blend leaves
 * mCurrentIndex alone, so the way out still knows its target.
 */
#include "world/environment/TimeOfDayManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "foundation/config/Game.h"
#include "player/GameScenario.h"

namespace vx {
namespace {

constexpr int FirstEveningIndex = 2;
constexpr float TunnelBlendSeconds = 3;
constexpr float SettlingSeconds = 0.2f;

} // namespace

void TimeOfDayManager::OnUpdate() {
    if (UseTimeOfDay && !Config::Game::ExternalPause) {
        SetLightings();
    }
}

void TimeOfDayManager::OnDisable() {
    DayNightChangeShaders.clear();
    Materials.clear();
    for (LightingSet& set : Sets) {
        set.Air.Sky = nullptr;
    }
}

void TimeOfDayManager::ChooseIndex() {
    GameScenario& scenario = GameScenario::Instance();
    if (UseTimeOfDay) {
        mCurrentIndex = Math::Clamp(TimeOfDay, 0, SetCount - 1);
        // Two sets share a type: 0 and 1 give 1, 2 and 3 give 2, 4 and 5 give 3.
        scenario.SetTimeOfDayType(GameScenario::ETimeOfDayType(mCurrentIndex / 2 + 1));
    } else {
        const int variant = Random::Range(0, 100) > 50 ? 1 : 0;
        // The reverse of the above: type 2 with variant 1 gives 2 * 2 - 2 + 1 = 3. The clamp turns
        // a type of 0 into set 0.
        mCurrentIndex = Math::Clamp(2 * int(scenario.TimeOfDayType()) - 2 + variant, 0, SetCount - 1);
    }
}

void TimeOfDayManager::SetLightings() {
    ChooseIndex();
    const LightingSet& set = Sets[size_t(mCurrentIndex)];
    Lighting& air = Lighting::Current();
    // The baked light belongs to the scenery, whatever the hour.
    std::vector<TexturePtr> lightmaps = std::move(air.Lightmaps);
    std::vector<TexturePtr> directions = std::move(air.LightmapsDir);
    std::vector<TexturePtr> shadowMasks = std::move(air.ShadowMasks);
    // This assignment replaces the whole Lighting, its map lists included, hence the moves before
    // and after it.
    air = set.Air;
    air.Lightmaps = std::move(lightmaps);
    air.LightmapsDir = std::move(directions);
    air.ShadowMasks = std::move(shadowMasks);
    if (Sun) {
        Sun->Colour = set.DirectionalLightColor;
        Sun->Intensity = set.DirectionalLightIntensity;
        Sun->Owner().SetRotation(Math::LookRotation(-set.TowardsSun));
    }
    if (LensFlare) {
        LensFlare->Style = set.LensFlareStyle;
        LensFlare->Colour = set.LensFlareColor;
        LensFlare->Brightness = set.LensFlareBrightness;
    }
    SetMaterials();
}

void TimeOfDayManager::SetMaterials() const {
    const bool isLit = mCurrentIndex >= FirstEveningIndex;
    for (const auto& [material, glowMap] : DayNightChangeShaders) {
        material->SetShader(isLit ? "DiffuseGlow" : "Diffuse");
        // Without a glow map the material still gets the glow shader, but these values are not
        // set.
        if (isLit && glowMap) {
            material->Set("_Illum", glowMap);
            material->Set("_Emission", 1.0f);
            material->Set("_WallLight", Sets[size_t(mCurrentIndex)].WallLight);
        }
    }
    for (const auto& [material, colours] : Materials) {
        material->SetColor(colours[size_t(mCurrentIndex)]);
    }
}

void TimeOfDayManager::SetTunnel(bool tunnelIn) {
    // During a blend the state is still the old one, and a request for it must turn the blend round.
    if ((tunnelIn == mInTunnel && !mIsBlending) || mCurrentIndex >= TunnelIndex) {
        return;
    }
    const size_t target = size_t(tunnelIn ? TunnelIndex : mCurrentIndex);
    // A restarted blend begins at the light of the moment, as BlendTowards works on the current
    // values.
    mLerpVal = 0;
    mIsBlending = true;
    mTunnelLightChangeThread.Cancel();
    mTunnelLightChangeThread.Tick(
        this, TunnelBlendSeconds + SettlingSeconds,
        [this, target] {
            // The share applies to what is left of the way, not to the whole: at 0.5, half of the
            // remaining difference goes in that one frame. The light therefore arrives sooner than
            // the smoothstep curve alone would bring it.
            BlendTowards(Sets[target], glm::smoothstep(0.0f, 1.0f, mLerpVal));
            mLerpVal += Time::Delta() / TunnelBlendSeconds;
        },
        [this, target, tunnelIn] {
            BlendTowards(Sets[target], 1);
            mInTunnel = tunnelIn;
            mIsBlending = false;
        });
}

void TimeOfDayManager::BlendTowards(const LightingSet& target, float share) const {
    const auto blend = [share](auto& value, const auto& wanted) {
        value = share < 1 ? Math::Lerp(value, wanted, share) : wanted;
    };
    Lighting& air = Lighting::Current();
    // Only these three and the sun's intensity are blended; the sky and the sun's colour stay as
    // the race's set left them.
    blend(air.Ambient, target.Air.Ambient);
    blend(air.Glow, target.Air.Glow);
    blend(air.LampLight, target.Air.LampLight);
    if (Sun) {
        blend(Sun->Intensity, target.DirectionalLightIntensity);
    }
}

} // namespace vx
