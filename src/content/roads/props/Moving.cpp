// Props with a part that turns, which is an object of its own beside the merged mesh.
#include "content/roads/props/Prop.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VisibilityWatcher.h"
#include "engine/scene/Object.h"
#include "world/scenery/AnimatorRandomDelay.h"
#include "world/scenery/UpdateTransparencyDistance.h"
#include "world/scenery/WindTurbineRotate.h"

namespace vx::Scenery {
namespace {

constexpr float RotorReach = 620;
// As a share of the tower's height. The box at the hub is 1.8 times this deep, so half its depth,
// 0.045, stays just short of the rotor at 0.05 and the blades turn clear of it.
constexpr float HubAhead = 0.05f; ///< Of the tower's height.
constexpr float SweepSeconds = 11;
// To each side of upright, so the whole swing covers 48 degrees.
constexpr float SweepDegrees = 24;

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
        // Only the position is turned. The normal is the same for all three blades, so they start
        // out equally lit.
        const auto corner = [&](float x, float y) {
            return mesh.AddVertex({.Position = turn * Vec3{x, y, 0},
                                   .Normal = glm::normalize(ToDriver + Axis::Up * 0.6f),
                                   .Colour = Chalk});
        };
        // In order round the outline: the root, both corners of the tip, which is 0.018 wide, then
        // the broad shoulder a fifth of the way out.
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
    // The mesh's blades have length 1, so this makes them 0.55 of the tower's height: 44 m on a
    // tower of 80 m.
    rotor.SetLocalScale(Vec3{at.Size * 0.55f});
    // The variant serves as a starting angle in degrees, so turbines with different variants do
    // not stand alike.
    rotor.SetLocalEuler({0, 0, float(at.Variant)});
    rotor.Add<MeshRenderer>(blades, paint).DrawDistance = RotorReach;
    auto& turning = rotor.Add<WindTurbineRotate>();
    turning.speed = 0;
    // Four speeds from 0.7 to 1.0. Variant 6 leaves 2, which gives 0.9.
    turning.zSpeed = 0.7f + float(at.Variant % 4) * 0.1f;
}

void SearchlightDrum(Sketch& sketch, const Placement& /*at*/) {
    sketch.Turned({0, 0, 0}, {{0.7f, 0, Iron}, {1, 1.4f, Zinc}}, {.Sides = 6});
}

/// A shaft of light of length 1 that widens, and fades upwards and to its edges.
MeshData BuildShaft() {
    MeshData mesh;
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        mesh.AddVertex({.Position = {x * 0.008f, 0, 0}, .Colour = Colors::White.WithAlpha(x == 0 ? 1 : 0.2f)});
        mesh.AddVertex({.Position = {x * 0.06f, 1, 0}, .Colour = Colors::White.WithAlpha(0)});
    }
    // Vertices come in pairs of foot and top, one pair for each x, so both quads share the bright
    // middle edge from 2 to 3.
    mesh.AddQuad(0, 1, 3, 2);
    mesh.AddQuad(2, 3, 5, 4);
    return mesh;
}

void AddShaft(Object& look, const Placement& at, const PieceSite& site) {
    if (!site.IsNight) {
        return;
    }
    static const MeshPtr mesh = Mesh::Lazy(BuildShaft);
    const BuildScope together;
    // One metre up is below the drum's rim at 1.4, so the shaft rises from inside it.
    Object& lamp = look.AddChild("Searchlight", at.Position + Axis::Up);
    Object& shaft = lamp.AddChild("Shaft");
    shaft.SetLocalScale(Vec3{at.Size});
    // The mesh is shared, but the material is made for each searchlight because it carries the
    // prop's colour.
    shaft.Add<MeshRenderer>(mesh, Material::Make("Additive", {{"_TintColor", at.Colour}})).DrawDistance = RotorReach;
    // It is flat, so it fades before the driver gets to see its edge.
    auto& fader = shaft.Add<UpdateTransparencyDistance>();
    fader.MinDistance = 40;
    fader.MaxAlpha = 0.5f;

    lamp.Add<VisibilityWatcher>(at.Size);
    auto& sweep = lamp.Add<Animator>();
    // The sine makes one full swing, out to both sides and back, while time goes from 0 to 1. It
    // ends where it began, so a repeat shows no jump.
    sweep.States = {{.Name = "Sweep", .Seconds = SweepSeconds, .Pose = [](Object& root, float time) {
                         root.SetLocalEuler({0, 0, SweepDegrees * std::sin(2 * Pi * time)});
                     }}};
    AnimatorRandomDelay outOfStep;
    outOfStep.animators = {sweep};
    lamp.Add<AnimatorRandomDelay>(outOfStep);
}

constexpr Prop Shelf[] = {{"turbine", TurbineTower, eSolid, {6, 6}, AddRotor},
                          {"searchlight", SearchlightDrum, eSolid, {1, 1}, AddShaft}};

} // namespace

std::span<const Prop> MovingProps() { return Shelf; }

} // namespace vx::Scenery
