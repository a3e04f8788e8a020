// Triangles in memory. A triangle a, b, c faces along cross(b - a, c - a): clockwise as the camera sees it.
#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <vector>

namespace vx {

/// How a vertex takes the light, so that one mesh carries paint, glass, rubber and lamps in one draw. Each is 0 to 1.
struct Surface {
    float Gloss = 0;    ///< A clear coat: 0 is matt, 1 mirrors the sky at the edges and shows the sun.
    float Metal = 0;    ///< 1 is a mirror of the vertex's colour.
    float Emission = 0; ///< How much the vertex's colour glows by itself.
    float Tint = 1;     ///< How much the material's "_Color" and the renderer's tint colour it.

    bool operator==(const Surface&) const = default;
};

namespace Surfaces {
inline constexpr Surface Paint{.Gloss = 1, .Metal = 0.2f};
inline constexpr Surface Glass{.Gloss = 1, .Metal = 0.6f, .Tint = 0};
inline constexpr Surface Chrome{.Gloss = 1, .Metal = 0.95f, .Tint = 0};
inline constexpr Surface Plastic{.Gloss = 0.35f, .Tint = 0};
inline constexpr Surface Rubber{.Gloss = 0.08f, .Tint = 0};
inline constexpr Surface Lamp{.Gloss = 0.7f, .Emission = 1, .Tint = 0};
} // namespace Surfaces

struct Vertex {
    Vec3 Position{0};
    Vec3 Normal{0, 1, 0};
    Vec2 Uv{0}; ///< (0, 0) is a texture's top left corner.
    Color Colour;
    Surface Finish;
};

struct MeshData {
    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices; ///< Three a triangle.

    /// Returns the new vertex's index.
    uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// The corners go round clockwise.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// A flat quad that faces along cross(up, right); the two are half its sides. It shows a whole texture.
    void AddPanel(Vec3 centre, Vec3 right, Vec3 up, Color colour = {}, Surface finish = {});
    /// Adds other's triangles, moved. A mirroring matrix keeps them facing outwards.
    void Append(const MeshData& other, const Mat4& matrix = Mat4{1});
    void Transform(const Mat4& matrix);
    /// Gives each vertex the area-weighted normal of the triangles that use it.
    void ComputeNormals();

    Bounds ComputeBounds() const;
    int TriangleCount() const { return int(Indices.size() / 3); }
};

} // namespace vx
