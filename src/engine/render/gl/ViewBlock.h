// What every shader knows of the view. It matches the block of the same name in assets/shaders/common.glsl.
#pragma once

#include "engine/render/gl/ShaderLibrary.h"
#include "engine/render/gl/View.h"

#include <array>

namespace vx::Gl {

struct ViewBlock {
    ViewBlock(const View& view, const ShaderLibrary& shaders);

    Mat4 ViewProjection;
    Mat4 ScreenToDirection;
    Vec4 EyeAndTime;
    Vec4 ToSun;
    Vec4 SunLight;
    Vec4 SkyLightAndGlow;
    Vec4 GroundLight;
    Vec4 LampLight;
    Vec4 FogScaleOffset;
    Vec4 Horizon;
    Vec4 Zenith;
    Vec4 Ground;
    Vec4 SunGlow;
    Vec4 ToSunDisc;
    std::array<Vec4, MostSpots> SpotPlaces{}; ///< Position, and 1 / range.
    std::array<Vec4, MostSpots> SpotAxes{};   ///< Direction, and the cosine at the cone's edge.
    std::array<Vec4, MostSpots> SpotLights{}; ///< Colour, and 1 / the cosines that the edge fades over.
    std::array<Vec4, MostPoints> PointPlaces{};
    std::array<Vec4, MostPoints> PointLights{};
};

} // namespace vx::Gl
