// Props with a part that turns, which is an object of its own beside the merged mesh.
#include "content/roads/props/Prop.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "world/scenery/WindTurbineRotate.h"

namespace vx::Scenery {
namespace {

constexpr float RotorReach = 620;
constexpr float HubAhead = 0.05f; ///< Of the tower's height.

void TurbineTower(Sketch& sketch, const Placement& at) {
    const float h = at.Size;
    sketch.Turned({0, 0, 0}, {{h * 0.03f, -3, Chalk}, {h * 0.014f, h, Chalk}}, {.Sides = 6, .Smooth = 0.7f});
    sketch.Box({0, h * 0.98f, 0}, Vec3{0.04f, 0.04f, 1.8f * HubAhead} * h, Chalk);
    sketch.Box({0, h * 1.02f, 0}, Vec3{0.016f} * h, {SignalRed, 1});
}

/// Three blades of length 1, facing the driver.
MeshData BuildRotor() {
    MeshData mesh;
    for (int blade = 0; blade < 3; ++blade) {
        const Quat turn = Math::AroundAxis(120.0f * float(blade), Axis::Forward);
        const auto corner = [&](float x, float y) {
            return mesh.AddVertex({.Position = turn * Vec3{x, y, 0},
                                   .Normal = glm::normalize(ToDriver + Axis::Up * 0.6f),
                                   .Colour = Chalk});
        };
        const std::array corners{corner(-0.02f, -0.02f), corner(-0.012f, 1), corner(0.006f, 1), corner(0.075f, 0.2f)};
        mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
    return mesh;
}

void AddRotor(Object& look, const Placement& at, const PieceSite& /*site*/) {
    // Shared, so that all the rotors in view are one draw.
    static const MeshPtr blades = Mesh::Lazy(BuildRotor);
    static const MaterialPtr paint = Material::Make("Diffuse");
    Object& rotor = look.AddChild("Rotor", at.Position + Vec3{0, 1, -HubAhead} * at.Size);
    rotor.SetLocalScale(Vec3{at.Size * 0.55f});
    rotor.SetLocalEuler({0, 0, float(at.Variant)});
    rotor.Add<MeshRenderer>(blades, paint).DrawDistance = RotorReach;
    rotor.Add<WindTurbineRotate>().Speed = {0, 0, 0.7f + float(at.Variant % 4) * 0.1f};
}

constexpr Prop Shelf[] = {{"turbine", TurbineTower, eSolid, {6, 6}, AddRotor}};

} // namespace

std::span<const Prop> MovingProps() { return Shelf; }

} // namespace vx::Scenery
