// What is bolted to a body: mirrors on all, and the extras that a design asks for by name.
#include "toolkit/body/Bodywork.h"

#include "toolkit/shapes/Shapes.h"

#include <algorithm>

namespace vx {

namespace {

using Face = Hull::Face;

Vec3 OnRoof(const Hull& hull, const Bodywork& body, float x, float along) {
    const Design& design = hull.GetDesign();
    const float z = design.ZAt(glm::mix(design.Cabin->Stations[1], design.Cabin->Stations[2], along));
    const std::optional<Vertex> point = Cutting::Locate(body.Canopy, Cutting::FromAbove, {x, z});
    return point ? point->Position : Vec3{x, design.Height, z};
}

void AddMirror(const Hull& hull, Bodywork& body) {
    const Design& design = hull.GetDesign();
    // Without a cabin there is no windscreen to place the mirror by, so it hangs on an arm at 68%
    // of the height.
    if (!design.Cabin) {
        const Vec3 place{design.Width / 2 + 0.1f, design.Height * 0.68f, design.NoseZ() - 0.35f};
        body.Add("plastic", Shapes::Box({0.17f, 0.45f, 0.09f}).Move(place));
        body.Add("plastic", Shapes::Box({0.3f, 0.04f, 0.04f}).Move(place + Vec3{-0.12f, 0.2f, 0}));
        return;
    }
    const Vec3 root = hull.DeckPoint(1, design.ZAt(design.Cabin->Stations[0]) - 0.52f);
    const Vec3 middle = root + Vec3{0.15f, 0.07f, -0.02f};
    if (!IsPlayersCar(hull.GetFineness())) {
        body.Add("plastic", Shapes::Box({0.22f, 0.11f, 0.08f}).Move(middle - Vec3{0.04f, 0.01f, 0}));
        return;
    }
    constexpr Vec3 Sweep{0, 14, 5};
    Shape shell = Shapes::Pillow({0.19f, 0.105f, 0.17f}, 10);
    // Seen from above, the outline is in x and z, so this slices off what lies behind z = -0.002
    // and leaves the shell open towards the rear. The border of the cut gives the mirror's
    // outline.
    const Cutout back = Cutting::Remove(shell, Cutting::FromAbove, Outlines::Rectangle({-1, -1}, {1, -0.002f}));
    std::vector<Vec2> opening;
    for (const auto& edge : back.Border) {
        opening.emplace_back(edge[0].Position);
    }
    const Outline rim = Outlines::Around(opening);
    const auto pane = [](const Outline& outline, float z) {
        std::vector<Vec3> corners;
        for (const Vec2& point : outline) {
            corners.emplace_back(point, z);
        }
        return Shape().AddFace(corners, -Axis::Forward);
    };
    Shape& roof = body[CarPart::eRoof];
    roof.Add(design.Cabin->Roof.On(shell.Turn(Sweep).Move(middle)));
    // Shell, backing and glass go through the same turn and move, so they stay fitted together.
    // The glass lies 3 mm behind the backing, whose uncovered 12 mm form the rim.
    roof.Add(Coated("plastic", pane(rim, -0.002f).Turn(Sweep).Move(middle)));
    roof.Add(Coated("looking_glass", pane(Outlines::Inset(rim, 0.012f), -0.005f).Turn(Sweep).Move(middle)));
    roof.Add(Coated("piano",
                    Shapes::Tube({root + Vec3{0, -0.02f, 0.03f}, middle + Vec3{-0.03f, -0.025f, 0.035f}}, 0.02f, 5)));
}

/// A blade that follows the hull's hem between two values of z.
Shape HemBlade(const Hull& hull, float from, float to, float reach) {
    Sections sections;
    const std::vector<Vec3>& hem = hull.Hem();
    for (size_t i = 0; i < hem.size(); ++i) {
        // z falls towards the tail, so from is the forward limit and must be the larger one.
        if (hem[i].z <= from && hem[i].z >= to) {
            const Vec3 along = hem[std::min(i + 1, hem.size() - 1)] - hem[i > 0 ? i - 1 : 0];
            // The hem runs from the nose backwards, so this quarter turn points away from the car:
            // along = {0, 0, -1} gives {1, 0, 0}. The first point has a neighbour on one side only
            // and faces straight ahead instead.
            const Vec3 out = i == 0 ? Axis::Forward : Math::Normalized({-along.z, 0, along.x});
            const Vec3 tip = hem[i] + out * reach;
            sections.push_back(
                {hem[i] + Axis::Up * 0.02f, tip, tip - Axis::Up * 0.018f, hem[i] - out * 0.08f - Axis::Up * 0.018f});
        }
    }
    return Shapes::Loft(sections, {.ClosedSections = true, .Capped = true, .Creases = {0, 1, 2, 3}});
}

void AddSplitter(const Hull& hull, Bodywork& body) {
    const Design& design = hull.GetDesign();
    body.Add("carbon", HemBlade(hull, design.NoseZ(), design.Axles[0] + design.ArchRadius(), 0.045f));
}

void AddSkirts(const Hull& hull, Bodywork& body) {
    const Design& design = hull.GetDesign();
    // The blade stops at the wheel arches: axles at 1.2 and -1.3 with an arch radius of 0.35 give
    // a skirt from 0.85 to -0.95.
    body.Add("carbon",
             HemBlade(hull, design.Axles[0] - design.ArchRadius(), design.Axles[1] + design.ArchRadius(), 0.045f));
}

void AddDiffuser(const Hull& hull, Bodywork& body) {
    // Each vane leans with the bumper and stands just proud of it. Hanging below it or far behind it, a row of them
    // reads as pegs under the tail.
    constexpr float Proud = 0.03f;
    constexpr float Length = 0.3f;
    constexpr float Thickness = 0.014f;
    for (float u : {0.11f, 0.33f, 0.55f}) {
        // A vane gives way to a low pipe beside it: a pipe at 0.3 drops the vane at 0.33 and
        // leaves those at 0.11 and 0.55. Pipes at 22% of the wall or higher do not count, as the
        // vanes end at 20%.
        const bool isByPipe = std::ranges::any_of(hull.GetDesign().Exhausts, [&](float pipe) {
            return std::abs(pipe - u) < 0.09f && hull.GetDesign().ExhaustHeight < 0.22f;
        });
        if (!isByPipe) {
            const Vec3 low = hull.PointOn(Face::eRear, {u, 0}).Position;
            const Vec3 high = hull.PointOn(Face::eRear, {u, 0.2f}).Position;
            const float foot = hull.GetDesign().Tail.Floor;
            Shape vane = Shapes::Box({Thickness, high.y - foot, Length});
            for (Vertex& vertex : vane.Vertices) {
                // The box is centred on its origin, so rise is 0 at its foot and 1 at its top, and
                // each vertex follows the wall at its own height. The last terms put the vane's
                // rear edge 3 cm behind the wall and leave the other 27 cm inside.
                const float rise = vertex.Position.y / (high.y - foot) + 0.5f;
                vertex.Position += Vec3{low.x, (high.y + foot) / 2, glm::mix(low.z, high.z, rise) - Proud + Length / 2};
            }
            body.Add("gunmetal", vane);
        }
    }
}

/// A blister whose mouth faces forwards, for the middle of a bonnet or roof.
Shape Scoop(Vec3 mouth, Vec3 end, Vec2 size) {
    // Half an arch, from the outer foot to the middle. The foot lies 3 cm below the given point,
    // so that it sinks into the skin. A height of 0 flattens the arch, which lets the last section
    // die away.
    const auto arch = [](Vec3 at, float half, float height) {
        return std::vector{at + Vec3{half * 1.2f, -0.03f, 0}, at + Vec3{half, height * 0.8f, 0},
                           at + Vec3{half * 0.75f, height, 0}, at + Vec3{0, height * 1.05f, 0}};
    };
    const Sections sections{arch(mouth, size.x, size.y), arch(glm::mix(mouth, end, 0.4f), size.x, size.y * 0.85f),
                            arch(end, size.x * 0.9f, 0)};
    // The dark mouth is a little smaller than the first arch and lies 12 mm back, so it shows
    // inside the opening without crossing the shell. The point added next closes it along the
    // middle line.
    std::vector<Vec3> opening = arch(mouth - Axis::Forward * 0.012f, size.x * 0.99f, size.y * 0.97f);
    opening.push_back(mouth - Vec3{0, 0.03f, 0.012f});
    return Coated("paint", Shapes::Loft(sections, {.Inside = mouth - Axis::Up}))
        .Add(Coated("void", Shape().AddFace(opening, Axis::Forward)));
}

void AddBonnetScoop(const Hull& hull, Bodywork& body) {
    const float cowl = hull.GetDesign().Cabin->Stations[0];
    body[CarPart::ePaint].Add(Scoop(hull.PointOn(Face::eTop, {0, cowl * 0.5f}).Position,
                                    hull.PointOn(Face::eTop, {0, cowl * 0.95f}).Position, {0.22f, 0.06f}));
}

void AddRoofScoop(const Hull& hull, Bodywork& body) {
    body[CarPart::eRoof].Add(Scoop(OnRoof(hull, body, 0, 0.15f), OnRoof(hull, body, 0, 0.5f), {0.12f, 0.05f}));
}

void AddFin(const Hull& hull, Bodywork& body) {
    const Vec3 rear = OnRoof(hull, body, 0, 0.88f);
    const Vec3 front = OnRoof(hull, body, 0, 0.72f);
    const Vec3 side = rear + Vec3{0.025f, -0.003f, 0.02f};
    const Vec3 peak = rear + Vec3{0, 0.06f, -0.01f};
    Shape fin = Shape().AddFace({front, side, peak}, Axis::Right).AddFace({side, rear, peak}, -Axis::Forward);
    body[CarPart::eRoof].Add(Coated("piano", fin));
}

void AddRails(const Hull& hull, Bodywork& body) {
    std::vector<Vec3> path;
    for (float along : {0.14f, 0.2f, 0.5f, 0.82f, 0.88f}) {
        // The ends dip 1 cm into the roof while the rest stands 4 cm above it, so the rail meets
        // the roof at both ends.
        const bool isEnd = along < 0.15f || along > 0.85f;
        path.push_back(OnRoof(hull, body, hull.GetDesign().Width * 0.275f, along) +
                       Axis::Up * (isEnd ? -0.01f : 0.04f));
    }
    body[CarPart::eRoof].Add(Coated("alloy", Shapes::Tube(path, 0.02f, IsPlayersCar(hull.GetFineness()) ? 6 : 3)));
}

/// A hump that runs back from behind a seat and dies away into the deck; one that simply ends reads as a blob.
Shape Fairing(const Hull& hull, float across, float z, Vec2 size) {
    constexpr float Length = 0.75f;
    // Unlike the scoop's arch, this one spans both sides, since the hump stands off the car's
    // middle.
    const auto arch = [](Vec3 at, float half, float height) {
        std::vector<Vec3> points;
        for (const Vec2& point : {Vec2{-1.2f, 0},
                                  {-1, 0.7f},
                                  {-0.8f, 0.92f},
                                  {-0.45f, 1.02f},
                                  {0, 1.05f},
                                  {0.45f, 1.02f},
                                  {0.8f, 0.92f},
                                  {1, 0.7f},
                                  {1.2f, 0}}) {
            points.push_back(at + Vec3{half * point.x, point.y > 0 ? height * point.y : -0.03f, 0});
        }
        return points;
    };
    Sections sections;
    for (float along : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const Vec3 at = hull.DeckPoint(across, z - along * Length);
        // Halfway back the width is down to 85% and the height to half; at the end the height is 0
        // and the hump meets the deck.
        sections.push_back(arch(at, size.x * (1 - 0.3f * along), size.y * (1 - glm::smoothstep(0.0f, 1.0f, along))));
    }
    Shape fairing = Shapes::Loft(sections, {.Inside = sections.front()[4] - Axis::Up});
    std::vector<Vec3> front = sections.front();
    return Coated("paint", fairing.AddFace(front, Axis::Forward));
}

void AddRollHoops(const Hull& hull, Bodywork& body) {
    const Design& design = hull.GetDesign();
    const Vec3 foot = hull.DeckPoint(0.46f, design.ZAt(design.Cabin->Stations[3]) + 0.04f);
    std::vector<Vec3> path;
    // This gives nine points from -10 to 190 degrees. Both ends lie about 4 cm below the foot's
    // height, so the hoop leaves no gap above the deck.
    for (float degrees = -10; degrees < 200; degrees += 25) {
        const float angle = degrees * DegreesToRadians;
        path.push_back(foot + Vec3{0.16f * std::cos(angle), 0.23f * std::sin(angle), -0.03f * std::sin(angle)});
    }
    body.Add("chrome", Shapes::Tube(path, 0.024f, 6));
    body[CarPart::ePaint].Add(Fairing(hull, 0.46f, foot.z - 0.02f, {0.15f, 0.085f}));
}

void AddBed(const Hull& hull, Bodywork& body) {
    const Design& design = hull.GetDesign();
    const float front = design.ZAt(design.Cabin->Stations[3]) - 0.06f;
    const float half = hull.DeckPoint(1, design.ZAt(0.95f)).x - 0.05f;
    const Outline outline = Outlines::Rectangle({-half, hull.DeckPoint(0.9f, design.ZAt(1)).z + 0.07f}, {half, front});
    const Vec3 down{0, -0.3f, 0};
    // This cuts a hole in the deck itself. The piece that comes out is used again: dropped by 0.3
    // m it becomes the bed's floor, and the walls join it to the hole's edge.
    Cutout bed = Cutting::Remove(body.Deck, Cutting::FromAbove, outline);
    body.Add("plastic", bed.Walls(down));
    body.Add("lining", bed.Piece.Move(down));
}

void AddSportsBar(const Hull& hull, Bodywork& body) {
    const Design& design = hull.GetDesign();
    const Vec3 foot = hull.DeckPoint(0.97f, design.ZAt(design.Cabin->Stations[3]) - 0.1f);
    const Vec3 knee{foot.x - 0.12f, design.Height - 0.16f, foot.z + 0.02f};
    const Vec3 top{knee.x - 0.1f, design.Height - 0.06f, knee.z};
    body.Add("chrome", Shapes::Tube({foot, knee, top, Vec3{0, top.y, top.z}}, 0.035f, 8));
    body.Add("chrome",
             Shapes::Tube({knee, knee + Vec3{0.01f, -0.03f, -0.15f}, foot - Vec3{0, 0.01f, 0.8f}}, 0.032f, 8));
}

void AddMudFlaps(const Hull& hull, Bodywork& body) {
    const Design& design = hull.GetDesign();
    for (float axle : design.Axles) {
        const Vec3 place{hull.TrackAt(axle) - 0.12f, 0.19f, axle - design.ArchRadius() - 0.012f};
        // The flaps share the calipers' coat, so a change of that coat in a vehicle's file
        // recolours both.
        body.Add(design.Wheel.Caliper, Shapes::Box({0.28f, 0.22f, 0.01f}).Move(place));
    }
}

void AddRoofPod(const Hull& hull, Bodywork& body) {
    const Design& design = hull.GetDesign();
    const float bevel = hull.GetFineness() <= Fineness::eNear ? 0.07f : 0;
    body.Add("white", Shapes::Box({0.8f, 0.2f, 2.2f}, bevel).Move({0.33f, design.Height + 0.04f, design.ZAt(0.4f)}));
}

// Add runs for models no coarser than Coarsest. The comparison relies on Fineness being declared
// from fine to coarse, so eLean means players' cars alone and eMiddle takes in the two nearer
// kinds of traffic.
struct Extra {
    std::string_view Name;
    Fineness Coarsest; ///< Of the models that have it.
    void (*Add)(const Hull&, Bodywork&);
};

// Names are matched with the `extras` in a vehicle's file. Adders that read Cabin, such as those
// for the rails, the hoops and the bed, may be asked for only by designs that have one.
constexpr Extra Extras[] = {{"splitter", Fineness::eLean, AddSplitter},
                            {"skirts", Fineness::eLean, AddSkirts},
                            {"diffuser", Fineness::eLean, AddDiffuser},
                            {"scoop", Fineness::eLean, AddBonnetScoop},
                            {"roof_scoop", Fineness::eLean, AddRoofScoop},
                            {"fin", Fineness::eLean, AddFin},
                            {"rails", Fineness::eNear, AddRails},
                            {"roll_hoops", Fineness::eLean, AddRollHoops},
                            {"bed", Fineness::eMiddle, AddBed},
                            {"sports_bar", Fineness::eLean, AddSportsBar},
                            {"mud_flaps", Fineness::eLean, AddMudFlaps},
                            {"roof_pod", Fineness::eMiddle, AddRoofPod}};

} // namespace

// Call this once the deck and the canopy are built, since the bed is cut out of one and roof
// extras are placed on the other.
void AddExtras(const Hull& hull, Bodywork& body) {
    if (hull.GetFineness() <= Fineness::eNear) {
        AddMirror(hull, body);
    }
    for (const std::string& name : hull.GetDesign().Extras) {
        const Extra* extra = std::ranges::find(Extras, name, &Extra::Name);
        // The name is checked ahead of the fineness, so an unknown one throws even for distant
        // traffic.
        if (extra == std::end(Extras)) {
            throw std::runtime_error("a vehicle asks for the unknown extra \"" + name + "\"");
        }
        if (hull.GetFineness() <= extra->Coarsest) {
            extra->Add(hull, body);
        }
    }
}

} // namespace vx
