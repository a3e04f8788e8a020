// What shows through a car's windows from outside: seats, a dashboard and the driver.
#include "toolkit/body/Bodywork.h"

#include "toolkit/shapes/Cutting.h"
#include "toolkit/shapes/Shapes.h"

#include <algorithm>
#include <limits>

namespace vx {

namespace {

/// How far forward the glasshouse reaches at a place across the car and a height: the windscreen there, or where
/// the windscreen stands lower than that, its foot.
float ScreenFront(const Shape& canopy, float x, float y) {
    // Each triangle is viewed along z: the weights u and v at (x, y) tell whether it covers the
    // point, and then give its z there. The largest z wins, so glass further back over the same
    // point does not count.
    float front = std::numeric_limits<float>::lowest();
    float foot = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < canopy.Indices.size(); i += 3) {
        const Vec3 a = canopy.Vertices[canopy.Indices[i]].Position;
        const Vec3 b = canopy.Vertices[canopy.Indices[i + 1]].Position;
        const Vec3 c = canopy.Vertices[canopy.Indices[i + 2]].Position;
        const Vec2 ab = Vec2{b} - Vec2{a};
        const Vec2 ac = Vec2{c} - Vec2{a};
        const Vec2 ap = Vec2{x, y} - Vec2{a};
        const float area = ab.x * ac.y - ab.y * ac.x;
        // A triangle seen edge-on has no area in this view, so dividing by it would give no usable
        // weights.
        if (std::abs(area) > 1e-9f) {
            const float u = (ap.x * ac.y - ap.y * ac.x) / area;
            const float v = (ab.x * ap.y - ab.y * ap.x) / area;
            if (u >= 0 && v >= 0 && u + v <= 1) {
                front = std::max(front, a.z + u * (b.z - a.z) + v * (c.z - a.z));
            }
        }
        // The foot ignores y: it is the foremost corner within 5 cm of x. If neither search finds
        // anything, the result is the lowest float.
        for (const Vec3& corner : {a, b, c}) {
            if (std::abs(corner.x - x) < 0.05f) {
                foot = std::max(foot, corner.z);
            }
        }
    }
    return front > std::numeric_limits<float>::lowest() ? front : foot;
}

} // namespace

// Needs a design with a cabin, and a body whose Canopy and Deck are already built, as the
// dashboard is fitted to both.
void AddSeats(const Design& design, Vec3 eye, Bodywork& body) {
    const Vec3 head{-eye.x, eye.y, eye.z};
    Shape seat = Shapes::Pillow({0.46f, 0.62f, 0.15f}, 8).Turn(Vec3{-14, 0, 0}).Move(head + Vec3{0, -0.44f, -0.16f});
    seat.Add(Shapes::Pillow({0.23f, 0.2f, 0.11f}, 8).Move(head + Vec3{0, -0.05f, -0.23f}));
    body[CarPart::eCabin].Add(design.Upholstery.On(seat));

    const float station = design.Cabin->Stations[0];
    const float front = design.ZAt(station) - 0.3f;
    const float rear = eye.z + 0.62f;
    // This length ends the box at front + 0.2. The middle puts its inner side at x = 0 and its top
    // 2 cm above the belt: half of 0.2, less 0.08.
    const Vec3 size{design.Width * 0.36f, 0.2f, front - rear + 0.2f};
    const Vec3 middle{size.x / 2, design.Belt.Evaluate(station + 0.05f) - 0.08f, rear + size.z / 2};
    Shape dashboard = Shapes::Box(size).Move(middle);
    // A windscreen that sweeps back at its sides would leave the dashboard's corners poking out through the bonnet.
    constexpr float Clearance = 0.05f;
    const float top = middle.y + size.y / 2;
    const float inner = std::min(front + 0.2f, ScreenFront(body.Canopy, 0.02f, top) - Clearance);
    const float outer = std::min(front + 0.2f, ScreenFront(body.Canopy, size.x, top) - Clearance);
    for (Vertex& corner : dashboard.Vertices) {
        Vec3& place = corner.Position;
        // Only the forward corners are pulled back, and at most to the box's middle, which also
        // bounds the lowest float from ScreenFront.
        if (place.z > middle.z) {
            place.z = std::max(glm::mix(inner, outer, place.x / size.x), middle.z);
        }
        // Nor may its top break through the deck beside a narrow cabin.
        if (const std::optional<Vertex> deck = Cutting::Locate(body.Deck, Cutting::FromAbove, {place.x, place.z});
            deck && place.y > middle.y) {
            // The deck was looked up at the z just set, so the pull back must come first.
            place.y = std::min(place.y, deck->Position.y - 0.01f);
        }
    }
    body[CarPart::eCabin].Add(Coated("lining", dashboard.Facet()));
}

void AddOccupant(Vec3 eye, Bodywork& body) {
    const Vec3 wheel = eye + Vec3{0, -0.33f, 0.52f};
    std::vector<Vec3> ring;
    for (const Vec2& point : Outlines::Ellipse(Vec2{0}, Vec2{0.17f}, 10)) {
        ring.push_back(wheel + Vec3{point, point.y * 0.35f});
    }
    ring.push_back(ring.front());
    body[CarPart::eCabin].Add(Coated("plastic", Shapes::Tube(ring, 0.018f, 4)));

    Shape helmet = Coated("white", Shapes::Ellipsoid({0.11f, 0.12f, 0.125f}, 10));
    helmet.Add(Coated("piano", Shapes::Ellipsoid({0.1f, 0.05f, 0.1f}, 8).Move({0, 0.005f, 0.04f})));
    // The arm ends 0.16 beside the steering wheel's centre and 0.02 above it, close to the ring's
    // radius of 0.17; move one and the other must follow.
    Shape suit = Shapes::Tube({{0.19f, -0.22f, -0.03f}, {0.23f, -0.38f, 0.22f}, {0.16f, -0.31f, 0.52f}}, 0.045f, 4);
    // The torso is already centred, so it joins after the mirroring.
    suit.Mirror().Add(Shapes::Pillow({0.42f, 0.46f, 0.2f}, 8).Move({0, -0.35f, -0.03f}));
    body[CarPart::eDriver].Add(helmet.Move({0, 0, -0.04f}).Add(Coated("suit", suit)).Move(eye));
}

} // namespace vx
