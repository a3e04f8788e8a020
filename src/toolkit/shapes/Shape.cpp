/*
 * Edits a list of triangles in place, each step returning the shape so that calls chain. Between
 * steps the normals alone say which side is the front, and steps such as `Flip` and `Scale` may
 * leave the order of corners at odds with them. `Tidy` brings the two into line and joins doubled
 * vertices, and `ToMesh` runs it on a copy, so modelling steps needn't. Steps act on everything
 * gathered so far, which makes their order matter.
 */
#include "toolkit/shapes/Shape.h"

#include <array>
#include <limits>
#include <map>
#include <string_view>
#include <unordered_map>

namespace vx {

namespace {

// Cross products give twice a triangle's area. A right triangle with legs of 0.1 mm lies about at
// this limit.
constexpr float SmallestDoubleArea = 1e-8f; // m²

/// A vertex rounded finely enough that only those meant to be equal are.
using VertexKey = std::array<int32_t, 16>;

VertexKey KeyOf(const Vertex& v) {
    // Steps of 1/8192 for places and texture coordinates, and of 1/255 for the rest: 1 and 1.00001
    // both become 8192. Values must stay within about ±262144 to fit the integer.
    const auto fine = [](float value) { return int32_t(value * 8192); };
    const auto coarse = [](float value) { return int32_t(value * 255); };
    return {fine(v.Position.x),     fine(v.Position.y),     fine(v.Position.z),
            coarse(v.Normal.x),     coarse(v.Normal.y),     coarse(v.Normal.z),
            fine(v.Uv.x),           fine(v.Uv.y),           coarse(v.Colour.R),
            coarse(v.Colour.G),     coarse(v.Colour.B),     coarse(v.Colour.A),
            coarse(v.Finish.Gloss), coarse(v.Finish.Metal), coarse(v.Finish.Emission),
            coarse(v.Finish.Tint)};
}

struct KeyHash {
    size_t operator()(const VertexKey& key) const {
        // Hashing the raw bytes works because an array of `int32_t` has no padding, so equal keys
        // have equal bytes.
        return std::hash<std::string_view>{}({reinterpret_cast<const char*>(key.data()), sizeof key});
    }
};

} // namespace

// The finish isn't mixed but taken from `a`, and the blended normal is generally shorter than 1.
Vertex Blend(const Vertex& a, const Vertex& b, float t) {
    return {glm::mix(a.Position, b.Position, t), glm::mix(a.Normal, b.Normal, t), glm::mix(a.Uv, b.Uv, t),
            a.Colour + (b.Colour - a.Colour) * t, a.Finish};
}

Bounds Shape::Extent() const {
    if (IsEmpty()) {
        return {};
    }
    Bounds bounds{Vec3{std::numeric_limits<float>::max()}, Vec3{std::numeric_limits<float>::lowest()}};
    // Goes through the indices, so that vertices no triangle uses don't widen the bounds.
    for (uint32_t index : Indices) {
        bounds.Min = glm::min(bounds.Min, Vertices[index].Position);
        bounds.Max = glm::max(bounds.Max, Vertices[index].Position);
    }
    return bounds;
}

// `other` must not be this shape itself, since a vector can't insert its own range; `Mirror` makes
// a copy first.
Shape& Shape::Add(const Shape& other) {
    const auto first = uint32_t(Vertices.size());
    Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
    for (uint32_t index : other.Indices) {
        Indices.push_back(first + index);
    }
    return *this;
}

Shape& Shape::AddFace(const std::vector<Vertex>& corners) {
    const auto first = uint32_t(Vertices.size());
    Vertices.insert(Vertices.end(), corners.begin(), corners.end());
    // A fan from the first corner, which covers the face properly only if it is convex. Five
    // corners give the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (uint32_t i = 2; i < corners.size(); ++i) {
        Indices.insert(Indices.end(), {first, first + i - 1, first + i});
    }
    return *this;
}

