#include "content/models/CarModel.h"

#include "content/models/ContactShadow.h"
#include "content/models/body/Bodywork.h"
#include "content/models/body/Wheels.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Still.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace vx {

namespace {

constexpr size_t BodyParts = size_t(CarPart::eShadow);
constexpr std::array<const char*, BodyParts> PartNames{"Paint",  "Roof",  "Trim",      "Cabin",
                                                       "Figure", "Glass", "HeadLamps", "TailLamps"};

/// What all copies of one car share.
struct Stock {
    std::array<MeshPtr, BodyParts> Meshes;
    std::array<MaterialPtr, BodyParts> Materials;
    MeshPtr Tyre;
    MeshPtr Rim;
    MaterialPtr RimPaint;
};

bool IsLeft(WheelPlace place) { return place == WheelPlace::eFrontLeft || place == WheelPlace::eRearLeft; }

/// The parts are modelled together and asked for one by one, so the last car built is kept for the next request.
MeshData PartMesh(const std::shared_ptr<const Design>& design, const VehicleLayout& layout, CarPart part) {
    static std::pair<std::shared_ptr<const Design>, Bodywork> latest;
    if (latest.first != design) {
        latest = {design, Bodywork::Build(*design, Fineness::eHero)};
        for (WheelPlace place : {WheelPlace::eFrontRight, WheelPlace::eRearRight}) {
            latest.second[CarPart::eTrim].Add(Wheels::Caliper(design->Wheel).Move(layout.Hub(place)).Mirror());
        }
    }
    return latest.second[part].ToMesh();
}

Stock MakeStock(const std::shared_ptr<const Design>& design, const VehicleLayout& layout) {
    const MaterialPtr paint = Material::Make("Vehicle", {{"_Color", Color::Hex(0xd8261c)}});
    const MaterialPtr trim = Material::Make("Vehicle");
    const MaterialPtr glass = Material::Make("Glass", {{"_Color", Color::Hex(0x0e141c, 0.72f)}, {"_ReflectValue", 0.14f}});
    const auto lamp = [] { return Material::Make("Lamp", {{"_Intensity", 0.0f}}); };
    Stock stock{.Meshes = {},
                .Materials = {paint, paint, trim, trim, trim, glass, lamp(), lamp()},
                .Tyre = Mesh::Lazy([design] { return Wheels::Tyre(design->Wheel).ToMesh(); }),
                .Rim = Mesh::Lazy([design] { return Wheels::Rim(design->Wheel).ToMesh(); }),
                .RimPaint = Material::Make("Vehicle", {{"_Color", Color::Hex(0xc8ccd2)}})};
    for (size_t part = 0; part < BodyParts; ++part) {
        stock.Meshes[part] = Mesh::Lazy([design, layout, part] { return PartMesh(design, layout, CarPart(part)); });
    }
    return stock;
}

/// The game paints the shared materials, so they last only as long as its engine.
const Stock& StockOf(const std::shared_ptr<const Design>& design, const VehicleLayout& layout) {
    static std::map<const Design*, Stock> stocks;
    if (stocks.empty()) {
        Engine::AtShutdown([] { stocks.clear(); });
    }
    if (!stocks.contains(design.get())) {
        stocks[design.get()] = MakeStock(design, layout);
    }
    return stocks[design.get()];
}

} // namespace

CarModel::CarModel(std::string key)
    : mKey(std::move(key)), mDesign(std::make_shared<Design>(Design::Load("cars/" + mKey))),
      mLayout(MeasureVehicle(Hull(*mDesign, Fineness::eHero))) {}

const CarModel& CarModel::Get(std::string_view key) {
    static std::map<std::string, CarModel, std::less<>> models;
    const auto known = models.find(key);
    return known != models.end() ? known->second : models.emplace(key, CarModel(std::string(key))).first->second;
}

std::vector<std::string> CarModel::Keys() { return Design::Names("cars"); }

Object& CarModel::AddPart(Object& parent, CarPart part) const {
    if (part == CarPart::eShadow) {
        return ContactShadow::Add(parent, mLayout);
    }
    const Stock& stock = StockOf(mDesign, mLayout);
    Object& object = parent.AddChild(PartNames[size_t(part)]);
    object.Add<MeshRenderer>(stock.Meshes[size_t(part)], stock.Materials[size_t(part)]);
    return object;
}

WheelParts CarModel::AddWheel(Object& axis, WheelPlace place) const {
    const Stock& stock = StockOf(mDesign, mLayout);
    const auto add = [&](const char* name, const MeshPtr& mesh, const MaterialPtr& material) -> Object& {
        Object& object = axis.AddChild(name);
        object.SetLocalEuler({0, IsLeft(place) ? 180 : 0, 0});
        object.Add<MeshRenderer>(mesh, material);
        return object;
    };
    return {add("Tyre", stock.Tyre, stock.Materials[size_t(CarPart::eTrim)]), add("Rim", stock.Rim, stock.RimPaint)};
}

void CarModel::AddStill(Object& parent) const {
    for (size_t part = 0; part < BodyParts; ++part) {
        if (CarPart(part) != CarPart::eDriver) {
            AddPart(parent, CarPart(part));
        }
    }
    for (size_t place = 0; place < mLayout.Hubs.size(); ++place) {
        AddWheel(parent.AddChild("Wheel", mLayout.Hubs[place]), WheelPlace(place));
    }
}

void CarModel::AddTo(Still& still, Color body, Color rims) const {
    const Stock stock = MakeStock(mDesign, mLayout);
    stock.Materials[size_t(CarPart::ePaint)]->SetColor(body);
    stock.Materials[size_t(CarPart::eHeadLamps)]->Set("_Intensity", 0.4f);
    stock.RimPaint->SetColor(rims);
    for (size_t part = 0; part < BodyParts; ++part) {
        if (CarPart(part) != CarPart::eDriver) {
            still.Parts.push_back({stock.Meshes[part], stock.Materials[part], Mat4{1}, Colors::White});
        }
    }
    for (size_t place = 0; place < mLayout.Hubs.size(); ++place) {
        const Mat4 pose =
            glm::rotate(glm::translate(Mat4{1}, mLayout.Hubs[place]), IsLeft(WheelPlace(place)) ? Pi : 0, Axis::Up);
        still.Parts.push_back({stock.Tyre, stock.Materials[size_t(CarPart::eTrim)], pose, Colors::White});
        still.Parts.push_back({stock.Rim, stock.RimPaint, pose, Colors::White});
    }
    still.Parts.push_back(ContactShadow::ForStill(mLayout));
}

} // namespace vx
