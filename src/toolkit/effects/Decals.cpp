// What a car leaves on the road: its shadow, the light of its headlamps, and tyre marks.
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "toolkit/effects/Effects.h"

namespace vx::Effects {
namespace {

/// Metres above the road, clear of its markings.
constexpr float Lift = 0.025f;

/// A metre square on the ground, whose texture's top points forwards.
const MeshPtr& GroundSquare() {
    static const MeshPtr mesh = Mesh::Lazy([] {
        MeshData square;
        square.AddPanel(Vec3{0}, Axis::Right * 0.5f, Axis::Forward * 0.5f);
        return square;
    });
    return mesh;
}

MaterialPtr DecalOf(const char* shader, int width, int height, Color (*colourAt)(Vec2)) {
    return Material::Make(shader,
                          {{"_MainTex", Texture::Lazy([=] { return Image::Generate(width, height, colourAt); })}});
}

MeshRenderer& AddDecal(Object& parent, const char* name, Vec2 centre, Vec2 size, const MaterialPtr& material) {
    Object& object = parent.AddChild(name, {centre.x, Lift, centre.y});
    object.SetLocalScale({size.x, 1, size.y});
    return object.Add<MeshRenderer>(GroundSquare(), material);
}

Color ShadowAt(Vec2 uv) {
    // The distance from a rectangle, in half widths of a car twice as long as wide.
    const float outside = glm::length(glm::max(glm::abs(uv * 2.0f - 1.0f) * Vec2{1, 2} - Vec2{0.42f, 1.42f}, 0.0f));
    return Colors::Black.WithAlpha(0.82f * (1 - glm::smoothstep(0.05f, 0.56f, outside)));
}

Color BeamAt(Vec2 uv) {
    const float along = 1 - uv.y;
    const float spread = 0.1f + 0.42f * along;
    float light = 0;
    for (const float side : {-1.0f, 1.0f}) {
        light += 1 - glm::smoothstep(0.0f, spread * 1.4f, std::abs(uv.x * 2 - 1 - side * 0.2f));
    }
    return Colors::White.WithAlpha(light * 0.7f * glm::smoothstep(0.0f, 0.12f, along) * uv.y * uv.y);
}

Color TreadAt(Vec2 uv) {
    const float edges = glm::smoothstep(0.0f, 0.2f, std::min(uv.x, 1 - uv.x));
    return Colors::White.WithAlpha(edges * (0.72f + 0.14f * std::cos(uv.x * 8 * Pi)));
}

} // namespace

MaterialPtr SkidMarkMaterial() {
    static const MaterialPtr material = DecalOf("Decal", 32, 1, TreadAt);
    return material;
}

Object& AddCarShadow(Object& parent, float width, float length) {
    constexpr float Spill = 0.8f; // Metres of soft edge, over both sides.
    static const MaterialPtr material = DecalOf("Decal", 32, 64, ShadowAt);
    return AddDecal(parent, "Shadow", Vec2{0}, Vec2{width, length} + Spill, material).Owner();
}

Object& AddHeadlightBeam(Object& parent, Vec3 bumper, Beam beam) {
    static const MaterialPtr material = DecalOf("GlowDecal", 64, 64, BeamAt);
    const bool isLong = beam == Beam::eLong;
    const Vec2 size = isLong ? Vec2{7, 30} : Vec2{6, 14};
    MeshRenderer& renderer =
        AddDecal(parent, isLong ? "LongBeam" : "ShortBeam", {bumper.x, bumper.z + size.y / 2}, size, material);
    renderer.Tint = Color::Hex(0xffeccc, isLong ? 0.5f : 0.4f);
    return renderer.Owner();
}

} // namespace vx::Effects
