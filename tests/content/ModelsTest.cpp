/*
 * Builds shapes, cars and traffic, and judges them by measuring their triangles rather than by
 * comparing stored meshes. Small helpers turn a triangle list into an area, a signed volume or a
 * ray hit, and the tests hold those numbers against ones worked out by hand or against a budget.
 * The first tests need only bare shapes and colours; those on the Models fixture run through the
 * garage's cars and the traffic's addresses, naming the current one in a failure. A forced quality
 * outlasts the call that sets it, so the test that forces one also lifts it.
 */
#include "content/models/CarModel.h"
#include "content/models/Cockpit.h"
#include "content/models/PaintSpectrum.h"
#include "content/models/TrafficModel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scenes.h"
#include "player/GameScenario.h"
#include "support/EngineTest.h"
#include "toolkit/body/Bodywork.h"
#include "toolkit/body/Coat.h"
#include "toolkit/shapes/Cutting.h"
#include "toolkit/shapes/Shapes.h"

#include <algorithm>

namespace vx {
namespace {

// The cross product of two edges: its length is twice the triangle's area, and its direction
// follows the winding, which is what gives Volume its sign. The index must be that of a triangle's
// first corner, a multiple of 3.
Vec3 DoubleArea(const Shape& shape, size_t first) {
    const auto corner = [&](size_t k) { return shape.Vertices[shape.Indices[first + k]].Position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

float Area(const Shape& shape) {
    float area = 0;
    for (size_t i = 0; i < shape.Indices.size(); i += 3) {
        area += glm::length(DoubleArea(shape, i)) / 2;
    }
    return area;
}

/// Negative for a solid that is inside out.
float Volume(Shape solid) {
    // The solid was passed by value, so the caller's shape is left as it was.
    solid.Tidy();
    float volume = 0;
    for (size_t i = 0; i < solid.Indices.size(); i += 3) {
        // Adds the signed tetrahedra between the origin and each triangle. With corners at 1 on
        // the three axes, the dot product is 1 and the volume 1/6. What lies outside a closed
        // solid cancels out, wherever it stands; with a gap in the skin, the sum would depend on
        // the position.
        volume += glm::dot(DoubleArea(solid, i), solid.Vertices[solid.Indices[i]].Position) / 6;
    }
    return volume;
}

// An empty mesh fails, as does a vertex 10 or more from the origin or one with almost no normal. A
// NaN fails too, since both comparisons are then false.
bool IsSound(const MeshData& mesh) {
    return !mesh.Indices.empty() && std::ranges::all_of(mesh.Vertices, [](const Vertex& vertex) {
        return glm::length(vertex.Position) < 10 && glm::length(vertex.Normal) > 0.1f;
    });
}

TEST(ModellingKit, SolidsAreClosedAndFaceOutwardsAlsoWhenReflected) {
    // The expected volumes are 1 * 2 * 3 for the box, 4/3 pi * 1 * 2 * 0.5 for the ellipsoid, pi *
    // 3 for the tube and a third of that for the cone. Rounds of 48 sides fall slightly short of
    // true circles, hence the tolerance of 2%.
    const std::pair<Shape, float> solids[] = {{Shapes::Box({1, 2, 3}), 6},
                                              {Shapes::Ellipsoid({1, 2, 0.5f}, 48), 4 * Pi / 3},
                                              {Shapes::Tube({{0, 0, 0}, {0, 0, 1}, {0, 0, 3}}, 1, 48), 3 * Pi},
                                              {Shapes::Lathe({{0, 0}, {1, 0}, {0, 3}}, 48), Pi}};
    for (auto [solid, volume] : solids) {
        // Moved off the origin so that a missing face shows in the sum.
        EXPECT_NEAR(Volume(solid.Move({3, 1, 2})), volume, volume * 0.02f);
        // The reflection must turn its triangles round as well: if it did not, its volume would be
        // negative and cancel the first half instead of doubling it.
        EXPECT_NEAR(Volume(solid.Mirror()), 2 * volume, volume * 0.04f);
    }
}

TEST(ModellingKit, ACutLosesNothingAndItsWallsGoAllRound) {
    Shape skin = Shapes::Panel({4, 4});
    // The hole is 2 by 1 in a panel of 4 by 4, so 2 of the 16 come out and 14 stay. Its edge is 6
    // long, which gives walls 1 deep an area of 6.
    const Cutout hole = Cutting::Remove(skin, Cutting::FromEnd, Outlines::Rectangle({-1, -0.5f}, {1, 0.5f}));
    EXPECT_NEAR(Area(hole.Piece), 2, 1e-4f);
    EXPECT_NEAR(Area(skin), 14, 1e-4f);
    EXPECT_NEAR(Area(hole.Walls(Axis::Forward)), 6, 1e-4f);
    // The first point lies within the hole and must find no skin; the second, at x 1.5, is beyond
    // its edge at 1.
    EXPECT_FALSE(Cutting::Locate(skin, Cutting::FromEnd, {0.3f, 0.2f}));
    EXPECT_NEAR(Cutting::Locate(skin, Cutting::FromEnd, {1.5f, 0.2f})->Position.x, 1.5f, 1e-4f);
}

// An inlay lifted off a crease once opened a crack along it, through which the paint showed.
TEST(ModellingKit, AnInflatedSkinStaysClosedAlongItsCreases) {
    Shape box = Shapes::Box({1, 2, 3});
    const Shape before = box;
    box.Inflate(0.01f);
    for (size_t i = 0; i < box.Vertices.size(); ++i) {
        for (size_t k = i + 1; k < box.Vertices.size(); ++k) {
            // Vertices that shared a place must still share one. If each moved along the normal of
            // its own face, those at a corner would part.
            if (before.Vertices[i].Position == before.Vertices[k].Position) {
                EXPECT_LT(glm::distance(box.Vertices[i].Position, box.Vertices[k].Position), 1e-6f);
            }
        }
    }
    // Each face moves out by the full 0.01, so the half sizes 0.5, 1 and 1.5 become 0.51, 1.01 and
    // 1.51.
    EXPECT_NEAR(glm::distance(box.Extent().Max, Vec3{0.51f, 1.01f, 1.51f}), 0, 1e-4f);
}

TEST(PaintSpectrum, SavedPlacesKeepTheirColours) {
    const Color red = PaintSpectrum::At({-210, -20});
    const Color blue = PaintSpectrum::At({90, -20});
    const Color rims = PaintSpectrum::At({-41, -134.5f});
    EXPECT_GT(red.R, 4 * std::max(red.G, red.B));
    // The two ends of the row, -210 and 210, must show the same red.
    EXPECT_NEAR(glm::distance(red.Rgb(), PaintSpectrum::At({210, -20}).Rgb()), 0, 1e-3f);
    EXPECT_GT(blue.B, 2 * std::max(blue.R, blue.G));
    EXPECT_NEAR(rims.R, rims.B, 0.06f);
    EXPECT_GT(rims.R, 0.7f);
}

using Models = EngineTest;

// An unsound part is reported by name, and the count goes on, so one run shows all of them.
int CountSoundTriangles(const Object& root) {
    int triangles = 0;
    for (MeshRenderer* part : root.GetAllInChildren<MeshRenderer>()) {
        EXPECT_TRUE(IsSound(part->GetMesh()->Data())) << part->Owner().Name();
        triangles += part->GetMesh()->Data().TriangleCount();
    }
    return triangles;
}

TEST_F(Models, EveryCarOfTheGarageBuildsWithinItsBudget) {
    for (const char* scene : {"Entrence", "Menu", "Race"}) { // Only a race has lean cars.
        Scenes::Add(scene, [] {});
    }
    LoadScene("Menu");
    LoadScene("Race");
    for (const std::string& key : GameScenario::Instance().GetVehicleList()) {
        SCOPED_TRACE(key);
        const CarModel& car = CarModel::Get(key);
        for (const auto& [quality, budget] : {std::pair{Quality::Low, 8000}, {Quality::Full, 12500}}) {
            Quality::Force(quality);
            // A fresh object for each quality, or the second count would include the first one's
            // triangles. The quality has to be forced before the car is added.
            Object& still = Object::Create(key);
            car.AddStill(still);
            EXPECT_LE(CountSoundTriangles(still), budget);
        }
        // Lifts the override before the cockpit is built, so that neither it nor a later test runs
        // at a forced quality.
        Quality::Force(std::nullopt);
        EXPECT_FALSE(car.Layout().Exhausts.empty());

        const Cockpit cockpit = AddCockpit(Object::Create(key), car, {});
        EXPECT_LT(glm::distance(cockpit.RightArm.Hand->Position(), cockpit.RightArm.WheelGrip->Position()), 0.01f);
        EXPECT_LE(CountSoundTriangles(*cockpit.Root), 5000);
    }
}

/// Whether a ray meets any of the triangles within its reach, by their barycentric coordinates.
bool Meets(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices, Vec3 from, Vec3 direction,
           float reach = 1e6f) {
    // Solves from + distance * direction = a + u * ab + v * ac for each triangle. The sign of det
    // is not tested, so a triangle counts from either side. The distance is in lengths of the
    // direction, which makes reach a length only for a unit vector.
    for (size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return vertices[indices[i + k]].Position; };
        const Vec3 a = corner(0), ab = corner(1) - a, ac = corner(2) - a;
        const Vec3 p = glm::cross(direction, ac);
        const float det = glm::dot(ab, p);
        // The ray runs along the triangle's plane, or the triangle has no area; dividing by det
        // would give no usable numbers.
        if (std::abs(det) < 1e-9f) {
            continue;
        }
        const Vec3 t = from - a, q = glm::cross(t, ab);
        const float u = glm::dot(t, p) / det, v = glm::dot(direction, q) / det;
        const float distance = glm::dot(ac, q) / det;
        // The sum matters as well: u 0.7 and v 0.5 lie in the parallelogram of the two edges but
        // outside the triangle. A surface exactly at the start does not count.
        if (u >= 0 && v >= 0 && u + v <= 1 && distance > 0 && distance <= reach) {
            return true;
        }
    }
    return false;
}

/// Whether any of the body lies in front of a plate's lettering, as seen straight on at its middle and corners.
bool HidesLettering(Bodywork& body, Vec3 plate, Vec2 size) {
    const Vec3 out = Axis::Forward * (plate.z > 0 ? 1.0f : -1.0f);
    // Offsets are shares of the plate's size: on a plate 0.5 wide, 0.4 probes 0.2 to either side
    // of the middle.
    for (Vec2 corner : {Vec2{0}, Vec2{-0.4f, -0.4f}, Vec2{0.4f, -0.4f}, Vec2{-0.4f, 0.4f}, Vec2{0.4f, 0.4f}}) {
        const Vec3 from = plate + Vec3{corner * size, 0};
        // Stops before eShadow, so neither it nor a part listed after it can count as hiding the
        // plate.
        for (size_t part = 0; part < size_t(CarPart::eShadow); ++part) {
            if (Meets(body[CarPart(part)].Vertices, body[CarPart(part)].Indices, from, out)) {
                return true;
            }
        }
    }
    return false;
}

// A low-quality car once hid its lettering behind the blank plate.
TEST_F(Models, PlatesShowTheirLetteringAtEveryQuality) {
    for (const std::string& key : GameScenario::Instance().GetVehicleList()) {
        const CarModel& car = CarModel::Get(key);
        const VehicleLayout& layout = car.Layout();
        for (Fineness fineness : {Fineness::eHero, Fineness::eLean}) {
            SCOPED_TRACE(key + (fineness == Fineness::eHero ? " hero" : " lean"));
            Bodywork body = Bodywork::Build(car.GetDesign(), fineness, &layout);
            EXPECT_FALSE(HidesLettering(body, layout.FrontPlate, layout.PlateSize));
            EXPECT_FALSE(HidesLettering(body, layout.RearPlate, layout.PlateSize));
        }
    }
}

/// Whether a point of the cabin stands in the open: above the deck, and not under the glasshouse.
bool StandsInTheOpen(const Bodywork& body, Vec3 point) {
    // Folds the point onto the side where x is positive, so a vertex at -0.6 is judged by the
    // surfaces at 0.6. This holds only for a body that is alike on both sides.
    const Vec2 plan{std::abs(point.x), point.z};
    const std::optional<Vertex> deck = Cutting::Locate(body.Deck, Cutting::FromAbove, plan);
    const std::optional<Vertex> canopy = Cutting::Locate(body.Canopy, Cutting::FromAbove, plan);
    // The 3 mm let the lining touch the deck. Over a deck at 0.9, a point at 0.902 passes, while
    // one at 0.95 is in the open unless the canopy there is higher. Where there is no deck below,
    // nothing counts as open.
    return (deck && point.y > deck->Position.y + 0.003f) && !(canopy && canopy->Position.y > point.y);
}

// A windscreen that swept back at its sides once left the dashboard's corners sticking up through the bonnet.
TEST_F(Models, TheCabinsLiningStaysUnderTheGlasshouse) {
    // The cabin's vertices come in one list, and the lining's are picked out by exactly this
    // colour.
    const Color lining = Coat::Named("lining").Colour;
    for (const std::string& key : GameScenario::Instance().GetVehicleList()) {
        SCOPED_TRACE(key);
        const CarModel& car = CarModel::Get(key);
        if (!car.GetDesign().Cabin) {
            continue;
        }
        for (Fineness fineness : {Fineness::eHero, Fineness::eLean}) {
            Bodywork body = Bodywork::Build(car.GetDesign(), fineness);
            const std::vector<Vertex>& cabin = body[CarPart::eCabin].Vertices;
            EXPECT_EQ(std::ranges::count_if(cabin,
                                            [&](const Vertex& vertex) {
                                                return vertex.Colour == lining &&
                                                       StandsInTheOpen(body, vertex.Position);
                                            }),
                      0)
                << (fineness == Fineness::eHero ? "hero" : "lean");
        }
    }
}

// Each distance may pick another mesh, with a smaller budget the further away it is. Even the
// leanest must keep the vehicle's length to within 0.3 and its underside within 0.06 of the
// ground.
TEST_F(Models, TrafficFitsItsLaneAndShedsTrianglesWithDistance) {
    ASSERT_EQ(TrafficModel::Addresses().size(), 23U);
    for (const std::string& address : TrafficModel::Addresses()) {
        SCOPED_TRACE(address);
        const TrafficModel& model = TrafficModel::Get(address);
        const Vec3 size = model.Layout().Size;
        EXPECT_LE(size.x, 2.6f);
        const MeshRenderer& body = *model.AddBody(Object::Create(address), 0).Get<MeshRenderer>();
        for (const auto& [distance, budget] : {std::pair{0.0f, 1800}, {100.0f, 650}, {300.0f, 250}}) {
            const MeshData& mesh = body.MeshAt(distance)->Data();
            EXPECT_TRUE(IsSound(mesh));
            EXPECT_LE(mesh.TriangleCount(), budget);
            EXPECT_NEAR(mesh.ComputeBounds().Size().z, size.z, 0.3f);
            EXPECT_NEAR(mesh.ComputeBounds().Min.y, 0, 0.06f);
            // Seen from the side, every wheel shows below the body, or the vehicle would stand on stilts.
            for (Vec3 hub : model.Layout().Hubs) {
                // The ray starts 1 m outside the tyre, at 40% of the hub's height, and ends half a
                // tyre's width past the hub. With a tyre 0.2 wide, it runs from 1.1 outside the
                // hub to 0.1 inside it, too short for the wheel on the other side to answer for a
                // missing one.
                const float width = model.Layout().TyreWidth;
                const Vec3 outwards = Axis::Right * Math::Sign(hub.x);
                const Vec3 from = Vec3{hub.x, hub.y * 0.4f, hub.z} + outwards * (1 + width / 2);
                EXPECT_TRUE(Meets(mesh.Vertices, mesh.Indices, from, -outwards, 1 + width))
                    << distance << " m, at " << hub.z;
            }
        }
    }
}

} // namespace
} // namespace vx
