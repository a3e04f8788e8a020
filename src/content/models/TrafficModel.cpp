/*
 * Loads traffic designs and draws a vehicle as one mesh at three levels of detail. Get builds a
 * model the first time its address is asked for and keeps it; the model measures its design at
 * once but leaves the meshes to be made lazily or through MakeAhead. AddBody then hangs them in a
 * scene, finest first, with a tint and a shadow.
 */
#include "content/models/TrafficModel.h"

#include "content/models/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "toolkit/body/Bodywork.h"
#include "toolkit/body/Wheels.h"

#include <algorithm>
#include <map>

namespace vx {

namespace {

// Metres from the camera at which the simpler meshes take over.
constexpr float MiddleFrom = 55;
constexpr float FarFrom = 150;

/// Body, glass, lamps and wheels as one mesh.
MeshData WholeVehicle(const Design& design, Fineness fineness) {
    Bodywork body = Bodywork::Build(design, fineness);
    Shape whole;
    // Takes the parts that come before eShadow in the enumeration, so the order of CarPart matters
    // here.
    for (int part = 0; part < int(CarPart::eShadow); ++part) {
        whole.Add(body[CarPart(part)]);
    }
    const Hull hull(design, fineness);
    // The finest wheels sit 1 cm inside the track, while the coarser ones stand 2 cm proud of it.
    const float standOut = fineness == Fineness::eNear ? -0.01f : 0.02f;
    for (float axle : design.Axles) {
        const Vec3 hub{hull.TrackAt(axle) - design.Wheel.Width / 2 + standOut, design.Wheel.Radius, axle};
        // Marks the rearmost and foremost axles with 1. A middle axle gets (0, 0), and a lone one
        // would get (1, 1).
        const Vec2 ends{axle == std::ranges::min(design.Axles), axle == std::ranges::max(design.Axles)};
        whole.Add(Wheels::Simple(design.Wheel, fineness, ends).Move(hub).Mirror());
    }
    return whole.ToMesh();
}

} // namespace

// mLayout reads *mDesign, so mDesign has to stay declared before it in the class.
TrafficModel::TrafficModel(std::string_view address)
    : mDesign(std::make_shared<Design>(Design::Load("traffic/" + std::string(address)))),
      mLayout(MeasureVehicle(Hull(*mDesign, Fineness::eNear))) {
    for (Fineness fineness : {Fineness::eNear, Fineness::eMiddle, Fineness::eFar}) {
        // Holds a share in the design, so a mesh made later does not depend on the model.
        mMeshes.push_back(
            Mesh::Lazy([design = mDesign, fineness] { return WholeVehicle(*design, fineness); }, Making::eOnAnyThread));
    }
}

const TrafficModel& TrafficModel::Get(std::string_view address) {
    static std::map<std::string, TrafficModel, std::less<>> models;
    const auto known = models.find(address);
    // A map does not move its entries, so references given out earlier stay valid. If loading
    // throws, nothing is stored.
    return known != models.end() ? known->second : models.emplace(address, TrafficModel(address)).first->second;
}

void TrafficModel::MakeAhead() const { vx::MakeAhead(mMeshes); }

std::vector<std::string> TrafficModel::Addresses() { return Design::Names("traffic"); }

Object& TrafficModel::AddBody(Object& parent, int colour) const {
    // The lenses glow a little at all hours; the flares show which lamps are on.
    static const MaterialPtr Look = Material::Make("Vehicle", {{"_Intensity", 0.55f}});
    Object& model = parent.AddChild("Model");
    MeshRenderer& renderer = model.Add<MeshRenderer>(mMeshes[0], Look);
    renderer.Details = {{MiddleFrom, mMeshes[1]}, {FarFrom, mMeshes[2]}};
    if (!mDesign->Colours.empty()) {
        // The cast keeps the index from being negative: with four colours, 6 picks number 2 and -1
        // picks number 3.
        renderer.Tint = mDesign->Colours[unsigned(colour) % mDesign->Colours.size()];
    }
    ContactShadow::Add(model, mLayout);
    return model;
}

} // namespace vx