Shape& Shape::AddFace(const std::vector<Vec3>& corners, Vec3 facing) {
    Vec3 area{0};
    for (size_t i = 2; i < corners.size(); ++i) {
        // The sum is twice the area of the whole face, along its normal, so a few corners in a
        // line do no harm.
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    // A face without area has no normal to compute, so nothing is added. Callers can pass
    // collapsed faces freely.
    if (glm::length(area) < SmallestDoubleArea) {
        return *this;
    }
    // Only the side that `facing` lies on counts, so it may be slanted and of any length.
    const Vec3 normal = glm::normalize(area) * Math::Sign(glm::dot(area, facing));
    std::vector<Vertex> face;
    face.reserve(corners.size());
    for (const Vec3& corner : corners) {
        face.push_back({.Position = corner, .Normal = normal});
    }
    return AddFace(face);
}

Shape& Shape::Move(Vec3 offset) {
    for (Vertex& vertex : Vertices) {
        vertex.Position += offset;
    }
    return *this;
}

Shape& Shape::Turn(Vec3 eulerDegrees) { return Turn(Math::FromEuler(eulerDegrees)); }

Shape& Shape::Turn(Quat rotation) {
    for (Vertex& vertex : Vertices) {
        vertex.Position = rotation * vertex.Position;
        vertex.Normal = rotation * vertex.Normal;
    }
    return *this;
}

Shape& Shape::Scale(Vec3 factors) {
    for (Vertex& vertex : Vertices) {
        vertex.Position *= factors;
        // Dividing keeps a normal at right angles to its stretched surface. With factors (2, 1, 1)
        // the normal (1, 1, 0) turns towards (0.5, 1, 0), while the surface direction (1, -1, 0)
        // becomes (2, -1, 0). No factor may be 0.
        vertex.Normal = Math::Normalized(vertex.Normal / factors);
    }
    return *this;
}

Shape& Shape::Mirror() { return Add(Shape(*this).Scale({-1, 1, 1})); }

Shape& Shape::Flip() {
    for (Vertex& vertex : Vertices) {
        vertex.Normal = -vertex.Normal;
    }
    return *this;
}

Shape& Shape::Inflate(float distance) {
    // The corners that share a place along a crease move together, or the skin would open a crack there. They move
    // far enough that each face still stands off by the whole distance, within reason at the sharpest creases.
    constexpr float LeastShare = 0.5f;
    struct Place {
        Vec3 Normals{0};
        float Share = 1;
    };
    // Only the position makes the key, so vertices that differ in normal or colour still share a
    // place.
    const auto keyOf = [](Vec3 position) {
        const auto fine = [](float value) { return int32_t(value * 8192); };
        return std::array{fine(position.x), fine(position.y), fine(position.z)};
    };
    std::map<std::array<int32_t, 3>, Place> places;
    for (const Vertex& vertex : Vertices) {
        places[keyOf(vertex.Position)].Normals += Math::Normalized(vertex.Normal);
    }
    // Needs the finished sums, hence a pass of its own. The share is how much of a move along the
    // mean normal lifts the face that leans away most.
    for (const Vertex& vertex : Vertices) {
        Place& place = places[keyOf(vertex.Position)];
        const float share = glm::dot(Math::Normalized(place.Normals), Math::Normalized(vertex.Normal));
        place.Share = std::min(place.Share, std::max(share, LeastShare));
    }
    for (Vertex& vertex : Vertices) {
        const Place& place = places[keyOf(vertex.Position)];
        // At a cube's corner the share is 0.577, so a distance of 0.1 becomes a move of 0.173
        // along the diagonal, which is 0.1 along each axis. `LeastShare` limits a move to twice
        // the distance.
        vertex.Position += Math::Normalized(place.Normals) * (distance / place.Share);
    }
    return *this;
}

// Overwrites the colour of the whole shape, so parts of different colours must be painted before
// they are added together.
Shape& Shape::Paint(Color colour, Surface finish) {
    for (Vertex& vertex : Vertices) {
        vertex.Colour = colour;
        vertex.Finish = finish;
    }
    return *this;
}

Shape& Shape::Facet() {
    Shape faceted;
    for (size_t i = 0; i < Indices.size(); i += 3) {
        // Each triangle gets its own three vertices, because a shared one could carry only one
        // normal.
        std::vector<Vertex> face{Vertices[Indices[i]], Vertices[Indices[i + 1]], Vertices[Indices[i + 2]]};
        const Vec3 area = glm::cross(face[1].Position - face[0].Position, face[2].Position - face[0].Position);
        // The old normals tell which side was the front, since the order of corners can't be
        // relied on here.
        const float side = Math::Sign(glm::dot(area, face[0].Normal + face[1].Normal + face[2].Normal));
        for (Vertex& corner : face) {
            corner.Normal = area * (side / std::max(glm::length(area), SmallestDoubleArea));
        }
        faceted.AddFace(face);
    }
    return *this = std::move(faceted);
}

Shape& Shape::Tidy() {
    Shape tidy;
    std::unordered_map<VertexKey, uint32_t, KeyHash> known(Vertices.size());
    for (size_t i = 0; i < Indices.size(); i += 3) {
        std::array<Vertex, 3> face{Vertices[Indices[i]], Vertices[Indices[i + 1]], Vertices[Indices[i + 2]]};
        const Vec3 area = glm::cross(face[1].Position - face[0].Position, face[2].Position - face[0].Position);
        // Collapsed quads, such as those at the poles of a lathe, lose their empty half here.
        if (glm::length(area) < SmallestDoubleArea) {
            continue;
        }
        if (glm::dot(area, face[0].Normal + face[1].Normal + face[2].Normal) < 0) {
            std::swap(face[1], face[2]);
        }
        for (const Vertex& corner : face) {
            // A new key is given the next free index; a known one returns the index of the vertex
            // first stored under it. Vertices that no remaining triangle uses are never reached,
            // and so drop out.
            const auto [entry, isNew] = known.try_emplace(KeyOf(corner), uint32_t(tidy.Vertices.size()));
            if (isNew) {
                tidy.Vertices.push_back(corner);
            }
            tidy.Indices.push_back(entry->second);
        }
    }
    return *this = std::move(tidy);
}

MeshData Shape::ToMesh() const {
    Shape tidy = *this;
    tidy.Tidy();
    return {std::move(tidy.Vertices), std::move(tidy.Indices)};
}

} // namespace vx
