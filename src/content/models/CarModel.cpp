/*
 * Turns a car's design into drawn parts, either as objects in a scene or as entries of a still
 * picture. A CarModel is read once for each key and kept for the process, while the meshes and
 * materials that its copies share are kept in a stock that goes with the engine. Meshes are lazy:
 * adding a part only picks one, and the body is modelled when a mesh is first needed.
 */
#include "content/models/CarModel.h"

#include "content/models/ContactShadow.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/Still.h"
#include "engine/scene/Object.h"
#include "foundation/config/GameUtils.h"
#include "toolkit/body/Bodywork.h"
#include "toolkit/body/Wheels.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace vx {

namespace {

// Counts on the shadow following all the modelled parts. The names here and the materials in
// MakeStock are indexed by CarPart, so all three must keep the same order. A missing name would
// compile and be null.
constexpr size_t BodyParts = size_t(CarPart::eShadow);
constexpr std::array<const char*, BodyParts> PartNames{"Paint",  "Roof",  "Trim",      "Cabin",
                                                       "Figure", "Glass", "HeadLamps", "TailLamps"};

struct MeshSet {
    std::array<MeshPtr, BodyParts> Body;
    MeshPtr Tyre;
    MeshPtr Rim;
};

/// What all copies of one car share.
struct Stock {
    MeshSet Hero;
    MeshSet Lean;
    std::array<MaterialPtr, BodyParts> Materials;
    MaterialPtr RimPaint;

    /// The garage has triangles to spare at any quality.
    const MeshSet& Meshes() const { return Quality::IsLow() && !Config::GameUtils::IsGarageScene() ? Lean : Hero; }
};

bool IsLeft(WheelPlace place) { return place == WheelPlace::eFrontLeft || place == WheelPlace::eRearLeft; }

/// The parts are modelled together and asked for one by one, so the last car built is kept for the next request.
MeshData PartMesh(const Design& design, const VehicleLayout& layout, Fineness fineness, CarPart part) {
    static std::pair<const Design*, Fineness> latest;
    static Bodywork body;
    // The key starts with a null design, so the first request always builds. After that the eight
    // parts of one car at one fineness cost a single build, while a change of either builds anew.
    if (latest != std::pair{&design, fineness}) {
        body = Bodywork::Build(design, fineness, &layout);
        for (WheelPlace place : {WheelPlace::eFrontRight, WheelPlace::eRearRight}) {
            // The calipers join the trim once per build. Added outside this branch, they would
            // pile up with every part asked for.
            body[CarPart::eTrim].Add(Wheels::Caliper(design.Wheel).Move(layout.Hub(place)).Mirror());
        }
        latest = {&design, fineness};
    }
    return body[part].ToMesh();
}

/// A model lasts as long as the process, so the lazy meshes may refer to it.
MeshSet MakeMeshes(const CarModel& car, Fineness fineness) {
    const WheelDesign& wheel = car.GetDesign().Wheel;
    MeshSet meshes{.Body = {},
                   .Tyre = Mesh::Lazy([&wheel, fineness] { return Wheels::Tyre(wheel, fineness).ToMesh(); }),
                   .Rim = Mesh::Lazy([&wheel, fineness] { return Wheels::Rim(wheel, fineness).ToMesh(); })};
    for (size_t part = 0; part < BodyParts; ++part) {
        // The car is captured by reference, so it must already stand at its lasting address, as
        // those from Get do.
        meshes.Body[part] = Mesh::Lazy(
            [&car, fineness, part] { return PartMesh(car.GetDesign(), car.Layout(), fineness, CarPart(part)); });
    }
    return meshes;
}

Stock MakeStock(const CarModel& car) {
    const MaterialPtr paint = Material::Make("Vehicle", {{"_Color", Color::Hex(0xd8261c)}});
    const MaterialPtr trim = Material::Make("Vehicle");
    const MaterialPtr glass =
        Material::Make("Glass", {{"_Color", Color::Hex(0x0e141c, 0.76f)}, {"_ReflectValue", 0.14f}});
    const auto lamp = [] { return Material::Make("Lamp", {{"_Intensity", 0.0f}}); };
    // The materials follow the order of CarPart. Paint and roof share one, so a new colour reaches
    // both, and trim, cabin and figure share another. Each lamp call makes its own, so head and
    // tail lamps can be lit apart, and both start dark.
    return {.Hero = MakeMeshes(car, Fineness::eHero),
            .Lean = MakeMeshes(car, Fineness::eLean),
            .Materials = {paint, paint, trim, trim, trim, glass, lamp(), lamp()},
            .RimPaint = Material::Make("Vehicle", {{"_Color", Color::Hex(0xc8ccd2)}})};
}

/// The game paints the shared materials, so they last only as long as its engine.
const Stock& StockOf(const CarModel& car) {
    static std::map<const CarModel*, Stock> stocks;
    // An empty map means the first car under this engine. The shutdown clears it, so the next
    // engine registers its own clearing again, once.
    if (stocks.empty()) {
        Engine::AtShutdown([] { stocks.clear(); });
    }
    if (!stocks.contains(&car)) {
        stocks[&car] = MakeStock(car);
    }
    // Entries of a map stay in place as others are added, so the reference holds until the
    // shutdown.
    return stocks[&car];
}

} // namespace

