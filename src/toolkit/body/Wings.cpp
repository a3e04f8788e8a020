// Spoilers: a lip on the boot, a hoop or a racing wing above it, or a visor over a hatch's rear window.
#include "toolkit/body/Bodywork.h"

#include "toolkit/shapes/Shapes.h"

namespace vx {

namespace {

/// A wing's section behind its leading edge, with the trailing edge kicked up. `up` is the side it is thick on.
std::vector<Vec3> Aerofoil(Vec3 lead, float chord, float kick, Vec3 up = Axis::Up) {
    // Here x is a share of the chord, but y is in metres, so a longer chord does not thicken the
    // wing.
    constexpr Vec2 Points[] = {{0, 0}, {0.15f, 0.012f}, {0.6f, 0.012f}, {1, 0.008f}, {1, -0.008f}, {0.35f, -0.018f}};
    std::vector<Vec3> section;
    for (const Vec2& point : Points) {
        // The length of `up` scales the thickness: {1.6, 0, 0} turns the section on its side and
        // makes its 3 cm into 4.8. The kick grows with the square of x, so the front stays nearly
        // level.
        section.push_back(lead + Vec3{0, kick * point.x * point.x, -chord * point.x} + up * point.y);
    }
    return section;
}

Shape Blade(const Sections& sections) {
    // Points 3 and 4 are the two corners of the trailing edge, which stay sharp. Sections must
    // therefore keep Aerofoil's order.
    return Shapes::Loft(sections, {.ClosedSections = true, .Capped = true, .Creases = {3, 4}});
}

/// An upright plate from its outline in (z, y).
Shape Plate(const std::vector<Vec2>& corners, float x, float thickness) {
    Shape plate = Shapes::Extrude(Outlines::Around(corners), thickness);
    for (Vertex& vertex : plate.Vertices) {
        // The swap carries the outline's first coordinate to z and the thickness to x; the normals
        // need the same swap to match.
        std::swap(vertex.Position.x, vertex.Position.z);
        std::swap(vertex.Normal.x, vertex.Normal.z);
    }
    return plate.Move({x, 0, 0});
}

Shape Lip(const Hull& hull, const WingDesign& wing) {
    Sections sections;
    for (float u : {0.0f, 0.25f, 0.5f, 0.7f, 0.84f, 0.94f}) {
        // The fade is 1 up to u = 0.72, about 0.47 at 0.84 and almost 0 at 0.94, so the lip sinks
        // into the body as it rounds the corner.
        const float fade = 1 - glm::smoothstep(0.72f, 0.95f, u);
        const Vec3 edge = hull.PointOn(Hull::Face::eRear, {u, 0.98f}).Position;
        const std::optional<Vertex> deck =
            Cutting::Locate(hull.Deck(), Cutting::FromAbove, {edge.x, edge.z + wing.Chord});
        // Where no deck is found a chord ahead of the edge, the root is taken level with the edge
        // instead.
        const Vec3 root = deck ? deck->Position : edge + Axis::Forward * wing.Chord;
        const Vec3 tip = edge + Vec3{0, wing.Rise + 0.01f, -0.045f} * fade;
        // The extra millimetre keeps the lip's rear face from closing up entirely where the fade
        // nears 0.
        sections.push_back({root, glm::mix(root, tip, 0.55f) - Axis::Up * (wing.Rise * 0.15f * fade), tip,
                            tip - Axis::Up * (0.012f * fade + 0.001f), edge - Axis::Up * 0.015f});
    }
    return Shapes::Loft(sections, {.Creases = {2, 3}});
}

Shape Hoop(const Hull& hull, const WingDesign& wing) {
    // One chord behind this z, the trailing edge would be 2 cm ahead of ZAt(1); `back` then shifts
    // the raised part rearwards by 0.35 of the rise.
    const float z = hull.GetDesign().ZAt(1) + wing.Chord + 0.02f;
    const Vec3 foot = hull.DeckPoint(0.9f, z);
    const Vec3 middle = hull.DeckPoint(0, z);
    const float y = middle.y + wing.Rise;
    // A rise of 0.08 bends over 0.04, and one of 0.2 over 0.06, so at least half the rise is left
    // for the leg.
    const float bend = std::min(wing.Rise * 0.5f, 0.06f);
    const float back = -wing.Rise * 0.35f;
    // The sections run from the middle outwards and then down the leg, with `up` turning sideways
    // on the way. The foot starts 16 cm further forward and is sunk 3 cm into the deck to leave no
    // gap.
    return Blade({Aerofoil({0, y, middle.z + back}, wing.Chord, 0.025f),
                  Aerofoil({foot.x * 0.5f, y, glm::mix(middle.z, foot.z, 0.3f) + back}, wing.Chord, 0.025f),
                  Aerofoil({foot.x - bend - 0.01f, y - 0.008f, foot.z + back}, wing.Chord, 0.025f),
                  Aerofoil({foot.x - 0.01f, y - bend - 0.008f, foot.z + back}, wing.Chord, 0.02f, {1.2f, 0.4f, 0}),
                  Aerofoil(foot + Vec3{0, -0.03f, 0.16f}, wing.Chord + 0.04f, 0, {1.6f, 0, 0})});
}

void AddRacingWing(const Hull& hull, const WingDesign& wing, Bodywork& body) {
    const Design& design = hull.GetDesign();
    const Vec3 foot = hull.DeckPoint(0.52f, design.ZAt(1) + 0.14f);
    const Vec3 lead{0, foot.y + wing.Rise, foot.z + wing.Chord * 0.25f};
    // Its plates stand at the deck's edge, which a tapering tail draws in: wider, the wing would hang out in the air.
    const float tip = std::min(design.Width * 0.44f, hull.DeckPoint(1, lead.z - wing.Chord * 0.5f).x + 0.02f);
    body.Add(wing.Skin, Blade({Aerofoil(lead, wing.Chord, 0.045f),
                               Aerofoil(lead + Vec3{tip * 0.6f, 0, 0.015f}, wing.Chord, 0.045f),
                               Aerofoil(lead + Vec3{tip, 0.005f, 0.04f}, wing.Chord, 0.045f)}));
    const float rear = lead.z - wing.Chord;
    body.Add("paint", Plate({{lead.z + 0.06f, lead.y - 0.04f},
                             {lead.z + 0.02f, lead.y + 0.03f},
                             {rear, lead.y + 0.085f},
                             {rear + 0.04f, lead.y - 0.05f}},
                            tip, 0.012f));
    // The strut's foot is sunk 2 cm below the deck point, so a sloping deck does not show a gap
    // under it.
    body.Add("piano", Plate({{foot.z + 0.12f, foot.y - 0.02f},
                             {foot.z, foot.y - 0.02f},
                             {lead.z - wing.Chord * 0.62f, lead.y + 0.005f},
                             {lead.z - wing.Chord * 0.3f, lead.y}},
                            foot.x, 0.02f));
}

// Needs a design with a cabin and a canopy already in the body, because the visor takes both its
// width and its height from the canopy.
void AddVisor(const Hull& hull, const WingDesign& wing, Bodywork& body) {
    const Shape& canopy = body.Canopy;
    const Design& design = hull.GetDesign();
    const float z = hull.DeckPoint(0, design.ZAt(design.Cabin->Stations[2])).z + 0.12f;
    float reach = 0;
    for (const Vertex& vertex : canopy.Vertices) {
        // Only roof counts towards the width: vertices that face mostly up, less than 0.2 m from z
        // + 0.1. Side glass would make the visor too wide.
        if (std::abs(vertex.Position.z - z - 0.1f) < 0.2f && vertex.Normal.y > 0.6f) {
            reach = std::max(reach, vertex.Position.x);
        }
    }
    const bool isPlayers = IsPlayersCar(hull.GetFineness());
    Sections sections;
    for (float share : isPlayers ? std::vector{0.0f, 0.4f, 0.75f, 0.93f, 1.0f} : std::vector{0.0f, 0.95f}) {
        // The square sweeps the ends forward: 11 cm at the full reach, under 2 cm at a share of
        // 0.4.
        const Vec2 place{reach * share, z + 0.11f * share * share};
        // A place that misses the roof gives no section, so the visor ends at the last one that
        // meets it.
        if (const std::optional<Vertex> roof = Cutting::Locate(canopy, Cutting::FromAbove, place)) {
            const Vec3 root = roof->Position + Axis::Up * 0.003f;
            const Vec3 tip = root + Vec3{0, wing.Rise, -0.12f - wing.Chord};
            sections.push_back({root, glm::mix(root, tip, 0.5f) + Axis::Up * 0.002f, tip, tip - Axis::Up * 0.018f,
                                root + Vec3{0, -0.07f, -0.14f}});
        }
    }
    const Shape visor = Shapes::Loft(sections, {.ClosedSections = true, .Capped = true, .Creases = {0, 2, 3, 4}});
    body[CarPart::eRoof].Add(wing.Skin.On(visor));
    if (isPlayers) { // The third brake light.
        // Point 2 of the first section is its tip. The lamp runs from x = 0 to 0.16 and stands 5
        // mm out behind the tip.
        body.Add("red", Shapes::Box({0.16f, 0.02f, 0.03f}).Move(sections.front()[2] + Vec3{0.08f, -0.006f, 0.01f}));
    }
}

} // namespace

void AddWing(const Hull& hull, Bodywork& body) {
    const WingDesign& wing = hull.GetDesign().Wing;
    switch (wing.What) {
    case WingDesign::Kind::eNone: break;
    case WingDesign::Kind::eLip: body.Add(wing.Skin, Lip(hull, wing)); break;
    case WingDesign::Kind::eHoop: body.Add(wing.Skin, Hoop(hull, wing)); break;
    case WingDesign::Kind::eRacing: AddRacingWing(hull, wing, body); break;
    case WingDesign::Kind::eRoof: AddVisor(hull, wing, body); break;
    }
}

} // namespace vx
