// A piece of geometry while it is being modelled. The steps chain:
//
//     Shape bench = Shapes::Box({2, 0.1f, 0.5f}, 0.02f).Paint(Oak).Move({0, 0.4f, 0});
//
// A triangle faces the way its vertices' normals point, so no step has to mind the order of its corners.
#pragma once

#include "engine/render/MeshData.h"

namespace vx {

/// The vertex a fraction t of the way from a to b.
Vertex Blend(const Vertex& a, const Vertex& b, float t);

struct Shape {
    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices; ///< Three a triangle.

    bool IsEmpty() const { return Indices.empty(); }
    int TriangleCount() const { return int(Indices.size() / 3); }
    Bounds Extent() const;

    Shape& Add(const Shape& other);
    /// Adds a convex face.
    Shape& AddFace(const std::vector<Vertex>& corners);
    /// Adds a flat convex face whose front is the side that `facing` points to.
    Shape& AddFace(const std::vector<Vec3>& corners, Vec3 facing);

    Shape& Move(Vec3 offset);
    Shape& Turn(Vec3 eulerDegrees);
    Shape& Turn(Quat rotation);
    /// A negative factor reflects.
    Shape& Scale(Vec3 factors);
    /// Adds its own reflection in the plane x = 0.
    Shape& Mirror();
    /// Turns it inside out.
    Shape& Flip();
    /// Pushes every vertex along its normal.
    Shape& Inflate(float distance);
    Shape& Paint(Color colour, Surface finish = {});
    /// Gives every triangle its own plane's normal.
    Shape& Facet();
    /// Joins equal vertices, drops unused ones and empty triangles, and orders each triangle's corners so that
    /// cross(b - a, c - a) points to its front.
    Shape& Tidy();
    /// The tidied triangles, ready to draw.
    MeshData ToMesh() const;
};

} // namespace vx
