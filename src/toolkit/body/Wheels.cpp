/*
 * Builds the parts of a wheel from lathed profiles, lofted spokes and a bent tube. The detailed
 * parts share one lying frame, in which y is the depth below the outer face, and Upright stands
 * each of them on the axle as the last step. They fit together on a hub because they use the same
 * WheelDesign, hub radius and disc depth. The wheels for traffic replace them with one small mesh,
 * and the farthest kind is built standing from the start.
 */
#include "toolkit/body/Wheels.h"

#include "toolkit/shapes/Shapes.h"

namespace vx::Wheels {

namespace {

constexpr float HubRadius = 0.055f;
constexpr float DiscDepth = 0.085f; // Behind the tyre's outer face.
constexpr Surface RimFinish{.Gloss = 0.9f, .Metal = 0.15f, .Emission = 0.12f};

int Segments(Fineness fineness) { return fineness == Fineness::eHero ? 26 : 14; }

// A wheel is modelled lying down, with its outer face up and at y = 0.
Shape Upright(Shape lying, const WheelDesign& wheel) {
    // The lift comes before the turn, while y is still the axle: a tyre 0.2 wide then spans -0.1
    // to 0.1 about the hub. The turn takes y to x and leaves z alone.
    return lying.Move({0, wheel.Width / 2, 0}).Turn(Math::LookRotation(Axis::Forward, Axis::Right));
}

Vec3 Polar(float radius, float degrees, float y) {
    return {radius * std::cos(degrees * DegreesToRadians), y, radius * std::sin(degrees * DegreesToRadians)};
}

// The arm is 1 or -1 and picks the side to which the fork opens. With a fork of {0, 12} and no
// twist, the arms of a spoke at 72 degrees meet the rim at 84 and 60.
Shape Spoke(const WheelDesign& wheel, float angle, float arm, Fineness fineness) {
    constexpr float Depth = 0.03f;
    Sections sections;
    for (float t : fineness == Fineness::eHero ? std::vector{0.0f, 0.55f, 1.0f} : std::vector{0.0f, 1.0f}) {
        const float turn = angle + arm * glm::mix(wheel.Fork.x, wheel.Fork.y, t) + wheel.Twist * t;
        // The dish fades with the square of the way out, a curve that only the hero's extra
        // section at 0.55 can show. At the hub the spoke lies 6 mm below the cap's face and starts
        // inside its radius, so its root is hidden.
        const Vec3 middle = Polar(glm::mix(HubRadius * 0.7f, wheel.RimRadius - wheel.Lip * 0.6f, t), turn,
                                  -0.006f - wheel.Lip * 0.3f - wheel.Dish * (1 - t) * (1 - t));
        const Vec3 half = Polar(glm::mix(wheel.SpokeWidth.x, wheel.SpokeWidth.y, t) / 2, turn + 90, 0);
        const Vec3 sunk = middle - Axis::Up * Depth;
        sections.push_back({sunk - half * 1.25f, middle - half, middle + half, sunk + half * 1.25f});
    }
    Shape spoke = Shapes::Loft(sections, {.Creases = {1, 2}}).Paint(Colors::White, RimFinish);
    for (Vertex& vertex : spoke.Vertices) {
        // Faces turned outwards stay bright and the flanks darken. This relies on y being the
        // outward direction, so it must happen before Upright.
        vertex.Colour = vertex.Colour.Shaded(vertex.Normal.y > 0.7f ? 1.0f : 0.55f);
    }
    return spoke;
}

} // namespace

Shape Tyre(const WheelDesign& wheel, Fineness fineness) {
    const float r = wheel.Radius;
    const float rim = wheel.RimRadius;
    Shape tyre = Coated(
        "rubber",
        Shapes::Lathe(
            {{r - 0.03f, -wheel.Width}, {r, 0.025f - wheel.Width}, {r, -0.028f}, {r - 0.024f, 0}, {rim, -0.004f}},
            Segments(fineness), 60));
    for (Vertex& vertex : tyre.Vertices) { // The tread is dusty, and the wall darkens towards the bead.
        // The shade runs from 0.6 at the rim to 1.1 at the tread. The dark and brake parts are
        // added afterwards to keep their own colours.
        vertex.Colour = vertex.Colour.Shaded(
            0.6f + 0.5f * Math::InverseLerp(rim, r, glm::length(Vec2{vertex.Position.x, vertex.Position.z})));
    }
    const float disc = rim * 0.76f;
    // A shallow dark cone behind the spokes. With a radius of 0.32, a rim of 0.24 and a width of
    // 0.2, it is 7.5 cm deep at the brake disc's edge, so the disc, at 6.5 cm, shows in front.
    tyre.Add(Coated("void", Shapes::Lathe({{r - 0.02f, -0.03f}, {0, -0.3f * wheel.Width - DiscDepth}}, 10)));
    tyre.Add(Coated("void", Shapes::Lathe({{0, -wheel.Width}, {r - 0.02f, -wheel.Width}}, 10)));
    tyre.Add(Coated("brake", Shapes::Lathe({{disc, 0.02f - DiscDepth}, {0, 0.02f - DiscDepth}}, 16)));
    return Upright(tyre, wheel);
}

Shape Rim(const WheelDesign& wheel, Fineness fineness) {
    const float r = wheel.RimRadius;
    const float hub = -wheel.Dish - wheel.Lip * 0.3f;
    Shape rim = Shapes::Lathe({{r + 0.003f, -0.004f}, {r - 0.008f, 0.003f}, {r - wheel.Lip - 0.008f, -0.03f}},
                              Segments(fineness), 80);
    rim.Add(Shapes::Lathe({{HubRadius + 0.012f, hub - 0.02f}, {HubRadius, hub}, {0.03f, hub}}, 10));
    rim.Paint(Colors::White, RimFinish);
    // Added after Paint, which would otherwise turn the cap's middle white as well.
    rim.Add(Coated("piano", Shapes::Lathe({{0.03f, hub}, {0, hub + 0.004f}}, 10)));
    for (int i = 0; i < wheel.Spokes; ++i) {
        const float angle = 360 * float(i) / float(wheel.Spokes);
        rim.Add(Spoke(wheel, angle, 1, fineness));
        // Without a fork both arms would lie in the same place.
        if (wheel.Fork != Vec2{0}) {
            rim.Add(Spoke(wheel, angle, -1, fineness));
        }
    }
    return Upright(rim, wheel);
}

Shape Caliper(const WheelDesign& wheel) {
    std::vector<Vec3> arc;
    // The angles centre on -90 degrees, which is -z, so the caliper sits behind the axle. Its
    // tube, 4 cm in radius, straddles the disc's face.
    for (float degrees : {-118.0f, -99.0f, -81.0f, -62.0f}) {
        arc.push_back(Polar(wheel.RimRadius * 0.68f, degrees, 0.012f - DiscDepth));
    }
    return Upright(wheel.Caliper.On(Shapes::Tube(arc, 0.04f, 4)), wheel);
}

Shape Simple(const WheelDesign& wheel, Fineness fineness, Vec2 ends) {
    const float r = wheel.Radius;
    const float rim = wheel.RimRadius;
    if (fineness == Fineness::eFar) {
        // The lower half of a tyre: seen from the side, a wheel without its outer face would leave the body
        // standing on stilts.
        Shape block;
        const float half = wheel.Width / 2;
        const float reach = r * 0.8f;
        for (float z : {-reach, reach}) {
            // The comparison gives index 0, ends.x, for the rear face and 1, ends.y, for the front
            // one.
            if (ends[z > 0] != 0) {
                block.AddFace({Vec3{-half, -r, z}, Vec3{half, -r, z}, Vec3{half, 0, z}, Vec3{-half, 0, z}}, {0, 0, z});
            }
        }
        block.AddFace({Vec3{half, -r, -reach}, Vec3{half, -r, reach}, Vec3{half, 0, reach}, Vec3{half, 0, -reach}},
                      Axis::Right);
        return Coated("rubber", block);
    }
    const bool isNear = fineness == Fineness::eNear;
    const int segments = isNear ? 14 : 7;
    Shape shape = Coated("rubber", Shapes::Lathe({{r, -wheel.Width}, {r, 0}, {0, 0}}, segments));
    // Traffic's wheels are always turning, so their spokes are a blur: a bright lip and hub with a duller band between.
    Shape face = Coated("alloy", Shapes::Lathe({{rim, 0.012f}, {0, 0.016f}}, segments));
    for (Vertex& vertex : face.Vertices) {
        // The face is a cone rising 4 mm, so the height tells its vertices apart: the centre at
        // 0.016 is dulled, the edge at 0.012 brightened.
        vertex.Colour = vertex.Colour.Shaded(vertex.Position.y > 0.014f ? 0.5f : 1.3f);
    }
    return Upright(shape.Add(face), wheel);
}

} // namespace vx::Wheels
