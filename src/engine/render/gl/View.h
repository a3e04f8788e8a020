// All that one camera or still shows, gathered for drawing.
#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GpuMesh.h"

namespace vx {
class Camera;
class Light;
struct Still;
} // namespace vx

namespace vx::Gl {

inline constexpr size_t MostSpots = 2;
inline constexpr size_t MostPoints = 4;

/// What has to be equal for two things to share a draw call.
struct DrawKey {
    Material* Look = nullptr;
    Mesh* Shape = nullptr;
    unsigned Spots = 0; ///< A bit for each of the view's lights that reaches it.
    unsigned Points = 0;
    int Lightmap = -1;
    bool IsMirrored = false;
    /// The ranks of the screen's pattern whose pixels are drawn: all but while a detail dissolves into another.
    float KeepFrom = 0;
    float KeepTo = 1;

    auto operator<=>(const DrawKey&) const = default;
    /// Of two dissolving draws, the one that a shader which cannot fade shows whole; the other it leaves out.
    bool KeepsHalfway() const { return KeepFrom <= 0.5f && KeepTo > 0.5f; }
};

struct DrawItem {
    DrawKey Key;
    Instance Placed;
    float Distance = 0;
};

struct View {
    static View Of(const Camera& camera);
    static View Of(const Still& still, float aspect);

    Mat4 ViewProjection{1};
    Vec3 Eye{0};
    Quat Facing = NoRotation;
    /// Textures are drawn upside down, which puts their top row first as in any image.
    bool IsFlipped = false;

    const Lighting* Air = nullptr;
    Vec3 ToSun = Axis::Up;
    Vec3 SunLight{0};
    std::vector<const Light*> Spots;
    std::vector<const Light*> Points;

    std::vector<DrawItem> Items;
    std::string ReplacementShader;
};

} // namespace vx::Gl