// Each member is made from the one before it, so their order in the class matters. The design is
// held by pointer and keeps its address when the model is moved into the map in Get.
CarModel::CarModel(std::string key)
    : mKey(std::move(key)), mDesign(std::make_shared<Design>(Design::Load("cars/" + mKey))),
      mLayout(MeasurePlayersCar(*mDesign)) {}

const CarModel& CarModel::Get(std::string_view key) {
    static std::map<std::string, CarModel, std::less<>> models;
    const auto known = models.find(key);
    // The model is built before it is stored, so a key whose design fails to load leaves no entry
    // and throws again next time.
    return known != models.end() ? known->second : models.emplace(key, CarModel(std::string(key))).first->second;
}

std::vector<std::string> CarModel::Keys() { return Design::Names("cars"); }

Object& CarModel::AddPart(Object& parent, CarPart part) const {
    // Must come first: the shadow's index equals BodyParts, one past the end of the arrays used
    // below.
    if (part == CarPart::eShadow) {
        return ContactShadow::Add(parent, mLayout);
    }
    const Stock& stock = StockOf(*this);
    Object& object = parent.AddChild(PartNames[size_t(part)]);
    // Hero or lean is decided now, when the part is added. A later change of quality or scene
    // leaves this object's mesh as it is.
    object.Add<MeshRenderer>(stock.Meshes().Body[size_t(part)], stock.Materials[size_t(part)]);
    return object;
}

WheelParts CarModel::AddWheel(Object& axis, WheelPlace place) const {
    const Stock& stock = StockOf(*this);
    const auto add = [&](const char* name, const MeshPtr& mesh, const MaterialPtr& material) -> Object& {
        Object& object = axis.AddChild(name);
        // One wheel model serves both sides: on the left it is turned half round about the upright
        // axis.
        object.SetLocalEuler({0, IsLeft(place) ? 180 : 0, 0});
        object.Add<MeshRenderer>(mesh, material);
        return object;
    };
    return {add("Tyre", stock.Meshes().Tyre, stock.Materials[size_t(CarPart::eTrim)]),
            add("Rim", stock.Meshes().Rim, stock.RimPaint)};
}

void CarModel::AddStill(Object& parent) const {
    for (size_t part = 0; part < BodyParts; ++part) {
        if (CarPart(part) != CarPart::eDriver) {
            AddPart(parent, CarPart(part));
        }
    }
    for (size_t place = 0; place < mLayout.Hubs.size(); ++place) {
        // The hubs are stored in the order of WheelPlace, so the index serves as the place.
        AddWheel(parent.AddChild("Wheel", mLayout.Hubs[place]), WheelPlace(place));
    }
}

void CarModel::AddTo(Still& still, Color body, Color rims) const {
    // A stock of its own, not the shared one, because the colours set below would otherwise
    // repaint every copy of this car in the game.
    const Stock stock = MakeStock(*this);
    stock.Materials[size_t(CarPart::ePaint)]->SetColor(body);
    stock.Materials[size_t(CarPart::eHeadLamps)]->Set("_Intensity", 0.4f);
    stock.RimPaint->SetColor(rims);
    for (size_t part = 0; part < BodyParts; ++part) {
        if (CarPart(part) != CarPart::eDriver) {
            // Pictures take the hero meshes whatever the quality.
            still.Parts.push_back({stock.Hero.Body[part], stock.Materials[part], Mat4{1}, Colors::White});
        }
    }
    for (size_t place = 0; place < mLayout.Hubs.size(); ++place) {
        // The turn applies first and the shift to the hub second, so a left wheel turns in its own
        // place instead of swinging round the car's middle.
        const Mat4 pose =
            glm::rotate(glm::translate(Mat4{1}, mLayout.Hubs[place]), IsLeft(WheelPlace(place)) ? Pi : 0, Axis::Up);
        still.Parts.push_back({stock.Hero.Tyre, stock.Materials[size_t(CarPart::eTrim)], pose, Colors::White});
        still.Parts.push_back({stock.Hero.Rim, stock.RimPaint, pose, Colors::White});
    }
    still.Parts.push_back(ContactShadow::ForStill(mLayout));
}

} // namespace vx
