/*
 * Cuts a skin by laying it flat with a chart and clipping each triangle against the outline's
 * edges, one half plane after another. The outline must therefore be convex and run
 * counter-clockwise in the chart. Split does the work for both Copy, which leaves the skin alone,
 * and Remove, which swaps it for the triangles and offcuts outside. Locate goes the other way,
 * from a place on the chart to a point of the skin.
 */
#include "toolkit/shapes/Cutting.h"

#include <algorithm>

namespace vx {

namespace {

// In the chart's units. A corner this close to an edge counts as lying on it, which avoids slivers
// where a cut runs through existing vertices.
constexpr float OnTheLine = 2e-5f;

// A vertex with its place on the chart. Cuts interpolate both, so the chart is not asked again for
// new corners.
struct Corner {
    Vertex Point;
    Vec2 Place;
};
using Face = std::vector<Corner>;

/// One edge of an outline, as the half plane inside it.
struct Edge {
    Vec2 Inwards;
    float Offset;

    // The signed distance from the edge, positive inside, as Inwards has a length of 1.
    float Depth(Vec2 place) const { return glm::dot(Inwards, place) - Offset; }
};

std::vector<Edge> EdgesOf(const Outline& outline) {
    std::vector<Edge> edges;
    for (size_t i = 0; i < outline.size(); ++i) {
        // The inner side is on the left of the direction of travel: from (0, 0) to (1, 0) inwards
        // is (0, 1). Neighbouring corners must differ, or there is no direction to normalise.
        const Vec2 along = glm::normalize(outline[(i + 1) % outline.size()] - outline[i]);
        const Vec2 inwards{-along.y, along.x};
        edges.push_back({inwards, glm::dot(inwards, outline[i])});
    }
    return edges;
}

std::vector<Vec2> PlacesOf(const Shape& skin, const Chart& chart) {
    std::vector<Vec2> places(skin.Vertices.size());
    std::ranges::transform(skin.Vertices, places.begin(), chart);
    return places;
}

void AddTo(Shape& shape, const Face& face) {
    std::vector<Vertex> corners(face.size());
    std::ranges::transform(face, corners.begin(), &Corner::Point);
    shape.AddFace(corners);
}

/// Leaves the inner part in `face` and returns the outer part.
Face Trim(Face& face, const Edge& edge) {
    // With nothing beyond the edge the face stays as it is. This also holds for a face that an
    // earlier edge has emptied.
    if (std::ranges::all_of(face, [&](const Corner& corner) { return edge.Depth(corner.Place) > -OnTheLine; })) {
        return {};
    }
    Face inner;
    Face outer;
    for (size_t i = 0; i < face.size(); ++i) {
        const Corner& from = face[i];
        const Corner& to = face[(i + 1) % face.size()];
        const float here = edge.Depth(from.Place);
        const float there = edge.Depth(to.Place);
        if (here > -OnTheLine) {
            inner.push_back(from);
        }
        // Not an else: a corner on the line belongs to both parts.
        if (here < OnTheLine) {
            outer.push_back(from);
        }
        // Cuts only between ends on clearly opposite sides, so the division below cannot be by
        // zero. Depths of 3 and -1 give t = 3 / 4.
        if (std::min(here, there) <= -OnTheLine && std::max(here, there) >= OnTheLine) {
            const float t = here / (here - there);
            inner.push_back({Blend(from.Point, to.Point, t), glm::mix(from.Place, to.Place, t)});
            // The very same corner goes to both parts, so that piece and rest meet without a gap.
            outer.push_back(inner.back());
        }
    }
    face = std::move(inner);
    return outer;
}

void AddBorder(Cutout& cutout, const Face& face, const std::vector<Edge>& edges) {
    for (size_t i = 0; i < face.size(); ++i) {
        const Corner& from = face[i];
        const Corner& to = face[(i + 1) % face.size()];
        if (std::ranges::any_of(edges, [&](const Edge& edge) {
                // Both ends must be near the same edge of the outline, or the side is one between
                // triangles and no border. The doubled tolerance leaves room for rounding in the
                // cut corners.
                return std::max(edge.Depth(from.Place), edge.Depth(to.Place)) < 2 * OnTheLine;
            })) {
            cutout.Border.push_back({from.Point, to.Point});
        }
    }
}

/// `rest`, if given, starts with the skin's vertices and receives the triangles outside the outline.
Cutout Split(const Shape& skin, const Chart& chart, const Outline& outline, Shape* rest) {
    const std::vector<Edge> edges = EdgesOf(outline);
    const std::vector<Vec2> places = PlacesOf(skin, chart);
    Cutout cutout;
    for (size_t i = 0; i < skin.Indices.size(); i += 3) {
        const uint32_t* index = &skin.Indices[i];
        Face face;
        std::vector<Face> offcuts;
        const auto liesBeyond = [&](const Edge& edge) {
            return std::all_of(index, index + 3, [&](uint32_t k) { return edge.Depth(places[k]) < OnTheLine; });
        };
        if (edges.size() >= 3 && std::ranges::none_of(edges, liesBeyond)) {
            std::for_each(index, index + 3, [&](uint32_t k) { face.push_back({skin.Vertices[k], places[k]}); });
            for (const Edge& edge : edges) {
                // Each edge trims what the earlier ones left, so the offcuts do not overlap and,
                // with the face, make up the triangle.
                offcuts.push_back(Trim(face, edge));
            }
        }
        // A triangle can miss the outline near a corner without lying beyond any single edge. Its
        // offcuts are then dropped and it is kept uncut below.
        if (face.size() >= 3) {
            AddTo(cutout.Piece, face);
            AddBorder(cutout, face, edges);
            for (size_t k = 0; rest && k < offcuts.size(); ++k) {
                AddTo(*rest, offcuts[k]);
            }
        } else if (rest) {
            // The old indices still fit, because `rest` starts with the skin's vertices in the
            // same order.
            rest->Indices.insert(rest->Indices.end(), index, index + 3);
        }
    }
    return cutout;
}

} // namespace

Shape Cutout::Walls(Vec3 offset) const {
    const Vec3 middle = Piece.Extent().Centre();
    Shape walls;
    for (const auto& [from, to] : Border) {
        walls.AddFace({from.Position, to.Position, to.Position + offset, from.Position + offset},
                      middle - from.Position);
    }
    return walls;
}

namespace Cutting {

Cutout Copy(const Shape& skin, const Chart& chart, const Outline& outline) {
    return Split(skin, chart, outline, nullptr);
}

Cutout Remove(Shape& skin, const Chart& chart, const Outline& outline) {
    // Keeps all the vertices, even those that no remaining triangle uses. The skin is replaced
    // only after Split, which still reads it.
    Shape rest{.Vertices = skin.Vertices, .Indices = {}};
    Cutout cutout = Split(skin, chart, outline, &rest);
    skin = std::move(rest);
    return cutout;
}

std::optional<Vertex> Locate(const Shape& skin, const Chart& chart, Vec2 place) {
    constexpr float Slack = 1e-4f;
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const std::vector<Vec2> places = PlacesOf(skin, chart);
    for (size_t i = 0; i < skin.Indices.size(); i += 3) {
        const uint32_t* index = &skin.Indices[i];
        const Vec2 first = places[index[1]] - places[index[0]];
        const Vec2 second = places[index[2]] - places[index[0]];
        const float area = cross(first, second);
        // Skips triangles that the chart sees edge-on, which have no area to divide by.
        if (std::abs(area) < 1e-9f) {
            continue;
        }
        // Solves place = corner 0 + s * first + t * second. The area is signed, so either winding
        // works.
        const float s = cross(place - places[index[0]], second) / area;
        const float t = cross(first, place - places[index[0]]) / area;
        // The slack lets a place on a shared side be found despite rounding. Where the chart folds
        // over itself, the first triangle in index order wins.
        if (s > -Slack && t > -Slack && s + t < 1 + Slack) {
            // Blend takes two vertices, so three are mixed in two steps. With s = 0.25 and t = 0.5
            // this point is 2/3 along the far side, and going 0.75 of the way to it gives weights
            // of 0.25, 0.25 and 0.5. At corner 0 itself s + t is about 0 and must not divide.
            const Vertex across =
                Blend(skin.Vertices[index[1]], skin.Vertices[index[2]], s + t > Slack ? t / (s + t) : 0);
            return Blend(skin.Vertices[index[0]], across, s + t);
        }
    }
    return std::nullopt;
}

Vec2 FromSide(const Vertex& vertex) { return {vertex.Position.z, vertex.Position.y}; }
Vec2 FromAbove(const Vertex& vertex) { return {vertex.Position.x, vertex.Position.z}; }
Vec2 FromEnd(const Vertex& vertex) { return {vertex.Position.x, vertex.Position.y}; }

} // namespace Cutting
} // namespace vx
