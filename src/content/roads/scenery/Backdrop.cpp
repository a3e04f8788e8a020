/*
 * Builds the rings of distant land or towers that close the view. AddBackdrop turns each table of
 * the scene's road into a Range and gives it a mesh that is built when needed. BuildRidge joins
 * neighbouring slopes into a closed band, while BuildSkyline sets separate towers of two walls
 * round the circle. Both take all their variation from Hash and Noise under the range's seed, so
 * they share no state, and both let AddFacet give them hard edges.
 */
#include "content/roads/scenery/Backdrop.h"

#include "content/roads/scenery/Plan.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "toolkit/pictures/Patterns.h"
#include "world/environment/SunLensFlareMotion.h"
#include "world/road/RoadLayout.h"
#include "world/scenery/MeshCombiner.h"

#include <array>

namespace vx {
namespace {

using Scenery::Hash;
using Scenery::Noise;

/// One of a road's [[backdrop]] tables. A vertex's alpha is how much of it shows through the haze.
struct Range {
    enum class Kind { ePeaks, eMesas, eTowers };

    Kind What;
    // Clarity is the highest alpha that a vertex can reach.
    float Distance, Height, Clarity;
    Color Colour, Cap;
    uint32_t Seed;

    // A full circle is one turn. Zero is straight ahead along z and 0.25 is to the right: at a
    // distance of 800 that is {800, y, 0}. The last argument brings a point closer to the middle.
    Vec3 At(float turns, float y, float nearer = 0) const {
        return {std::sin(turns * 2 * Pi) * (Distance - nearer), y, std::cos(turns * 2 * Pi) * (Distance - nearer)};
    }
    Vertex Point(Vec3 position, Color colour) const {
        // The foot is fully hazed and the haze is gone at 55% of the height. For a height of 100
        // and a clarity of 0.8, a point at 27.5 gets 0.4. The height must not be zero.
        return {.Position = position,
                .Colour = colour.WithAlpha(Clarity * Math::Clamp01(position.y / (Height * 0.55f)))};
    }
    // The noise repeats after count cells, which is one turn, so the ring has no seam where it
    // closes.
    float Bumps(float turns, int count) const { return Noise({turns * float(count), 0}, Seed, {count, 1}); }
};

/// The share of its height that a range keeps: least straight ahead, where the road goes through and the sun sets.
float Pass(float turns, float least, float halfWidth) {
    // Taking the shorter way round treats left and right alike. With 0.55 and 0.09, a point at
    // 0.95 turns is 0.05 from the middle and keeps 0.775 of its height.
    return glm::mix(least, 1.0f, glm::smoothstep(0.01f, halfWidth, std::min(turns, 1 - turns)));
}

void AddFacet(MeshData& mesh, std::array<Vertex, 3> corners) {
    // The three corners are added anew for every facet, as sharing them would blend the normals
    // and round off the edges. Their order decides which way the facet faces.
    const Vec3 normal = Math::Normalized(
        glm::cross(corners[1].Position - corners[0].Position, corners[2].Position - corners[0].Position));
    for (Vertex& corner : corners) {
        corner.Normal = normal;
        mesh.Indices.push_back(mesh.AddVertex(corner));
    }
}

/// The foot, the shoulder and the crest of a range, at one step round it.
std::array<Vertex, 3> Slope(const Range& range, int step, int steps) {
    // The last step wraps to the first, so both give identical points and the ring closes.
    const float turns = float(step % steps) / float(steps);
    const float rough = Hash(step % steps, 0, range.Seed);
    float height = range.Height * Pass(turns, 0.55f, 0.09f) * (0.25f + 0.65f * range.Bumps(turns, 27) + 0.2f * rough);
    float shoulder = 0.5f + 0.25f * Hash(step % steps, 1, range.Seed);
    Color crest = height > range.Height * 0.55f ? range.Cap : range.Colour;
    if (range.What == Range::Kind::eMesas) {
        const float bumps = range.Bumps(turns, 41);
        // Mesas replace the height computed above, the pass included. The bumps are cut into two
        // plateaus and low ground, with at most 3% of roughness on top.
        height = range.Height *
                 (bumps > 0.7f    ? 0.9f
                  : bumps > 0.45f ? 0.62f
                                  : 0.1f + 0.4f * bumps) *
                 (1 + 0.03f * rough);
        shoulder = 0.55f;
        crest = range.Cap;
    }
    // A shoulder moves by no more than half a step either way, so neighbours cannot change places
    // and fold the mesh.
    const float sway = range.What == Range::Kind::ePeaks ? (rough - 0.5f) / float(steps) : 0;
    // The foot stands 90 nearer than the crest and the shoulder 20 to 55, so the face leans back
    // from the camera.
    return {range.Point(range.At(turns, 0, 90), range.Colour),
            range.Point(range.At(turns + sway, height * shoulder, 20 + 35 * Hash(step % steps, 2, range.Seed)),
                        range.Colour),
            range.Point(range.At(turns, height), crest)};
}

MeshData BuildRidge(const Range& range) {
    constexpr int Steps = 120;
    MeshData mesh;
    for (int step = 0; step < Steps; ++step) {
        const std::array left = Slope(range, step, Steps);
        const std::array right = Slope(range, step + 1, Steps);
        for (size_t level = 0; level < 2; ++level) {
            AddFacet(mesh, {left[level], left[level + 1], right[level + 1]});
            AddFacet(mesh, {left[level], right[level + 1], right[level]});
        }
    }
    return mesh;
}

MeshData BuildSkyline(const Range& range) {
    constexpr int Towers = 130;
    constexpr float Bays = 3, FloorHeight = 6; // Larger than life, so that a window covers a few pixels.
    MeshData mesh;
    for (int tower = 0; tower < Towers; ++tower) {
        const float turns = float(tower) / Towers;
        const float luck = Hash(tower, 0, range.Seed);
        const float height =
            range.Height * Pass(turns, 0.5f, 0.04f) * (0.25f + 0.75f * luck * (0.35f + 0.65f * range.Bumps(turns, 14)));
        // A tower fills 0.6 to 1.1 of its share of the circle, so some overlap. The different
        // distances put one before the other.
        const float half = (0.3f + 0.25f * Hash(tower, 1, range.Seed)) / Towers;
        const float nearer = 30 * Hash(tower, 2, range.Seed);
        const Color colour = Math::Lerp(range.Colour, range.Cap, Hash(tower, 3, range.Seed));
        // Two walls, which meet at the corner nearest the camera.
        for (const float start : {-half, 0.0f}) {
            const auto corner = [&](float offset, float y) {
                // The middle corner comes 14 nearer. The exact test holds because start + half is
                // precisely zero for the first wall.
                Vertex vertex = range.Point(range.At(turns + offset, y, nearer + (offset == 0 ? 14 : 0)), colour);
                // Each wall is three bays wide. Tower 4 spans bays 21 to 27, so no two towers use
                // the same columns.
                vertex.Uv = {Bays * (2 * float(tower) + offset / half), y / FloorHeight};
                vertex.Finish.Emission = std::min(range.Clarity * (y > 0 ? 2 : 1), 1.0f);
                return vertex;
            };
            AddFacet(mesh, {corner(start, 0), corner(start, height), corner(start + half, height)});
            AddFacet(mesh, {corner(start, 0), corner(start + half, height), corner(start + half, 0)});
        }
    }
    return mesh;
}

} // namespace

void AddBackdrop(std::string_view sceneName, Object& camera) {
    using enum Range::Kind;
    const MaterialPtr material = Material::Make("Backdrop");
    Object& root = Object::Create("Backdrop");
    uint32_t seed = 0;
    for (const DataNode& node : Scenery::Plan::FileOf(RoadLayout::RoadOfScene(sceneName))["backdrop"].Items()) {
        const Range range{
            .What = node["shape"].Choice<Range::Kind>({{"peaks", ePeaks}, {"mesas", eMesas}, {"towers", eTowers}}),
            .Distance = node["distance"].Float(700, 990),
            .Height = node["height"].Float(1),
            .Clarity = node["clarity"].Float(0, 1),
            .Colour = node["colour"].Colour(),
            .Cap = node["cap"].Colour(),
            .Seed = ++seed};
        root.AddChild("Range").Add<MeshRenderer>(
            Mesh::Lazy([range] { return range.What == eTowers ? BuildSkyline(range) : BuildRidge(range); },
                       Making::eOnAnyThread),
            material);
    }
    MeshCombiner combiner;
    combiner.MergedObjects = {root.AddChild("Ranges")};
    root.Add<MeshCombiner>(combiner);
    root.Add<SunLensFlareMotion>().PlayCamera = camera;
}

} // namespace vx
