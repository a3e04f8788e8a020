/*
 * Builds the flat strips of the road for one stretch: markings at y 0, asphalt and shoulders just
 * below. Divide cuts the stretch twice, into short parts for the dashes and long slabs for the
 * rest, and AddStrip turns every piece into one quad. The texture follows the position, so the
 * grain runs on from strip to strip.
 */
#include "content/roads/scenery/Carriageway.h"

#include "content/roads/scenery/Land.h"
#include "toolkit/pictures/Grain.h"

namespace vx::Scenery {
namespace {

// Lower than the paint, so that the two surfaces do not flicker through each other.
constexpr float AsphaltY = -0.012f;
constexpr float PavedHalfWidth = 7.4f;
constexpr float SlabLength = 50;
constexpr float DashPeriod = 10; // It divides every piece's length, so the dashes run on over the joints.
constexpr float DashLength = 3.6f;
constexpr float LineWidth = 0.16f;
constexpr float PaintGlow = 0.3f; // Road paint throws light back, which keeps the lanes readable at night.
constexpr Color White = Color::Hex(0xffffff);
constexpr Color Yellow = Color::Hex(0xffc828);

// The lower x must come first, as the callers here do, because the order of the corners decides
// which side of the quad is up.
void AddStrip(MeshData& mesh, Vec2 across, Stretch along, float y, Color colour, float glow = 0) {
    const auto corner = [&](float x, float z) {
        return mesh.AddVertex({.Position = {x, y, z},
                               .Uv = Vec2{x, z} / Grain::AsphaltTile + Vec2{0.5f, 0},
                               .Colour = colour,
                               .Finish = {.Emission = glow}});
    };
    const uint32_t first = corner(across.x, along.From);
    corner(across.x, along.To);
    corner(across.y, along.To);
    corner(across.y, along.From);
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

void AddLine(MeshData& mesh, float x, Stretch along, Color colour) {
    AddStrip(mesh, {x - LineWidth / 2, x + LineWidth / 2}, along, 0, colour, PaintGlow);
}

/// Calls back with each part of the stretch.
void Divide(Stretch stretch, float partLength, const auto& use) {
    // Parts are stretched to fit a whole number, and there is at least one: 24 m in parts of 10
    // become two of 12. Both ends are counted from the start, so rounding does not add up and
    // neighbours meet exactly.
    const int count = std::max(Math::RoundToInt(stretch.Length() / partLength), 1);
    const float step = stretch.Length() / float(count);
    for (int i = 0; i < count; ++i) {
        use(Stretch{stretch.From + step * float(i), stretch.From + step * float(i + 1)});
    }
}

} // namespace

MeshData BuildCarriageway(Stretch stretch, bool isTwoWay, Color asphalt, Color shoulder) {
    MeshData mesh;
    Divide(stretch, DashPeriod, [&](Stretch part) {
        for (const float x : {-Grain::LaneWidth, 0.0f, Grain::LaneWidth}) {
            if (x != 0 || !isTwoWay) {
                // Each part opens with its dash: 0 to 3.6, then 10 to 13.6, and so on. A two-way
                // road leaves the middle free for the yellow pair.
                AddLine(mesh, x, {part.From, part.From + DashLength}, White);
            }
        }
    });
    Divide(stretch, SlabLength, [&](Stretch slab) {
        for (const float side : {-1.0f, 1.0f}) {
            AddLine(mesh, side * 2 * Grain::LaneWidth, slab, White);
            if (isTwoWay) {
                // The lines are 0.16 wide and centred 0.15 from the middle, which leaves 14 cm
                // between them.
                AddLine(mesh, side * 0.15f, slab, Yellow);
            }
        }
        AddStrip(mesh, {-PavedHalfWidth, PavedHalfWidth}, slab, AsphaltY, asphalt);
        // The shoulders reach under the land, which closes the step between them.
        AddStrip(mesh, {-Land::Edge - 0.3f, -PavedHalfWidth}, slab, AsphaltY, shoulder);
        AddStrip(mesh, {PavedHalfWidth, Land::Edge + 0.3f}, slab, AsphaltY, shoulder);
    });
    return mesh;
}

} // namespace vx::Scenery
