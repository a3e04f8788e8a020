#include "content/roads/Gates.h"

#include "content/roads/PieceSite.h"
#include "engine/render/Canvas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "world/camera/DisableRednererOnTopCamera.h"

namespace vx {
namespace {

constexpr float HalfSpan = PieceSite::HalfWidth + 0.45f; // To the middle of each tower.
constexpr float BannerBottom = 5.2f;
constexpr float BannerHeight = 1.8f;
constexpr float Top = BannerBottom + BannerHeight;
constexpr float TowerHalfWidth = 0.35f;
constexpr Color Yellow = Color::Bytes(255, 185, 0);
constexpr Color Ink = Color::Hex(0x14161c);
constexpr Color Steel = Color::Hex(0x30343e);

struct GateStyle {
    const char* Template;
    const char* Caption;
    Color Accent;
    bool IsChequered;
};
constexpr GateStyle Styles[] = {{"CheckPoint", "CHECKPOINT", Yellow, false},
                                {"FinishCheckPoint", "FINISH", Colors::White, true}};

void AddBlock(MeshData& mesh, Vec3 centre, Vec3 half, Color colour, Surface finish = {}) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 out{0}, right{0}, up{0};
            out[axis] = side * half[axis];
            up[(axis + 1) % 3] = half[(axis + 1) % 3];
            right[(axis + 2) % 3] = side * half[(axis + 2) % 3];
            mesh.AddPanel(centre + out, right, up, colour, finish);
        }
    }
}

MeshData BuildTowers(const GateStyle& style) {
    constexpr int Bands = 10;
    constexpr float BandHeight = (Top + 0.4f) / Bands;
    MeshData mesh;
    for (const float side : {-1.0f, 1.0f}) {
        for (int band = 0; band < Bands; ++band) {
            const bool isBright = band % 2 == 1;
            AddBlock(mesh, {side * HalfSpan, (float(band) + 0.5f) * BandHeight, 0},
                     {TowerHalfWidth, BandHeight / 2, TowerHalfWidth}, isBright ? style.Accent : Ink,
                     {.Emission = isBright ? 0.8f : 0});
        }
    }
    return mesh;
}

MeshData BuildBeam() {
    MeshData mesh;
    AddBlock(mesh, {0, BannerBottom + BannerHeight / 2, 0}, {HalfSpan - TowerHalfWidth, BannerHeight / 2 + 0.12f, 0.2f},
             Steel);
    return mesh;
}

MeshData BuildPanel(Vec3 centre, Vec3 up) {
    MeshData mesh;
    mesh.AddPanel(centre, Axis::Right * (HalfSpan - TowerHalfWidth - 0.1f), up);
    return mesh;
}

void Chequer(Canvas& canvas, float x, int columns, int rows, float cell, Color colour) {
    for (int i = 0; i < columns * rows; ++i) {
        if ((i % columns + i / columns) % 2 == 0) {
            canvas.Rectangle({x + float(i % columns) * cell, float(i / columns) * cell, cell, cell});
        }
    }
    canvas.Fill(colour);
}

Image DrawBanner(const GateStyle& style) {
    constexpr int Width = 1024;
    constexpr int Height = 128;
    constexpr float EndWidth = 192;
    Canvas canvas(Width, Height, Ink);
    for (const float start : {0.0f, Width - EndWidth}) {
        if (style.IsChequered) {
            Chequer(canvas, start, 6, 4, Height / 4, style.Accent);
            continue;
        }
        for (int stripe = 0; stripe < 3; ++stripe) {
            const float x = start + 14 + float(stripe) * 52;
            canvas.Polygon({{x + 30, 16}, {x + 60, 16}, {x + 30, Height - 16}, {x, Height - 16}}).Fill(style.Accent);
        }
    }
    canvas
        .Text(style.Caption, {Width / 2, Height / 2},
              {.Size = 112, .Font = Canvas::Face::eBoldItalic, .MaxWidth = Width - 2 * EndWidth - 40})
        .Fill(style.IsChequered ? Yellow : Colors::White);
    return canvas.ToImage();
}

Image DrawLine(const GateStyle& style) {
    Canvas canvas(448, 64);
    Chequer(canvas, 0, 28, 4, 16, style.Accent.WithAlpha(0.9f));
    return canvas.ToImage();
}

void BuildGate(Object& root, const GateStyle& style) {
    const auto add = [&root](const char* name, Mesh::Generator mesh, MaterialPtr material) -> Object& {
        return root.AddChild(name).Add<MeshRenderer>(Mesh::Lazy(std::move(mesh)), std::move(material)).Owner();
    };
    const auto printed = [&style](const char* shader, Image (*draw)(const GateStyle&)) {
        return Material::Make(shader,
                              {{"_MainTex", Texture::Lazy([style, draw] { return draw(style); }, {.Mipmaps = true})}});
    };
    const MaterialPtr plain = Material::Make("Diffuse");
    add(
        "Towers", [style] { return BuildTowers(style); }, plain);
    add(
        "Line",
        [] {
            return BuildPanel({0, 0.01f, 0}, Axis::Forward);
        },
        printed("Decal", DrawLine));
    // From above, the span would hide the traffic behind it.
    add("Beam", BuildBeam, plain).Add<DisableRednererOnTopCamera>();
    add(
        "Banner",
        [] {
            return BuildPanel({0, BannerBottom + BannerHeight / 2, -0.3f}, Axis::Up * (BannerHeight / 2));
        },
        printed("Unlit", DrawBanner))
        .Add<DisableRednererOnTopCamera>();
}

} // namespace

void AddGateTemplates() {
    for (const GateStyle& style : Styles) {
        Templates::Add(style.Template, [style](Object& root) { BuildGate(root, style); });
    }
}

} // namespace vx
