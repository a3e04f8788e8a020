/*
 * Turns a design into geometry sorted by part, and measures where lamps, plates, pipes and eyes
 * belong. Build makes a Hull, collects skins, fittings, arches, cabin and cargo for the right half
 * only, then mirrors every part. Plates, pipes and the occupant follow, since they are already
 * whole. MeasureVehicle works from the same hull, so its places match the skin that is built.
 */
#include "toolkit/body/Bodywork.h"

#include "toolkit/shapes/Dressing.h"
#include "toolkit/shapes/Shapes.h"

#include <algorithm>

namespace vx {

namespace {

using Face = Hull::Face;

constexpr float PipeOverhang = 0.045f;
constexpr float DriverOffset = 0.175f; // From the middle, as a share of the width.
constexpr float Stance = 0.012f;       // Brings the tyres flush with the lips of the arches.
constexpr float PlateDepth = 0.05f;

// Takes the point on the right and gives left first, right second.
std::array<Vec3, 2> Pair(Vec3 right) { return {Vec3{-right.x, right.y, right.z}, right}; }

/// The middle of the highest fitting that has a lens of that part, kept to the outer half of its face. Those below it
/// are fog lamps.
Vec2 LampPlace(const EndDesign& end, CarPart lens) {
    std::optional<Vec2> highest;
    for (const Fitting& fitting : end.Fittings) {
        // A lens counts whether it is the inlay's fill or only its edge.
        if (std::ranges::any_of(fitting, [lens](const Inlay& inlay) {
                return inlay.Fill.Part == lens || (inlay.Edge && inlay.Edge->Part == lens);
            })) {
            const Inlay& housing = fitting.front();
            // The middle of a repeated row: three housings a step of 0.1 apart have their centre
            // one step, 0.1, from the first. The average of the corners is added below.
            Vec2 middle = housing.Step * (float(housing.Repeat - 1) / 2);
            for (const Vec2& point : housing.Points) {
                middle += point / float(housing.Points.size());
            }
            if (!highest || middle.y > highest->y) {
                highest = middle;
            }
        }
    }
    // The limit of 0.8 leaves room for the signal, which is placed 0.17 further out, at 0.97 at
    // most. Without a matching lens a fixed place is used.
    return highest ? Vec2{Math::Clamp(highest->x, 0.62f, 0.8f), std::min(highest->y, 0.97f)} : Vec2{0.7f, 0.5f};
}

Vec3 JustOff(const Hull& hull, Face face, Vec2 uv) {
    const Vertex point = hull.PointOn(face, uv);
    return point.Position + point.Normal * 0.03f;
}

/// The middle of an upright plate's face, clear of the wall from its top to its bottom.
Vec3 PlatePoint(const Hull& hull, Face face, float height) {
    // The sign turns "further out" into a maximum at both ends. At the rear, -2.10 and -2.14
    // compare as 2.10 and 2.14, and -2.14 wins.
    const float outwards = face == Face::eFront ? 1 : -1;
    Vec3 point = hull.PointOn(face, {0, height}).Position;
    for (float offset : {-0.07f, 0.07f}) {
        const float z = hull.PointOn(face, {0, Math::Clamp01(height + offset)}).Position.z;
        point.z = outwards * std::max(outwards * z, outwards * point.z);
    }
    // Twice the inlay's lift keeps the plate ahead of inlays too: at the finest, 0.02 + 2 * 0.0016
    // = 0.0232.
    return point + Axis::Forward * (outwards * (0.02f + 2 * InlayLift(hull.GetFineness())));
}

/// Where the figure's head is, under the roof. The cockpit's camera has a place of its own.
Vec3 HeadPlace(const Design& design) {
    const std::array<float, 4>& stations = design.Cabin->Stations;
    // Forward is positive, so the smaller value is the one further back, and the head keeps both
    // distances from the windscreen's stations.
    const float z = std::min(design.ZAt(stations[1]) - 0.42f, design.ZAt(stations[0]) - 1.05f);
    return {-design.Width * DriverOffset, design.Height - 0.2f, z};
}

void AddPlates(const VehicleLayout& layout, Fineness fineness, Bodywork& body) {
    for (const Vec3& middle : {layout.FrontPlate, layout.RearPlate}) {
        // Everything is laid out for the rear plate, where a positive z offset points into the
        // car. The half turn makes that hold at the front as well.
        const Vec3 turn{0, middle.z > 0 ? 180 : 0, 0};
        const auto add = [&](std::string_view coat, Shape shape, Vec3 offset) {
            body.Add(coat, shape.Move(offset).Turn(turn).Move(middle));
        };
        add("plate", Shapes::Panel(PlateSize), {0, 0, 0.004f});
        if (IsPlayersCar(fineness)) {
            // The box's outer face lies at 0.007, behind the plate at 0.004, and the band at 0.002
            // lies in front of both.
            add("plastic", Shapes::Box({PlateSize + 0.016f, PlateDepth}), {0, 0, 0.007f + PlateDepth / 2});
            add("plate_band", Shapes::Panel({0.03f, PlateSize.y}), {0.015f - PlateSize.x / 2, 0, 0.002f});
        } else if (fineness == Fineness::eNear) {
            for (float x : {-0.15f, -0.09f, 0.0f, 0.06f, 0.12f, 0.18f}) { // Marks that pass for lettering.
                add("alloy", Shapes::Panel({0.04f, 0.065f}), {x, 0, -0.002f});
            }
        }
    }
}

void AddPipes(const Design& design, const VehicleLayout& layout, Bodywork& body) {
    constexpr float Depth = 0.22f;
    // A size of 0.09 by 0.05 counts as square, as 0.09 exceeds 0.08, and gets 6 sides instead of
    // 12.
    const bool isSquare = design.ExhaustSize.x > design.ExhaustSize.y * 1.6f;
    const auto tube = [&](const std::vector<Vec2>& profile, Vec3 mouth) {
        // The profile has radius 1 and its height 0 at the mouth; the scaling gives it the
        // design's width and height.
        Shape pipe = Shapes::Lathe(profile, isSquare ? 6 : 12).Turn(Vec3{-90, 0, 0});
        return pipe.Scale({design.ExhaustSize, 1}).Move(mouth);
    };
    for (const Vec3& mouth : layout.Exhausts) {
        body.Add("chrome", tube({{1, -Depth}, {1, -0.004f}, {0.8f, 0}}, mouth));
        // The dark inside closes to a point on the axis 0.02 deep, so no one looks through the
        // pipe.
        body.Add("void", tube({{0.8f, 0}, {0.75f, -0.02f}, {0, -0.02f}}, mouth));
    }
}

void AddUnderside(const Hull& hull, Bodywork& body) {
    const Design& design = hull.GetDesign();
    const float inner = design.Width / 2 - design.Wheel.Width - 0.12f;
    Shape floor;
    const std::vector<Vec3>& hem = hull.Hem();
    // Beside a wheel the floor is drawn in to the tyre's inner side, or it would show in the
    // arch's opening.
    const auto reach = [&](Vec3 point) {
        const bool isByWheel = std::ranges::any_of(
            design.Axles, [&](float axle) { return std::abs(point.z - axle) < design.ArchRadius(); });
        return Vec3{isByWheel ? std::min(point.x, inner) : point.x, point.y, point.z};
    };
    // One strip for each pair of neighbouring hem points, from the middle line out to the hem.
    for (size_t i = 0; i + 1 < hem.size(); ++i) {
        floor.AddFace(
            {Vec3{0, hem[i].y, hem[i].z}, reach(hem[i]), reach(hem[i + 1]), Vec3{0, hem[i + 1].y, hem[i + 1].z}},
            -Axis::Up);
    }
    body.Add("void", floor);
}

void AddStripes(const Design& design, Bodywork& body) {
    const Outline band = Outlines::Rectangle({design.Stripe.x, -design.Length}, {design.Stripe.y, design.Length});
    for (CarPart part : {CarPart::ePaint, CarPart::eRoof}) {
        // The band is cut out of the paint and put back in the stripe's coat, so the two never lie
        // on top of each other. It stays in the part it came from.
        const Shape stripe = Cutting::Remove(body[part], Cutting::FromAbove, band).Piece;
        body[part].Add(design.StripeCoat.On(stripe));
    }
}

} // namespace

float InlayLift(Fineness fineness) {
    constexpr float Lifts[] = {0.0016f, 0.002f, 0.004f, 0.012f, 0.04f};
    return Lifts[int(fineness)];
}

VehicleLayout MeasureVehicle(const Hull& hull) {
    const Design& design = hull.GetDesign();
    VehicleLayout layout;
    // With cargo, the taller of body and load counts.
    layout.Size = {design.Width, std::max(design.Height, design.Cargo ? design.Cargo->Top : 0), design.OverallLength()};
    layout.WheelRadius = design.Wheel.Radius;
    layout.TyreWidth = design.Wheel.Width;
    for (size_t i = 0; i < layout.Hubs.size(); ++i) {
        const float z = i < 2 ? design.Axles.front() : design.Axles.back();
        // Hubs 0 and 1 are the front left and right, and later ones sit on the last axle. The
        // tyre's outer face ends up 0.012 beyond the track.
        layout.Hubs[i] = Pair({hull.TrackAt(z) + Stance - design.Wheel.Width / 2, design.Wheel.Radius, z})[i % 2];
    }

    constexpr Vec2 ToSignal{0.17f, 0};
    const Vec2 head = LampPlace(design.Nose, CarPart::eHeadLamps);
    const Vec2 tail = LampPlace(design.Tail, CarPart::eTailLamps);
    layout.HeadLamps = Pair(JustOff(hull, Face::eFront, head));
    layout.FrontSignals = Pair(JustOff(hull, Face::eFront, head + ToSignal));
    layout.TailLamps = Pair(JustOff(hull, Face::eRear, tail));
    layout.RearSignals = Pair(JustOff(hull, Face::eRear, tail + ToSignal));
    layout.FrontPlate = PlatePoint(hull, Face::eFront, design.Nose.Plate);
    layout.RearPlate = PlatePoint(hull, Face::eRear, design.Tail.Plate);
    layout.PlateSize = PlateSize - Vec2{0.09f, 0.02f};
    // Must follow the measurements above, since it replaces the rear lamps, signals and plate
    // found on the hull with places on the cargo. The front stays as measured.
    if (design.Cargo) {
        const Vec3 lamp = CargoLampPoint(design) - Axis::Forward * 0.03f;
        layout.TailLamps = Pair(lamp);
        layout.RearSignals = Pair(lamp + Axis::Right * 0.26f);
        layout.RearPlate = {0, lamp.y, lamp.z};
    }

    for (float across : design.Exhausts) {
        // Measured on the right and then given its side back: -0.6 is looked up at 0.6 and its x
        // is negated.
        Vec3 mouth = hull.PointOn(Face::eRear, {std::abs(across), design.ExhaustHeight}).Position;
        mouth.x *= Math::Sign(across);
        layout.Exhausts.push_back(mouth - Axis::Forward * PipeOverhang);
    }
    const float cowl = design.ZAt(design.Cabin ? design.Cabin->Stations[0] : 0);
    // Solved backwards from CowlFromEye: the eye sits 0.29 above and 1.15 behind the foot of the
    // windscreen.
    layout.DriverEye = hull.DeckPoint(0, cowl) + Vec3{-design.Width * DriverOffset, 0, 0} - CowlFromEye;
    // Where the bonnet lies between high wings, the driver must still sit above their shoulders.
    const float shoulder = hull.DeckPoint(1, cowl - 0.3f).y;
    layout.DriverEye.y = std::max(layout.DriverEye.y, shoulder + 0.03f - CowlFromEye.y);
    layout.BonnetEye = hull.DeckPoint(0, cowl) + Vec3{0, 0.31f, -0.4f};
    return layout;
}

VehicleLayout MeasurePlayersCar(const Design& design) {
    VehicleLayout layout = MeasureVehicle(Hull(design, Fineness::eHero));
    if (design.Cargo) {
        return layout;
    }
    // The lean wall is coarser and may stand out further, which would hide the lettering behind the blank plate.
    const Hull lean(design, Fineness::eLean);
    const auto clear = [](Vec3& plate, Vec3 other, float outwards) {
        // Only z moves, and only outwards; the plate keeps its height.
        plate.z = outwards * std::max(outwards * plate.z, outwards * other.z);
    };
    clear(layout.FrontPlate, PlatePoint(lean, Face::eFront, design.Nose.Plate), 1);
    clear(layout.RearPlate, PlatePoint(lean, Face::eRear, design.Tail.Plate), -1);
    return layout;
}

Bodywork Bodywork::Build(const Design& design, Fineness fineness, const VehicleLayout* plates) {
    const Hull hull(design, fineness);
    VehicleLayout layout = MeasureVehicle(hull);
    // Only the plates are taken over. Lamps and pipes keep the places measured on this hull.
    if (plates) {
        layout.FrontPlate = plates->FrontPlate;
        layout.RearPlate = plates->RearPlate;
    }
    const bool isPlayers = IsPlayersCar(fineness);
    Bodywork body;
    body.Wall = hull.Wall();
    body.Deck = hull.Deck();
    AddFittings(hull, body);
    AddArches(hull, body);
    if (design.Cabin) {
        AddGlasshouse(hull, body);
    }
    if (design.Cargo) {
        AddCargo(hull, body);
    }
    AddExtras(hull, body);
    // Added only now, because the arches cut their openings out of body.Wall, and paint added
    // earlier would still cover them.
    body.Add("paint", body.Wall);
    body.Add("paint", body.Deck);
    if (fineness <= Fineness::eNear) {
        AddWing(hull, body);
    }
    // Needs the paint to be in place, since the stripes are cut from it.
    if (design.Stripe != Vec2{0}) {
        AddStripes(design, body);
    }
    if (isPlayers) {
        AddUnderside(hull, body);
        AddSeats(design, HeadPlace(design), body);
    }
    Dressing::BakeShade(body[CarPart::ePaint], design.Sill, design.Sill + 0.42f, 0.72f);

    // Nothing made for one half may be added after this, and nothing that is whole before it, or
    // it would be missing or doubled on the left.
    for (Shape& part : body.mParts) {
        part.Mirror();
    }
    if (fineness != Fineness::eFar) {
        AddPlates(layout, fineness, body);
    }
    if (isPlayers) {
        AddPipes(design, layout, body);
        AddOccupant(HeadPlace(design), body);
    }
    return body;
}

} // namespace vx
