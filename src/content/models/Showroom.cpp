/*
 * Makes a round studio by code: a wall with its picture, a ringed stage floor, a key light and the
 * surroundings that paint reflects. StudioTowards defines those surroundings by direction, Cubemap
 * bakes them once, and StudioLighting hands them to whatever uses it. Build and Thumbnail share
 * that lighting and the same sun, so a car looks alike in the room and in its small picture.
 */
#include "content/models/Showroom.h"

#include "content/models/CarModel.h"
#include "engine/render/Canvas.h"
#include "engine/render/Light.h"
#include "engine/render/Still.h"
#include "engine/scene/Object.h"
#include "toolkit/shapes/Placing.h"
#include "toolkit/shapes/Shapes.h"

namespace vx::Showroom {

namespace {

constexpr float RoomRadius = 13;
constexpr float RoomHeight = 9;
constexpr float StageRadius = 3.3f;
constexpr int Bays = 10; // The wall's picture repeats this often.
constexpr Color Yellow = Color::Hex(0xffb900);
constexpr Color Dark = Color::Hex(0x080a10);
constexpr Color SunColor{0.3f, 0.3f, 0.28f};
constexpr Vec3 SunDirection{-0.1f, -0.98f, -0.15f};

// A soft window: near 1 between the limits, one half at each limit and 0 beyond the softness. The
// product only reaches those values when the two slopes do not overlap.
float Band(float value, float from, float to, float softness) {
    return glm::smoothstep(from - softness, from + softness, value) *
           (1 - glm::smoothstep(to - softness, to + softness, value));
}

/// Long soft boxes overhead and a bright band above the horizon, which draw a body's lines.
Color StudioTowards(Vec3 direction) {
    const Vec3 d = glm::normalize(direction);
    if (d.y < 0) {
        // Below the horizon the floor brightens from dark, near level, to pale, further down.
        return Math::Lerp(Color::Hex(0x14161e), Color::Hex(0x8890a0), glm::smoothstep(0.02f, 0.55f, -d.y));
    }
    // Projects the direction onto a flat ceiling at height 1, so that the boxes have straight
    // edges. Straight up gives (0, 0), and 45 degrees to the side gives x = 1. The lower limit on
    // y avoids a division by zero at the horizon.
    const Vec2 ceiling = Vec2{d.x, d.z} / std::max(d.y, 0.01f);
    // Each box fades towards the middle, so that a bonnet shows a gradient and not a patch.
    const float boxes = Band(std::abs(ceiling.x), 0.1f, 1.15f, 0.05f) *
                        Math::InverseLerp(0, 1.1f, std::abs(ceiling.x)) * Band(ceiling.y, -2.4f, 2.4f, 0.9f);
    const float around = std::atan2(d.x, d.z);
    // The band dims as it rises, and the cosine varies it in four waves around the room.
    const float horizon = Band(d.y, 0.0f, 0.5f, 0.015f) * (1 - 0.85f * Math::InverseLerp(0.0f, 0.42f, d.y)) *
                          (0.78f + 0.22f * std::cos(around * 4 + 1));
    return Math::Lerp(Color::Hex(0x1c2230), Color::Hex(0xf4f8ff), std::max(boxes, horizon));
}

Lighting StudioLighting() {
    Lighting lighting;
    lighting.Ambient = {0.8f, 0.81f, 0.86f};
    lighting.GroundBounce = {0.6f, 0.6f, 0.62f};
    lighting.FogColor = Dark;
    lighting.Reflection = Cubemap();
    return lighting;
}

/// One bay of the wall: panels washed with light from below, and a pair of slanted light bars.
Image WallPicture() {
    constexpr float Side = 512;
    Canvas canvas{int(Side), int(Side)};
    // Drawn twice with one geometry: wide and faint for the glow, then thin and bright on top, so
    // the two always line up.
    const auto bars = [&canvas](Color white, Color yellow, float width) {
        canvas.Line({150, 490}, {215, 300}).Stroke(white, width, Canvas::Cap::eButt);
        canvas.Line({178, 490}, {221, 364}).Stroke(yellow, width, Canvas::Cap::eButt);
    };
    bars(Color::Hex(0x6fa8ff, 0.75f), Yellow.WithAlpha(0.5f), 16);
    // The glow has to be taken now, while the canvas holds nothing but the bars. The background
    // painted next covers them.
    const Image glow = canvas.Blur(22).ToImage();

    canvas.Paint(
        Brush::Linear({0, 0}, {0, Side}, {{0.3f, Dark}, {0.72f, Color::Hex(0x141c2e)}, {0.97f, Color::Hex(0x2c3c5c)}}));
    // The step of 128 divides the picture's 512, so the seams carry on across its repeats.
    // Starting left of the picture catches lines that slant into it: the first goes from x = -156
    // at the bottom to about 19 at the top.
    for (float x = -256; x < Side; x += 128) {
        canvas.Line({x + 100, Side}, {x + 100 + Side * 65 / 190, 0});
    }
    canvas.Stroke(Dark.WithAlpha(0.55f), 2.5f);
    canvas.Draw(glow, {0, 0, Side, Side});
    bars(Color::Hex(0xeaf3ff), Yellow, 5);
    canvas.Rectangle({0, Side - 9, Side, 9}).Fill(Dark);
    canvas.Rectangle({0, Side - 11, Side, 2}).Fill(Color::Hex(0x86b4ff));
    return canvas.ToImage();
}

/// With its own reflection, which fades with depth.
Shape Wall() {
    Shape wall = Shapes::Lathe({{RoomRadius, RoomHeight}, {RoomRadius, 0}}, 4 * Bays);
    for (Vertex& vertex : wall.Vertices) {
        // Ten repeats go round the room, which needs the texture to be a repeating one. The minus
        // sign reverses the picture's direction.
        vertex.Uv.x *= -Bays;
    }
    // Copied after the texture coordinates are set, so the reflection carries the same picture.
    Shape reflection = wall;
    for (Vertex& vertex : reflection.Scale({1, -1, 1}).Vertices) {
        // Only the far edge, at y = -9, turns black. The edge at the floor stays white, and the
        // colours blend between them to make the fade.
        vertex.Colour = vertex.Position.y < -1 ? Colors::Black : Colors::White;
    }
    Shape lids = Shapes::Lathe({{0, RoomHeight}, {RoomRadius, RoomHeight}}, 4 * Bays).Paint(Colors::Black);
    lids.Add(Shape(lids).Scale({1, -1, 1}));
    return wall.Add(reflection).Add(lids);
}

/// Rings of colour and opacity from the middle out: a lit stage, its glowing rim, and the dark floor beyond.
Shape Floor() {
    // Listed from the outer edge inwards, in the order of the lathe's profile. The first ring
    // reaches 10 cm past the wall, so no gap shows at its foot.
    const std::vector<std::pair<float, Color>> rings{{RoomRadius + 0.1f, Color::Hex(0x10151f, 0.55f)},
                                                     {8, Color::Hex(0x121722, 0.8f)},
                                                     {StageRadius + 1.1f, Color::Hex(0x1e2430, 0.82f)},
                                                     {StageRadius + 0.3f, Color::Hex(0x33322e, 0.82f)},
                                                     {StageRadius + 0.06f, Color::Hex(0x6a5524, 0.86f)},
                                                     {StageRadius + 0.05f, Yellow},
                                                     {StageRadius + 0.01f, Color::Hex(0xffe08a)},
                                                     {StageRadius, Color::Hex(0x151820, 0.9f)},
                                                     {StageRadius - 0.1f, Color::Hex(0x151820, 0.9f)},
                                                     {StageRadius - 0.11f, Color::Hex(0x3a4250, 0.76f)},
                                                     {2, Color::Hex(0x586274, 0.7f)},
                                                     {0, Color::Hex(0x667084, 0.66f)}};
    std::vector<Vec2> profile;
    for (const auto& ring : rings) {
        profile.emplace_back(ring.first, 0);
    }
    Shape floor = Shapes::Lathe(profile, 72);
    for (Vertex& vertex : floor.Vertices) {
        // Finds a vertex's ring again from its texture coordinate: with 12 rings, 1/11 gives index
        // 1. This relies on Uv.y advancing by equal steps from point to point, however far apart
        // the radii are.
        vertex.Colour = rings[size_t(Math::RoundToInt(vertex.Uv.y * float(rings.size() - 1)))].second;
    }
    return floor;
}

} // namespace

TexturePtr Cubemap() {
    static const TexturePtr Shared = Texture::Cubemap(128, StudioTowards);
    return Shared;
}

Object& Build() {
    Lighting::Current() = StudioLighting();
    Object& room = Object::Create("Showroom");
    room.SetPosition(Centre);
    const TexturePtr wall = Texture::Lazy(WallPicture, {.Repeats = true});
    AddShape(room, "Wall", Material::Make("Unlit", {{"_MainTex", wall}}), Wall);
    AddShape(room, "Floor", Material::Make("MirrorFloor"), Floor);
    Object& lamp = room.AddChild("KeyLight");
    lamp.SetRotation(Math::LookRotation(SunDirection));
    lamp.Add<Light>().Colour = SunColor;
    return room;
}

TexturePtr Thumbnail(std::string_view carKey, Color body, Color rims, Vec2 pixels) {
    // The picture is rendered later, so the key is copied into a string of its own; the caller's
    // view may be gone by then.
    return Texture::FromStill(int(pixels.x), int(pixels.y), [key = std::string(carKey), body, rims] {
        const CarModel& car = CarModel::Get(key);
        Still still;
        car.AddTo(still, body, rims);
        // Small cars come a little nearer, so that none is lost in its frame.
        const Vec3 size = car.Layout().Size;
        still.LookAt = {0, size.y * 0.42f, 0.12f};
        // The distance grows with the car: one 4.4 m long and 1.4 m high is seen from 4.4 + 3.3 +
        // 1.26 = 8.96 m.
        still.Eye = still.LookAt + glm::normalize(Vec3{0.8f, 0.15f, 0.66f}) * (4.4f + size.z * 0.75f + size.y * 0.9f);
        still.FieldOfView = 17;
        still.Air = StudioLighting();
        still.SunDirection = SunDirection;
        still.SunColor = SunColor;
        return still;
    });
}

} // namespace vx::Showroom
