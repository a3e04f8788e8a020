// The scenes "ShadersDay" and "ShadersNight": every shader and effect on plain shapes, for working on them.
#include "drive/Vocabulary.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "toolkit/effects/Effects.h"

namespace vx::Drive {
namespace {

// A ball of radius 1, so each position is its own normal. The grid has 25 by 25 vertices for 24 by
// 24 quads: the last column repeats the first at 360 degrees to close the seam. Vertex 26 is row
// 1, column 1, with a pitch of -82.5 and a yaw of 15.
MeshData Ball() {
    constexpr uint32_t Steps = 24;
    MeshData ball;
    for (uint32_t i = 0; i < (Steps + 1) * (Steps + 1); ++i) {
        const uint32_t row = i / (Steps + 1);
        const uint32_t column = i % (Steps + 1);
        const Vec3 normal =
            Math::FromEuler({180 * float(row) / Steps - 90, 360 * float(column) / Steps, 0}) * Axis::Forward;
        ball.AddVertex({.Position = normal, .Normal = normal});
        // The last row and column only end quads and start none. Vertex 0 starts the quad 0, 25,
        // 26, 1.
        if (row < Steps && column < Steps) {
            ball.AddQuad(i, i + Steps + 1, i + Steps + 2, i + 1);
        }
    }
    return ball;
}

// Right and up reach from the centre to the edges, so the panel is twice as long as each. Their
// order also decides which way it faces.
MeshRenderer& AddPanel(Object& root, Vec3 centre, Vec3 right, Vec3 up, const MaterialPtr& material) {
    MeshData panel;
    panel.AddPanel(centre, right, up);
    return root.AddChild("Panel").Add<MeshRenderer>(Mesh::From(panel), material);
}

void AddGround(Object& root) {
    Canvas road(512, 64, Color::Hex(0x55565c));
    // The outer two lines run the full 64 pixels and join up when tiled; the inner two stop at 28
    // and become dashes. With 70 repeats over a length of 800, a picture covers about 11.4, of
    // which the dash takes 5.
    for (const float x : {10.0f, 170.0f, 336.0f, 496.0f}) {
        road.Rectangle({x, 0, 6, x > 100 && x < 400 ? 28.0f : 64.0f}).Fill(Colors::White);
    }
    Canvas lamps(32, 64, Colors::Black);
    lamps.Paint(Brush::Radial({24, 32}, 20, {{0, {1, 0, 0}}, {1, Colors::Black}}));
    // This writes into the current lighting, so Build has to assign that before it calls
    // AddGround, or the list would be lost with the old value.
    Lighting::Current().Lightmaps = {Texture::From(lamps.ToImage(), {.Repeats = true})};

    const Vec3 along = Axis::Forward * 400.0f;
    const auto asphalt = Material::Make(
        "Diffuse", {{"_MainTex", Texture::From(road.ToImage(), TiledTexture)}, {"_Tiling", Vec4{1, 70, 0, 0}}});
    MeshRenderer& lanes = AddPanel(root, Vec3{0}, Axis::Right * 7.0f, along, asphalt);
    // Index 0 is the single lamp map that was put in the list above.
    lanes.LightmapIndex = 0;
    lanes.LightmapScaleOffset = {1 / 16.0f, 1 / 32.0f, 0.5f, 0};
    // The road ends at 7 on either side, and a centre of 407 with a reach of 400 begins right
    // there.
    AddPanel(root, {407, 0, 0}, Axis::Right * 400.0f, along,
             Material::Make("Diffuse", {{"_Color", Color::Hex(0x5c8a3c)}}));
    AddPanel(root, {-407, 0, 0}, Axis::Right * 400.0f, along, Material::Make("Water"));
}

// Seven towers stand from z 50 to 350, each made of just the two walls that can be seen from the
// road. The window picture goes to the wall's material by day as well as by night.
void AddTowers(Object& root, bool isNight) {
    Canvas windows(32, 32, Colors::Black);
    windows.Rectangle({8, 8, 16, 14}).Fill(Color::Hex(0xffd080));
    const auto wall =
        Material::Make(isNight ? "DiffuseGlow" : "Diffuse", {{"_Color", Color::Hex(0xb8a898)},
                                                             {"_Illum", Texture::From(windows.ToImage(), TiledTexture)},
                                                             {"_Tiling", Vec4{4, 12, 0, 0}}});
    for (int tower = 1; tower < 8; ++tower) {
        const float z = 50.0f * float(tower);
        AddPanel(root, {28, 20, z}, Axis::Right * 8.0f, Axis::Up * 20.0f, wall);
        // The negative forward turns this wall towards the road. It runs from z to z + 16 at x 20,
        // where the front wall has its near edge.
        AddPanel(root, {20, 20, z + 8}, Axis::Forward * -8.0f, Axis::Up * 20.0f, wall);
    }
}

void AddBalls(Object& root, bool isNight) {
    const MeshPtr ball = Mesh::Lazy(Ball);
    const std::array looks{Material::Make("CarPaint", {{"_Color", Color::Hex(0xd01818)}}),
                           Material::Make("CarPaint", {{"_Color", Color::Hex(0x1848c0)}, {"_Metal", 0.5f}}),
                           Material::Make("Chrome"), Material::Make("Glass", {{"_Color", Color::Hex(0x101820, 0.75f)}}),
                           Material::Make("Lamp", {{"_Color", Color::Hex(0xb01008)}, {"_Intensity", 1.5f}})};
    // The stands are 2.5 apart, from x -5 to 5. The third, the chrome one, is set back to z 14 and
    // the others are at 4. With a radius of 1 and a centre 1 up, each ball just touches the
    // ground.
    for (size_t i = 0; i < looks.size(); ++i) {
        Object& stand = root.AddChild("Stand", {2.5f * float(i) - 5, 0, i == 2 ? 14 : 4});
        stand.AddChild("Ball", Axis::Up).Add<MeshRenderer>(ball, looks[i]);
        Effects::AddCarShadow(stand, 1.5f, 1.5f);
    }
    Effects::AddNitroFlames(root, {{-2.2f, 0.3f, 0.5f}, {-1.4f, 0.3f, 0.5f}});
    Effects::AddExhaustFlames(root, {{1.4f, 0.3f, 0.5f}});
    Effects::AddSparks(root, {3.6f, 0.4f, 2}, 1);
    Effects::AddExplosion(root, {-9, 0.5f, 10});
    if (isNight) {
        Effects::AddLampFlare(root, {-0.7f, 0.8f, 0}, Effects::Lamp::eTail);
        Effects::AddLampFlare(root, {0.7f, 0.8f, 0}, Effects::Lamp::eTail, 2);
        Effects::AddLampFlare(root, {6, 8, 16}, Effects::Lamp::eStreet);
        Effects::AddHeadlightBeam(root, {-4.5f, 0, 6}, Effects::Beam::eShort);
        Object& lamp = root.AddChild("Headlamp", {0, 0.8f, 2});
        // Tilted down by 15 degrees from a height of 0.8, the middle of the beam meets the road
        // about 3 further on, near z 5.
        lamp.SetLocalEuler({15, 0, 0});
        Light& spot = lamp.Add<Light>(Light::Kind::eSpot);
        spot.Intensity = 3;
        spot.Range = 50;
        spot.SpotAngle = 55;
    }
}

// Fields that are not named here keep their defaults. The fog's distances are left out because
// Build sets them for day and night alike.
Lighting Midnight() {
    return {.Ambient = Color::Hex(0x384468),
            .FogColor = Color::Hex(0x1c2444),
            .Sky = Material::Make("Sky", {{"_Zenith", Color::Hex(0x040818)},
                                          {"_Ground", Color::Hex(0x08080c)},
                                          {"_SunGlow", Color::Hex(0x101830)},
                                          {"_CloudColor", Color::Hex(0x303a5c)},
                                          {"_CloudShade", Color::Hex(0x141a30)},
                                          {"_Stars", 1.0f}}),
            .LampLight = {1.3f, 1, 0.6f}};
}

void Build(bool isNight) {
    // The reference is to the current lighting itself, so the fog lines below change what is in
    // use and not a copy. By day everything but the sky starts from the defaults.
    Lighting& air = Lighting::Current() = isNight ? Midnight() : Lighting{.Sky = Material::Make("Sky")};
    air.FogStart = 40;
    air.FogEnd = 380;

    Object& root = Object::Create("Gallery");
    root.AddChild("Camera", {0, 2.4f, -6}).Add<Camera>();
    // Ahead of the camera and to the left, so that the flare is in view. At night the same object
    // serves as the moon, with a weaker light and another flare style.
    Object& sun = root.AddChild("Sun", Vec3{-300, 260, 700});
    sun.LookAt(Vec3{0});
    sun.Add<Light>().Intensity = isNight ? 0.15f : 0.8f;
    sun.Add<Flare>(isNight ? Effects::MoonFlareStyle() : Effects::SunFlareStyle(), Color::Hex(0xffe0b0), 1.0f);
    AddGround(root);
    AddTowers(root, isNight);
    AddBalls(root, isNight);
}

const Topic ShaderGallery([](Vocabulary& words) {
    words.SetUps.emplace_back([](Session& /*session*/) {
        Scenes::Add("ShadersDay", [] { Build(false); });
        Scenes::Add("ShadersNight", [] { Build(true); });
    });
});

} // namespace
} // namespace vx::Drive
