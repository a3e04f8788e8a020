/*
 * Generates the meshes of the cockpit: the fixed shell, the instrument panels and the separate
 * moving parts. The shell and the instruments are laid out from the driver's eye in metres, with
 * +z ahead, while moving parts are built about their own pivot or joint. Flank works about the
 * car's middle instead, and Shell shifts it by `middle`. Glass, needles and grips are placed
 * elsewhere from the same constants and offsets, so a change to one has to be carried to the
 * other.
 */
#include "content/models/cockpit/CockpitShapes.h"

#include "toolkit/body/Bodywork.h"
#include "toolkit/shapes/Dressing.h"
#include "toolkit/shapes/Shapes.h"

namespace vx::CockpitShapes {

namespace {

constexpr Color Leather = Color::Hex(0x3a3d44);
constexpr Color Recess = Color::Hex(0x101114);
constexpr Color Headlining = Color::Hex(0x5a5e66);
constexpr Color Aluminium = Color::Hex(0xb4b9c2);
constexpr Color Racewear = Color::Hex(0x232a3a);
constexpr Surface Soft{.Gloss = 0.12f};
constexpr Surface Brushed{.Gloss = 0.6f, .Metal = 0.3f};

// How far ahead of the eye the dashboard's front stands; the vents and the recess are placed from
// it too.
constexpr float FasciaZ = 0.76f;
constexpr Vec3 ScreenOffset{0.02f, -0.268f, 0.70f}; // From the car's middle.
constexpr Vec2 ScreenSize{0.2f, 0.1f};
constexpr Vec3 ScreenTurn{8, 14, 0};
constexpr Vec2 ClusterSize{0.36f, 0.18f};

/// From the car's middle to the inside of its doors.
float CabinReach(const Design& design) { return design.Width / 2 - 0.2f; }

// Lofts the upper pad and the lower face from 13 cross-sections, set from door to door. The
// sections list their points in one order, so that like joins to like.
Shape Dashboard(const Design& design, float middle) {
    Sections top;
    Sections face;
    std::vector<Vec3> trimLine;
    for (int i = -6; i <= 6; ++i) {
        // Runs from -1 at the left door to 1 at the right. The even powers of it below shape both
        // ends alike.
        const float share = float(i) / 6;
        const float x = middle + share * CabinReach(design);
        const float wrap = std::pow(share, 4.0f) * 0.07f; // The ends curve towards the doors.
        const float far = CowlFromEye.z + 0.03f - 0.26f * share * share;
        const float y = CowlFromEye.y + 0.012f - 0.025f * share * share;
        const float z = FasciaZ - wrap;
        // Goes from the windscreen's foot back over the pad and round its lip to the underside.
        top.push_back({{x, y - 0.02f, far + 0.02f},
                       {x, y, far - 0.03f},
                       {x, y + 0.028f, z + 0.1f},
                       {x, y + 0.018f, z + 0.02f},
                       {x, y - 0.005f, z - 0.012f},
                       {x, y - 0.03f, z - 0.005f},
                       {x, y - 0.04f, z + 0.02f}});
        // Starts 5 cm below the pad's last point. The slot left between them is backed by the
        // recess panel, and the trim runs along its lower edge.
        face.push_back(
            {{x, y - 0.09f, z + 0.01f}, {x, y - 0.11f, z - 0.035f}, {x, y - 0.2f, z - 0.03f}, {x, y - 0.6f, z + 0.1f}});
        trimLine.emplace_back(x, y - 0.096f, z - 0.012f);
    }
    const Vec3 inside{middle, -0.6f, 1.2f};
    Shape dash = Shapes::Loft(top, {.Inside = inside}).Paint(Leather, Soft);
    Dressing::BakeShade(dash, CowlFromEye.y - 0.04f, CowlFromEye.y + 0.04f, 0.55f);
    Shape lower = Shapes::Loft(face, {.Inside = inside}).Paint(design.Upholstery.Colour, Soft);
    dash.Add(Dressing::BakeShade(lower, -0.6f, -0.38f, 0.3f));
    dash.Add(
        Shapes::Panel({2 * CabinReach(design), 0.14f}).Paint(Recess, Soft).Move({middle, -0.36f, FasciaZ + 0.008f}));
    return dash.Add(Shapes::Tube(trimLine, 0.006f, 4).Paint(Aluminium, Brushed));
}

Shape Vent() {
    Shape vent = Shapes::Lathe({{0.04f, -0.06f}, {0.038f, 0}, {0.031f, 0}}, 14).Paint(Aluminium, Brushed);
    // The turn applies to the whole vent and not just to the part being added. It points the
    // lathe's axis at the driver, with the pipe running away behind.
    vent.Add(Shapes::Lathe({{0.031f, 0}, {0, -0.01f}}, 14).Paint(Recess, Soft)).Turn(Vec3{-90, 0, 0});
    // The slats are added after the turn, because panels already face the driver.
    for (float y : {-0.015f, 0.0f, 0.015f}) {
        vent.Add(Shapes::Panel({0.054f, 0.005f}).Paint(Headlining, Soft).Move({0, y, -0.001f}));
    }
    return vent;
}

Shape Binnacle() {
    Sections hood;
    for (int i = 0; i <= 14; ++i) {
        // Sweeps from -15 to 195 degrees, so the hood comes down a little past the level of its
        // centre on both sides.
        const float angle = Pi * (float(i) / 12 - 1.0f / 12);
        // A power below 1 swells the curve towards a rounded rectangle: 0.5 becomes about 0.65.
        // The sign is put back, because a fractional power of a negative number is not a number.
        const auto squarish = [](float v) { return Math::Sign(v) * std::pow(std::abs(v), 0.62f); };
        const Vec2 out{squarish(std::cos(angle)) * 0.178f, squarish(std::sin(angle)) * 0.08f};
        const auto at = [&](float grow, float z) { return Cluster + Vec3{out + glm::normalize(out) * grow, z}; };
        // Follows the hood from beside the dials out to its lip, over the lip and forward along
        // the outside. The last point sinks to the dashboard's level, which lets the hood flow
        // into it.
        hood.push_back({at(0, 0.002f), at(0, -0.045f), at(0.008f, -0.052f), at(0.016f, -0.04f), at(0.014f, 0.08f),
                        Vec3{out.x * 0.8f, CowlFromEye.y + out.y * 0.2f, Cluster.z + 0.3f}});
    }
    Shape binnacle = Shapes::Loft(hood, {.Inside = Cluster + Vec3{0, -0.6f, 0.6f}}).Paint(Leather, Soft);
    for (Vertex& vertex : binnacle.Vertices) { // The hood's inside darkens towards the dials.
        // A Uv.y of 0 marks the first point of a section, the one nearest the dials. Colours blend
        // from there to the lip.
        vertex.Colour = vertex.Uv.y == 0 ? Recess : vertex.Colour;
    }
    for (float side : {-1.0f, 1.0f}) {
        Shape bezel =
            Shapes::Lathe({{DialRadius + 0.005f, 0}, {DialRadius + 0.002f, 0.007f}, {DialRadius - 0.001f, 0.001f}}, 28);
        binnacle.Add(
            bezel.Paint(Aluminium, Brushed).Turn(Vec3{-90, 0, 0}).Move(Cluster + Axis::Right * (side * DialSpacing)));
    }
    return binnacle;
}

/// The right door, pillar and half of the roof, about the car's middle.
Shape Flank(const Design& design) {
    const float reach = CabinReach(design);
    const Vec3 foot{reach + 0.05f, CowlFromEye.y - 0.04f, 0.86f};
    const Vec3 head{reach - 0.06f, 0.27f, 0.42f};
    const Vec3 middle{0, 0.305f, 0.6f};
    // The midpoint of the pillar, pushed out a little so that the tube bows instead of running
    // straight.
    const Vec3 bend = glm::mix(foot, head, 0.5f) + Vec3{0.012f, 0.025f, 0.02f};
    Shape flank = Shapes::Tube({foot, bend, head, head + Vec3{-0.02f, 0.07f, -0.3f}}, 0.033f, 8);
    const Vec3 quarter{head.x * 0.55f, 0.3f, 0.565f};
    // Ends 2 cm beyond the centre line, so that the mirrored half overlaps it and leaves no seam.
    flank.Add(Shapes::Tube({head, quarter, middle, middle - Axis::Right * 0.02f}, 0.03f, 6));
    // An open car keeps the frame around the windscreen but gets no roof lining.
    if (!design.Cabin->IsOpen) {
        flank.AddFace({head, quarter, middle, Vec3{0, 0.36f, -0.4f}, Vec3{head.x, 0.34f, -0.4f}}, -Axis::Up);
    }
    flank.Paint(Headlining, Soft);
    const Vec3 sill{reach, CowlFromEye.y - 0.04f, -0.4f};
    // The door's top lies over the edge of the deck, and hides the painted shoulder.
    const float deckEdge = design.Width / 2 - design.Tail.Flare - design.Waist - design.Flank.back().y;
    const float belt = design.Belt.Evaluate(design.Cabin->Stations[0] + 0.1f);
    // How far the belt line climbs just behind its start, and never less than 0. The capping is
    // raised by as much to stay above the bodywork.
    const float rise = std::max(belt - design.Belt.Evaluate(design.Cabin->Stations[0]), 0.0f);
    Shape capping =
        Shapes::Tube({{0, 0, foot.z + 0.06f}, {0, 0.02f + rise, 0.45f}, {0, 0.06f + rise, sill.z}}, 0.05f, 8);
    // Widened while it still lies at x = 0. Scaling after the move would double its distance from
    // the middle as well.
    flank.Add(capping.Scale({2, 1, 1}).Paint(Leather, Soft).Move({deckEdge + 0.02f, sill.y + 0.01f, 0}));
    // Faces inwards, towards the driver; mirroring makes the left door.
    Shape door = Shape().AddFace({foot, sill, sill - Axis::Up * 0.6f, foot - Axis::Up * 0.6f}, -Axis::Right);
    door.Paint(design.Upholstery.Colour, Soft);
    flank.Add(Dressing::BakeShade(door, -0.7f, -0.2f, 0.2f));
    // Half of the floor, 85 cm below the eye. It begins at the centre line, where its mirrored
    // half meets it.
    flank.Add(
        Shape()
            .AddFace({Vec3{0, -0.85f, -0.4f}, Vec3{reach, -0.85f, -0.4f}, Vec3{reach, -0.85f, 1}, Vec3{0, -0.85f, 1}},
                     Axis::Up)
            .Paint(Recess));
    return flank.Add(Vent().Move({reach - 0.14f, -0.352f, FasciaZ - 0.05f}));
}

Shape MirrorHousing() {
    // Leaves a rim of 8 mm around the glass.
    const Outline outline =
        Outlines::Rounded(Outlines::Rectangle(-MirrorSize / 2.0f - 0.008f, MirrorSize / 2.0f + 0.008f), 0.016f);
    Shape housing = Shapes::Extrude(outline, 0.03f, 0.003f).Move({0, 0, 0.017f});
    housing.Add(Shapes::Tube({{0, 0.02f, 0.02f}, {0.01f, 0.13f, 0.01f}}, 0.01f, 6));
    // Takes the turn and place that the separate mirror glass gets, so the two stay together.
    return housing.Paint(Recess, Soft).Turn(Vec3{0, MirrorTurn, 0}).Move(MirrorPlace);
}

/// A panel that shows a rectangle of the instruments' picture.
Shape Showing(Vec2 size, Rect picture) {
    Shape panel = Shapes::Panel(size);
    for (Vertex& vertex : panel.Vertices) {
        // Squeezes the panel's 0 to 1 into the rectangle. For the centre screen, (0, 0) becomes
        // (0, 2/3) and (1, 1) becomes (1/2, 1).
        vertex.Uv = {picture.X + vertex.Uv.x * picture.Width, picture.Y + vertex.Uv.y * picture.Height};
    }
    return panel;
}

} // namespace

Shape Shell(const Design& design, float middle) {
    const Vec3 toMiddle = Axis::Right * middle;
    Shape shell = Dashboard(design, middle);
    // The dashboard, the hood and the mirror are already laid out from the eye. The flank is
    // mirrored about the car's middle first and then moved; the other order would mirror it about
    // the driver.
    shell.Add(Binnacle()).Add(MirrorHousing()).Add(Flank(design).Mirror().Move(toMiddle));
    // 5 cm deep and moved by 2.7 cm, so its front ends 2 mm behind the screen that Instruments
    // places with the same turn and offset.
    Shape bezel =
        Shapes::Box({ScreenSize + 0.016f, 0.05f}, 0.005f).Paint(Recess, Surfaces::Plastic).Move({0, 0, 0.027f});
    shell.Add(bezel.Turn(ScreenTurn).Move(toMiddle + ScreenOffset));
    shell.Add(Vent().Move(toMiddle + Vec3{0.25f, -0.34f, FasciaZ - 0.022f}));
    shell.Add(Shapes::Box({0.24f, 0.3f, 1}, 0.03f).Paint(Leather, Soft).Move(toMiddle + Vec3{0, -0.75f, 0.3f}));
    return shell.Add(Shapes::Tube({WheelHub, WheelHub + Vec3{0, -0.06f, 0.2f}}, 0.045f, 8).Paint(Recess, Soft));
}

Shape Instruments(float middle) {
    // Shows the upper two thirds of the instruments' picture, while the centre screen takes the
    // left half of the rest.
    Shape cluster = Showing(ClusterSize, {0, 0, 1, 2.0f / 3});
    const Outline hood = Outlines::Rounded(Outlines::Rectangle({-0.185f, -0.2f}, {0.185f, 0.086f}), 0.085f, 3);
    // Trims the panel's upper corners to the hood's curve. The outline extends well below the
    // panel, so the lower corners stay square. It is centred on the cluster, so the cut has to
    // come before the move.
    Shape panels = Cutting::Copy(cluster, Cutting::FromEnd, hood).Piece.Move(Cluster);
    return panels.Add(
        Showing(ScreenSize, {0, 2.0f / 3, 0.5f, 1.0f / 3}).Turn(ScreenTurn).Move(Axis::Right * middle + ScreenOffset));
}

Shape SteeringWheel(const Design& design) {
    constexpr int Segments = 32;
    Sections rings;
    for (int i = 0; i < Segments; ++i) {
        // Counts from the wheel's top. The half step puts the top midway between two sections,
        // with the nearest about 5.6 degrees to either side.
        const float angle = 2 * Pi * (float(i) + 0.5f) / Segments;
        const Vec3 out{std::sin(angle), std::cos(angle), 0};
        rings.emplace_back();
        for (const Vec2& point : Outlines::Ellipse(Vec2{0}, {0.0135f, 0.018f}, 8)) {
            rings.back().push_back(out * (WheelRadius + point.x) + Axis::Forward * point.y);
        }
    }
    // Both directions are closed by the loft, so neither the points of a section nor the sections
    // repeat their first entry.
    Shape wheel =
        Shapes::Loft(rings, {.ClosedSections = true, .ClosedPath = true}).Paint(Leather.Shaded(0.8f), {.Gloss = 0.3f});
    // Cuts a 14 mm strip out of the rim and adds it back in the caliper's colour. The rectangle
    // starts at y = 0, so the bottom of the rim is left whole.
    Shape marker = Cutting::Remove(wheel, Cutting::FromEnd, Outlines::Rectangle({-0.007f, 0}, {0.007f, 1})).Piece;
    wheel.Add(marker.Paint(design.Wheel.Caliper.Colour, Soft));
    const Outline arm = Outlines::Around({{0.03f, -0.04f}, {0.175f, -0.01f}, {0.175f, 0.022f}, {0.03f, 0.035f}});
    Shape spokes = Shapes::Extrude(arm, 0.016f, 0.005f).Paint(Aluminium.Shaded(0.7f), Brushed);
    spokes.Add(Shapes::Box({0.04f, 0.026f, 0.024f}, 0.004f).Paint(Recess, Soft).Move({0.1f, 0.003f, 0}));
    // The right spoke and its buttons are mirrored first; the lower spoke and the hub's pad lie on
    // the centre line and are added once.
    wheel.Add(spokes.Mirror())
        .Add(Shapes::Box({0.05f, 0.14f, 0.016f}).Paint(Aluminium.Shaded(0.7f), Brushed).Move({0, -0.11f, 0}));
    return wheel.Add(Shapes::Pillow({0.125f, 0.1f, 0.06f}).Paint(Leather, Soft));
}

Shape Needle() {
    // Points along +y at no rotation and pivots about the origin, with a tail of 12 mm. The tip
    // reaches 88 percent of the dial's radius.
    Shape needle = Shape().AddFace({Vec3{-0.002f, -0.012f, 0}, Vec3{0.002f, -0.012f, 0},
                                    Vec3{0.0009f, DialRadius * 0.88f, 0}, Vec3{-0.0009f, DialRadius * 0.88f, 0}},
                                   -Axis::Forward);
    needle.Paint(Color::Hex(0xff4a22));
    return needle.Add(Shapes::Extrude(Outlines::Ellipse(Vec2{0}, Vec2{0.008f}, 12), 0.003f).Paint(Leather));
}

Shape GearLever() {
    // Pivots at its foot. The knob's height of 0.135 is repeated in the offset of the lever's
    // grip, so the two must change together.
    return Shapes::Lathe({{0.045f, 0}, {0.01f, 0.06f}, {0.009f, 0.12f}}, 8)
        .Paint(Recess, Soft)
        .Add(Shapes::Ellipsoid(Vec3{0.025f}, 8).Paint(Aluminium, Brushed).Move({0, 0.135f, 0}));
}

Shape HandBrake() { return Shapes::Tube({{0, 0, 0}, {0, 0.06f, 0.2f}}, 0.016f).Paint(Recess, Soft); }

// Turned about y from a rounded cap behind the joint to a point at the bone's full length, then
// laid along +z, where the next joint sits. The middle radius is slightly above the mean: 0.05 and
// 0.042 give 0.048.
Shape Sleeve(float nearRadius, float farRadius) {
    return Shapes::Lathe({{0, -nearRadius},
                          {nearRadius, 0},
                          {(nearRadius + farRadius) * 0.52f, BoneLength * 0.6f},
                          {farRadius, BoneLength - 0.012f},
                          {0, BoneLength}},
                         10, 80)
        .Paint(Racewear, Soft)
        .Turn(Vec3{90, 0, 0});
}

Shape Glove() {
    // The bar stands 8 cm ahead of the wrist and 2.5 cm to its left.
    Shape glove = Shapes::Pillow({0.036f, 0.078f, 0.1f}).Turn(Vec3{0, 4, 0}).Move({0.004f, 0, 0.045f});
    // Four fingers, 19 mm apart, that reach over the far side of the bar and curl back.
    for (float y : {0.029f, 0.01f, -0.009f, -0.028f}) {
        glove.Add(
            Shapes::Tube({{0.006f, y, 0.075f}, {0, y, 0.104f}, {-0.024f, y, 0.11f}, {-0.042f, y, 0.098f}}, 0.0105f, 6));
    }
    glove.Add(
        Shapes::Tube({{-0.004f, 0.012f, 0.015f}, {-0.026f, 0.034f, 0.04f}, {-0.044f, 0.046f, 0.066f}}, 0.0125f, 6));
    // A ball slightly thicker than the thumb rounds off its open end.
    glove.Add(Shapes::Ellipsoid(Vec3{0.0128f}, 6).Move({-0.044f, 0.046f, 0.066f}));
    // Painted before the cuff is added, so that the cuff keeps the suit's colour.
    glove.Paint(Color::Hex(0x8a5a36), Soft);
    Shape cuff =
        Shapes::Lathe({{0, -0.036f}, {0.022f, -0.028f}, {0.036f, -0.008f}, {0.037f, 0.012f}, {0.02f, 0.02f}}, 10, 80)
            .Turn(Vec3{90, 0, 0});
    return glove.Add(cuff.Paint(Racewear.Shaded(1.4f), Soft));
}

} // namespace vx::CockpitShapes
