/*
 * Builds and alters indexed triangle lists. Indices refer to places in the vertex list, so joining
 * lists shifts them, and moving vertices by a mirroring matrix also reverses each triangle's
 * winding. Append and Transform share the two helpers for this.
 */
#include "engine/render/MeshData.h"

namespace vx {
namespace {

void MoveVertices(std::span<Vertex> vertices, const Mat4& matrix) {
    // The inverse transpose keeps normals square to a stretched surface: scaling x by 2 turns (1,
    // 1, 0) into (0.5, 1, 0) before normalising. The matrix's 3x3 part must have an inverse.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3{matrix}));
    for (Vertex& vertex : vertices) {
        vertex.Position = Vec3{matrix * Vec4{vertex.Position, 1}};
        vertex.Normal = Math::Normalized(normalMatrix * vertex.Normal);
    }
}

void KeepFacing(std::span<uint32_t> indices, const Mat4& matrix) {
    // A negative determinant means mirroring, which would turn triangles inside out; 0, 1, 2
    // becomes 0, 2, 1.
    if (glm::determinant(Mat3{matrix}) < 0) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::swap(indices[i + 1], indices[i + 2]);
        }
    }
}

} // namespace

uint32_t MeshData::AddVertex(const Vertex& vertex) {
    Vertices.push_back(vertex);
    return uint32_t(Vertices.size() - 1);
}

void MeshData::AddTriangle(uint32_t a, uint32_t b, uint32_t c) { Indices.insert(Indices.end(), {a, b, c}); }

void MeshData::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Indices.insert(Indices.end(), {a, b, c, a, c, d});
}

void MeshData::AddPanel(Vec3 centre, Vec3 right, Vec3 up, Color colour, Surface finish) {
    // Matches the winding below: right (1, 0, 0) and up (0, 1, 0) face (0, 0, -1).
    const Vec3 normal = Math::Normalized(glm::cross(up, right));
    const uint32_t first = AddVertex({centre - right - up, normal, {0, 1}, colour, finish});
    AddVertex({centre - right + up, normal, {0, 0}, colour, finish});
    AddVertex({centre + right + up, normal, {1, 0}, colour, finish});
    AddVertex({centre + right - up, normal, {1, 1}, colour, finish});
    AddQuad(first, first + 1, first + 2, first + 3);
}

void MeshData::Append(const MeshData& other, const Mat4& matrix) {
    if (&other == this) {
        // A copy is needed because the vectors would otherwise grow while they are being read.
        Append(MeshData{other}, matrix);
        return;
    }
    const size_t firstVertex = Vertices.size();
    const size_t firstIndex = Indices.size();
    Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
    for (const uint32_t index : other.Indices) {
        // After 4 existing vertices, other's index 2 becomes 6.
        Indices.push_back(index + uint32_t(firstVertex));
    }
    if (matrix != Mat4{1}) {
        MoveVertices(std::span{Vertices}.subspan(firstVertex), matrix);
        KeepFacing(std::span{Indices}.subspan(firstIndex), matrix);
    }
}

void MeshData::Transform(const Mat4& matrix) {
    MoveVertices(Vertices, matrix);
    KeepFacing(Indices, matrix);
}

void MeshData::ComputeNormals() {
    std::vector<Vec3> sums(Vertices.size(), Vec3{0});
    for (size_t i = 0; i + 2 < Indices.size(); i += 3) {
        const Vec3 a = Vertices[Indices[i]].Position;
        // Left unnormalised: its length is twice the triangle's area, which gives the weighting.
        const Vec3 weighted = glm::cross(Vertices[Indices[i + 1]].Position - a, Vertices[Indices[i + 2]].Position - a);
        for (size_t corner = 0; corner < 3; ++corner) {
            sums[Indices[i + corner]] += weighted;
        }
    }
    for (size_t i = 0; i < sums.size(); ++i) {
        const float length = glm::length(sums[i]);
        // A vertex that no triangle uses, or whose sum cancels out, keeps its normal.
        if (length > 0) {
            Vertices[i].Normal = sums[i] / length;
        }
    }
}

Bounds MeshData::ComputeBounds() const {
    if (Vertices.empty()) {
        return {};
    }
    Bounds bounds{Vertices[0].Position, Vertices[0].Position};
    for (const Vertex& vertex : Vertices) {
        bounds.Min = glm::min(bounds.Min, vertex.Position);
        bounds.Max = glm::max(bounds.Max, vertex.Position);
    }
    return bounds;
}

} // namespace vx
