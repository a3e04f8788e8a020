#include "content/roads/RoadLook.h"

#include "engine/render/Canvas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace vx {
namespace {

constexpr float HalfWidth = PieceSite::HalfWidth;
constexpr float MarkingPeriod = 10; // Metres; it divides every piece's length, so the dashes run on over the joints.
constexpr float GroundHalfWidth = 700;
constexpr float RailHeight = 0.7f;
constexpr float TunnelHeight = 11; // Above the high chase camera.

Image DrawAsphalt(bool isTwoWay) {
    constexpr int Side = 512;
    Canvas canvas(Side, Side, Color::Hex(0x4a4c52));
    const auto line = [&canvas](float x, float share, Color colour) {
        constexpr float Width = 0.15f / (2 * HalfWidth) * Side;
        canvas.Rectangle({(x / HalfWidth + 1) / 2 * Side - Width / 2, 0, Width, share * Side}).Fill(colour);
    };
    const Color white = Color::Hex(0xe8e8e4);
    for (const float side : {-1.0f, 1.0f}) {
        line(side * 6.6f, 1, white);
        line(side * 3.3f, 0.35f, white);
        if (isTwoWay) {
            line(side * 0.14f, 1, Color::Hex(0xf2b81c));
        }
    }
    if (!isTwoWay) {
        line(0, 0.35f, white);
    }
    return canvas.ToImage();
}

MeshData BuildAsphalt(float length) {
    MeshData mesh;
    mesh.AddPanel(Vec3{0}, Axis::Right * HalfWidth, Axis::Forward * (length / 2));
    for (Vertex& vertex : mesh.Vertices) {
        vertex.Uv.y *= length / MarkingPeriod;
    }
    return mesh;
}

MeshData BuildRoadside(const PieceSite& site) {
    const Color concrete = Color::Hex(0xb4b2ac);
    MeshData mesh;
    const auto addWall = [&](float side, Stretch stretch, float height) {
        mesh.AddPanel({side * (HalfWidth + 0.1f), height / 2, stretch.Middle()},
                      Axis::Forward * (-side * stretch.Length() / 2), Axis::Up * (height / 2), concrete);
    };
    for (const float side : {-1.0f, 1.0f}) {
        mesh.AddPanel({side * (HalfWidth + GroundHalfWidth / 2), 0, 0}, Axis::Right * (GroundHalfWidth / 2),
                      Axis::Forward * (site.Length / 2), site.RoadData["ground"].Colour());
        addWall(side, site.Whole(), RailHeight);
        if (site.Tunnel) {
            addWall(side, *site.Tunnel, TunnelHeight);
        }
    }
    if (site.Tunnel) {
        mesh.AddPanel({0, TunnelHeight, site.Tunnel->Middle()}, Axis::Right * (HalfWidth + 0.1f),
                      Axis::Forward * (-site.Tunnel->Length() / 2), concrete);
    }
    return mesh;
}

const MaterialPtr& AsphaltMaterial(bool isTwoWay) {
    const auto make = [](bool twoWay) {
        return Material::Make("Diffuse",
                              {{"_MainTex", Texture::Lazy([twoWay] { return DrawAsphalt(twoWay); }, TiledTexture)}});
    };
    static const MaterialPtr oneWay = make(false);
    static const MaterialPtr twoWay = make(true);
    return isTwoWay ? twoWay : oneWay;
}

} // namespace

void DressPiece(Object& look, const PieceSite& site, TimeOfDayManager& /*lighting*/) {
    static const MaterialPtr plain = Material::Make("Diffuse");
    look.AddChild("Asphalt").Add<MeshRenderer>(Mesh::Lazy([length = site.Length] { return BuildAsphalt(length); }),
                                               AsphaltMaterial(site.IsTwoWay));
    look.AddChild("Roadside").Add<MeshRenderer>(Mesh::Lazy([site] { return BuildRoadside(site); }), plain);
}

TexturePtr PieceReflection(const PieceSite& /*site*/, bool inTunnel) {
    static const TexturePtr tunnel = Texture::Cubemap(32, [](Vec3 towards) {
        const bool isLamp = std::abs(towards.x) < 0.25f && std::sin(6 * std::atan2(towards.y, towards.z)) > 0.6f;
        return isLamp ? Color::Hex(0xffe2b0) : Color::Hex(0x2a2824);
    });
    return inTunnel ? tunnel : nullptr;
}

} // namespace vx
