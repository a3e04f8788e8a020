/*
 * Packs a view, its air and the clock into the values that shaders read, often with a scalar in
 * the fourth component. Sky colours come from the sky's material or else from the defaults of the
 * "Sky" shader; without such a material, fog and ground light stand in. Lights keep the view's
 * order, because the bits of a DrawKey refer to it.
 */
#include "engine/render/gl/ViewBlock.h"

#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vx::Gl {
namespace {

/// Seconds after which the shaders' clock starts again, before a float gets too coarse for smooth motion.
constexpr double ClockPeriod = 3600;
/// The share of a spot's cone over which it fades out.
constexpr float SpotSoftness = 0.85f;

// Distance times the last number is 1 at the light's range: a range of 20 gives 0.05.
Vec4 PlaceOf(const Light& light) { return {light.Owner().Position(), 1 / light.Range}; }

} // namespace

ViewBlock::ViewBlock(const View& view, const ShaderLibrary& shaders) {
    const Lighting& air = *view.Air;
    ViewProjection = view.ViewProjection;
    // Moving by the eye cancels the view's own shift, so the inverse gives directions from the
    // eye.
    ScreenToDirection = glm::inverse(glm::translate(view.ViewProjection, view.Eye));
    EyeAndTime = {view.Eye, float(std::fmod(Time::Now(), ClockPeriod))};
    ToSunDisc = ToSun = {view.ToSun, 0};
    SunLight = {view.SunLight, 0};
    SkyLightAndGlow = {air.Ambient.Rgb(), air.Glow};
    GroundLight = (air.Ambient * air.GroundBounce).Rgba();
    LampLight = air.LampLight.Rgba();
    // Distance * scale + offset runs from 0 to 1 across the fog: 50 and 250 give 0.005 and -0.25,
    // so 150 lies at 0.5. Without a range both are 0.
    const float fogScale = air.FogEnd > air.FogStart ? 1 / (air.FogEnd - air.FogStart) : 0;
    FogScaleOffset = {fogScale, -air.FogStart * fogScale, 0, 0};

    Zenith = Horizon = air.FogColor.Rgba();
    Ground = GroundLight * 0.4f;
    SunGlow = Vec4{0};
    if (air.Sky) {
        const auto colour = [&](const char* name) {
            const Material::Value* own = air.Sky->Find(name);
            const Color* value = std::get_if<Color>(own ? own : &shaders.Named("Sky").Defaults.at(name));
            // Alpha scales the brightness, and a value that is not a colour gives zero.
            return value ? Vec4{value->Rgb() * value->A, 1} : Vec4{0};
        };
        Zenith = colour("_Zenith");
        Ground = colour("_Ground");
        SunGlow = colour("_SunGlow");
        if (const Vec4* direction = std::get_if<Vec4>(air.Sky->Find("_SunDirection"))) {
            ToSunDisc = {Math::Normalized(Vec3{*direction}), 0};
        }
    }

    for (size_t i = 0; i < view.Spots.size(); ++i) {
        const Light& spot = *view.Spots[i];
        const float edge = std::cos(spot.SpotAngle * 0.5f * DegreesToRadians);
        SpotPlaces[i] = PlaceOf(spot);
        SpotAxes[i] = {spot.Owner().Forward(), edge};
        // A 60 degree cone has its edge at 0.866, so the scale is 1 / (0.134 * 0.85), about 8.78,
        // which reaches 1 at a cosine of 0.98. The floor keeps a very narrow cone from dividing by
        // zero.
        SpotLights[i] = {spot.Colour.Rgb() * spot.Intensity, 1 / std::max((1 - edge) * SpotSoftness, 1e-4f)};
    }
    for (size_t i = 0; i < view.Points.size(); ++i) {
        PointPlaces[i] = PlaceOf(*view.Points[i]);
        PointLights[i] = view.Points[i]->Colour.Rgba() * view.Points[i]->Intensity;
    }
}

} // namespace vx::Gl
