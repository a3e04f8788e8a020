// Trees, bushes and cacti. Size is the height in metres, and the colour that of the leaves.
#include "content/roads/props/Prop.h"

namespace vx::Scenery {
namespace {

constexpr Color Bark = Color::Hex(0x5c4430);

// Left out at a distance, so a tree that uses it must bring its leaves down to the ground there.
// The foot is half a metre deep, which hides it on uneven ground.
void Trunk(Sketch& sketch, float height, float thickness, Color colour) {
    if (!sketch.IsDistant()) {
        sketch.Bar({0, -0.5f, 0}, {0, height, 0}, thickness, colour, thickness * 0.6f);
    }
}

/// A main lump with smaller ones round it, which are the first to go with distance.
void Crown(Sketch& sketch, Vec3 centre, Vec3 radii, Color leaves) {
    const int boughs = sketch.ByDetail(3, 1, 0);
    // Three boughs reach out to 0.62 + 0.58 = 1.2 radii, so the main lump shrinks to let them
    // show. With one or none it keeps its full size and carries the outline alone.
    sketch.Lump(centre, radii * (boughs > 1 ? 0.88f : 1), leaves);
    for (int bough = 0; bough < boughs; ++bough) {
        // The boughs stand a third of a turn apart, and the throw turns the crown as a whole. The
        // other throws use numbers 2 to 4 and 6 to 8, so none of them overlap.
        const float angle = (float(bough) / 3 + sketch.Dice(1)) * 2 * Pi;
        const Vec3 out{std::cos(angle) * 0.62f, sketch.Dice(2 + bough, -0.45f, 0.05f), std::sin(angle) * 0.62f};
        sketch.Lump(centre + out * radii, radii * 0.58f, leaves.Shaded(sketch.Dice(6 + bough, 0.88f, 1.1f)));
    }
    sketch.Shade({0, 0}, Vec2{radii.x * 1.3f}, 0.4f);
}

void Oak(Sketch& sketch, const Placement& at) {
    const float h = at.Size;
    Trunk(sketch, h * 0.45f, h * 0.07f, Bark);
    // The distant crown also stands in for the trunk. It spans -0.07 to 0.97 of the height,
    // against 0.22 to 0.98 nearby, so the top barely moves when the detail changes.
    Crown(sketch, {0, h * (sketch.IsDistant() ? 0.45f : 0.6f), 0},
          Vec3{0.4f, sketch.IsDistant() ? 0.52f : 0.38f, 0.4f} * h, at.Colour);
}

void Birch(Sketch& sketch, const Placement& at) {
    const float h = at.Size;
    Trunk(sketch, h * 0.5f, h * 0.035f, Chalk);
    Crown(sketch, {0, h * (sketch.IsDistant() ? 0.48f : 0.63f), 0},
          Vec3{0.22f, sketch.IsDistant() ? 0.52f : 0.38f, 0.22f} * h, at.Colour);
}

void Poplar(Sketch& sketch, const Placement& at) {
    const float h = at.Size;
    Trunk(sketch, h * 0.2f, h * 0.035f, Bark);
    // Reaches from 0.04 of the height to the top, low enough to need no other shape when the trunk
    // is gone.
    sketch.Lump({0, h * 0.52f, 0}, Vec3{0.12f, 0.48f, 0.12f} * h, at.Colour);
}

void Pine(Sketch& sketch, const Placement& at) {
    const float h = at.Size;
    const int tiers = sketch.ByDetail(4, 3, 2);
    // Without a trunk the lowest tier has to start on the ground.
    const float foot = sketch.IsDistant() ? 0 : 0.13f;
    Trunk(sketch, h * 0.2f, h * 0.04f, Bark);
    for (int tier = 0; tier < tiers; ++tier) {
        const float up = float(tier) / float(tiers);
        const float from = foot + (1 - foot) * up * 0.92f;
        // Each tier reaches up past the foot of the next, so no gap shows. With four tiers near
        // by, the first spans 0.13 to 0.47 and the second starts at 0.33. The last would end at
        // 1.07, so it is cut off at exactly the full height.
        const float to = tier == tiers - 1 ? 1 : from + 1.55f * (1 - foot) / float(tiers);
        sketch.Turned({0, from * h, 0},
                      {{h * 0.23f * (1 - up * 0.8f), 0.01f, at.Colour.Shaded(0.8f + 0.2f * up)},
                       {0, (to - from) * h, at.Colour.Shaded(1.15f + 0.2f * up)}},
                      {.Sides = sketch.ByDetail(7, 5, 4), .Rough = 0.14f});
    }
    sketch.Shade({0, 0}, Vec2{h * 0.3f}, 0.45f);
}

void Bush(Sketch& sketch, const Placement& at) {
    if (!sketch.IsDistant()) {
        // The lump spans -0.3 to 1 times the size, so its underside is buried.
        sketch.Lump({0, at.Size * 0.35f, 0}, Vec3{0.8f, 0.65f, sketch.Dice(0, 0.8f, 1.3f)} * at.Size, at.Colour);
        sketch.Shade({0, 0}, Vec2{at.Size * 1.2f}, 0.35f);
    }
}

/// A leaf that is seen from both sides.
void Leaf(Sketch& sketch, Vec3 root, Vec3 middle, Vec3 tip, float width, Color colour) {
    // The tip must not be straight above or below the root: the cross product would be zero and
    // could not be normalised.
    const Vec3 across = glm::normalize(glm::cross(tip - root, Axis::Up)) * width;
    for (const float side : {1.0f, -1.0f}) {
        const Color coat = colour.Shaded(side > 0 ? 1.1f : 0.9f);
        sketch.Face({root, middle + across, middle - across}, Axis::Up * side, coat);
        sketch.Face({tip, middle + across, middle - across}, Axis::Up * side, coat);
    }
}

void Palm(Sketch& sketch, const Placement& at) {
    const float h = at.Size;
    const Vec3 knee{sketch.Dice(0, -0.03f, 0.03f) * h, h * 0.5f, 0};
    // The upper half leans three times as far sideways as the lower, which bends the trunk. A knee
    // 0.3 m out puts the top 1.2 m out.
    const Vec3 top{knee.x * 4, h * 0.92f, sketch.Dice(1, -0.08f, 0.08f) * h};
    sketch.Bar({0, -0.3f, 0}, knee, h * 0.05f, Timber, h * 0.035f);
    sketch.Bar(knee, top, h * 0.035f, Timber);
    const int fronds = sketch.ByDetail(9, 7, 5);
    for (int frond = 0; frond < fronds; ++frond) {
        const float angle = (float(frond) + sketch.Dice(2)) / float(fronds) * 2 * Pi;
        const Vec3 out = Vec3{std::cos(angle), 0, std::sin(angle)} * (h * 0.19f);
        const float lift = h * sketch.Dice(3 + frond, 0.03f, 0.14f);
        // The middle rises by the lift, but the tip ends 0.03 to 0.14 of the height below the
        // trunk's top, so each frond arches and droops.
        Leaf(sketch, top, top + out + Axis::Up * lift, top + out * 1.9f + Axis::Up * (lift - h * 0.17f), h * 0.06f,
             at.Colour);
    }
}

/// A rosette of stiff leaves, or in yellow a tuft of dry grass.
void Agave(Sketch& sketch, const Placement& at) {
    const int blades = sketch.ByDetail(8, 4, 0);
    for (int blade = 0; blade < blades; ++blade) {
        // Steps of 2.4 radians, about 137 degrees, keep even eight blades at least half a radian
        // apart without knowing their number.
        const float angle = float(blade) * 2.4f + sketch.Dice(0, 0, 6);
        const float lean = sketch.Dice(1 + blade, 0.2f, 0.85f);
        // The further a blade leans, the lower its tip: 0.98 of the size at a lean of 0.2, and
        // 0.59 at 0.85.
        const Vec3 tip = Vec3{std::cos(angle) * lean, 1.1f - lean * 0.6f, std::sin(angle) * lean} * at.Size;
        sketch.Face({{-0.14f * at.Size, 0, 0}, {0.14f * at.Size, 0, 0}, tip}, ToDriver,
                    at.Colour.Shaded(0.9f + 0.4f * lean));
    }
}

void Cactus(Sketch& sketch, const Placement& at) {
    const float h = at.Size;
    const auto stem = [&](Vec3 base, float height, float radius) {
        const Color light = at.Colour.Shaded(1.2f);
        if (sketch.IsDistant()) {
            sketch.Bar(base, base + Axis::Up * height, radius * 2, at.Colour);
        } else {
            sketch.Turned(
                base,
                {{radius * 0.9f, 0, at.Colour}, {radius, height - radius, light}, {radius * 0.35f, height, light}},
                {.Sides = sketch.ByDetail(6, 4, 4), .Smooth = 0.3f});
        }
    };
    stem({0, -0.3f, 0}, h, h * 0.062f);
    // One arm when the variant is a multiple of four, otherwise two. The side alternates with the
    // arm's number, so two arms are on opposite sides: variant 5 has its first on the right, at
    // positive x, and its second on the left.
    for (int arm = 0; arm < 1 + (at.Variant % 4 > 0 ? 1 : 0); ++arm) {
        const float side = (arm + at.Variant) % 2 == 0 ? -1.0f : 1.0f;
        const Vec3 elbow{side * h * 0.19f, h * sketch.Dice(arm, 0.32f, 0.56f), sketch.Dice(2 + arm, -0.06f, 0.06f) * h};
        // Starts within the main stem and ends a little beyond the elbow, so both joints are
        // covered.
        sketch.Bar({0, elbow.y - h * 0.05f, 0}, elbow + Vec3{side * h * 0.02f, h * 0.03f, 0}, h * 0.08f, at.Colour);
        stem(elbow, h * sketch.Dice(4 + arm, 0.22f, 0.34f), h * 0.047f);
    }
}

constexpr Prop Shelf[] = {{"oak", Oak},   {"birch", Birch}, {"poplar", Poplar}, {"pine", Pine},
                          {"bush", Bush}, {"palm", Palm},   {"agave", Agave},   {"cactus", Cactus}};

} // namespace

std::span<const Prop> PlantProps() { return Shelf; }

} // namespace vx::Scenery
