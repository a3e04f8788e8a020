// What shows through a car's windows from outside: seats, a dashboard and the driver.
#include "content/models/body/Bodywork.h"

#include "content/models/kit/Shapes.h"

namespace vx {

// Puts a seat opposite the driver, by mirroring the eye's x, and adds a block for the dashboard.
void AddSeats(const Design& design, Vec3 eye, Bodywork& body) {
    const Vec3 head{-eye.x, eye.y, eye.z};
    Shape seat = Shapes::Pillow({0.46f, 0.62f, 0.15f}, 8).Turn(Vec3{-14, 0, 0}).Move(head + Vec3{0, -0.44f, -0.16f});
    // The headrest, 5 cm below the passenger's eye level and behind it.
    seat.Add(Shapes::Pillow({0.23f, 0.2f, 0.11f}, 8).Move(head + Vec3{0, -0.05f, -0.23f}));
    body[CarPart::eCabin].Add(design.Upholstery.On(seat));

    const float station = design.Cabin->Stations[0];
    const float front = design.ZAt(station) - 0.3f;
    const float rear = eye.z + 0.62f;
    // Runs from `rear` to 20 cm past `front`: with 0.9 and 1.2 it is 0.5 long and ends at 1.4.
    // Across, it reaches from the car's middle to one side.
    const Vec3 size{design.Width * 0.36f, 0.2f, front - rear + 0.2f};
    const Vec3 middle{size.x / 2, design.Belt.Evaluate(station + 0.05f) - 0.08f, rear + size.z / 2};
    body[CarPart::eCabin].Add(Coated("lining", Shapes::Box(size).Move(middle)));
}

void AddOccupant(Vec3 eye, Bodywork& body) {
    const Vec3 wheel = eye + Vec3{0, -0.33f, 0.52f};
    std::vector<Vec3> ring;
    for (const Vec2& point : Outlines::Ellipse(Vec2{0}, Vec2{0.17f}, 10)) {
        // Leans the ring's top away from the driver, by about 6 cm at its highest point.
        ring.push_back(wheel + Vec3{point, point.y * 0.35f});
    }
    // Repeats the first point, so that the tube closes.
    ring.push_back(ring.front());
    body[CarPart::eCabin].Add(Coated("plastic", Shapes::Tube(ring, 0.018f, 4)));

    Shape helmet = Coated("white", Shapes::Ellipsoid({0.11f, 0.12f, 0.125f}, 10));
    helmet.Add(Coated("piano", Shapes::Ellipsoid({0.1f, 0.05f, 0.1f}, 8).Move({0, 0.005f, 0.04f})));
    Shape suit = Shapes::Tube({{0.19f, -0.22f, -0.03f}, {0.23f, -0.38f, 0.22f}, {0.16f, -0.31f, 0.52f}}, 0.045f, 4);
    // The arm is mirrored before the torso is added, as the torso already spans both sides.
    suit.Mirror().Add(Shapes::Pillow({0.42f, 0.46f, 0.2f}, 8).Move({0, -0.35f, -0.03f}));
    // Built about the eye as origin and moved there last.
    body[CarPart::eDriver].Add(helmet.Move({0, 0, -0.04f}).Add(Coated("suit", suit)).Move(eye));
}

} // namespace vx
