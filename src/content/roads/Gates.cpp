#include "content/roads/Gates.h"

#include "content/models/kit/Placing.h"
#include "content/models/kit/Shapes.h"
#include "content/roads/PieceSite.h"
#include "engine/render/Canvas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "world/camera/DisableRednererOnTopCamera.h"
#include "world/scenery/MeshCombiner.h"

namespace vx {
namespace {

constexpr float HalfSpan = PieceSite::HalfWidth + 0.7f; // To the middle of each tower.
constexpr float BannerBottom = 5.2f;
constexpr float BannerHeight = 1.8f;
constexpr float Top = BannerBottom + BannerHeight;
constexpr float TowerHalfWidth = 0.5f;
constexpr Color Yellow = Color::Bytes(255, 185, 0);
constexpr Color Ink = Color::Hex(0x14161c);
constexpr Color Bulb = Color::Hex(0xfff0c0);
constexpr Color Steel = Color::Hex(0x30343e);

struct GateStyle {
    const char* Template;
    const char* Caption;
    Color Accent;
    bool IsChequered;
};
constexpr GateStyle Styles[] = {{"CheckPoint", "CHECKPOINT", Yellow, false},
                                {"FinishCheckPoint", "FINISH", Colors::White, true}};

Shape Block(Vec3 centre, Vec3 size, Color colour, float glow = 0) {
    return Shapes::Box(size).Move(centre).Paint(colour, {.Emission = glow});
}

/// The right one: a plinth, a column with chevrons that point at the road, a beacon and a pennant.
Shape BuildTower(const GateStyle& style) {
    constexpr int Chevrons = 6;
    constexpr float Width = 2 * TowerHalfWidth;
    constexpr float Height = Top + 0.3f;
    constexpr Surface Lit{.Emission = 0.9f};
    Shape tower = Block({0, 0.55f, 0}, {Width + 0.2f, 1.1f, Width + 0.5f}, style.Accent, 0.5f);
    tower.Add(Block({0, Height / 2, 0}, {Width, Height, Width}, Ink));
    tower.Add(Block({0, Height + 0.15f, 0}, {Width + 0.2f, 0.3f, Width + 0.2f}, style.Accent, 1));
    tower.Add(Block({-TowerHalfWidth, Height / 2, 0}, {0.06f, Height, 0.2f}, style.Accent, 1));
    tower.Add(Block({0, Height + 1.3f, 0}, {0.08f, 2.2f, 0.08f}, Colors::White));
    tower.Add(
        Shape()
            .AddFace({Vec3{0, Height + 1.3f, 0}, {0, Height + 2.4f, 0}, {1.9f, Height + 1.75f, 0}}, -Axis::Forward)
            .Paint(Yellow, Lit));
    for (int i = 0; i < 2 * Chevrons; ++i) {
        const float arm = i % 2 == 0 ? 0.38f : -0.38f;
        tower.Add(Shape()
                      .AddFace({Vec3{-0.4f, 0, 0}, {0.02f, arm, 0}, {0.4f, arm, 0}, {-0.02f, 0, 0}}, -Axis::Forward)
                      .Paint(style.Accent, Lit)
                      .Move({0, 1.75f + float(i / 2) * 0.98f, -TowerHalfWidth - 0.05f}));
    }
    return tower.Move({HalfSpan, 0, 0});
}

/// It carries the banner, between two rows of bulbs.
MeshData BuildBeam() {
    constexpr int Bulbs = 24;
    constexpr float Length = 2 * (HalfSpan - TowerHalfWidth);
    constexpr float Border = 0.3f;
    Shape beam = Block({0, BannerBottom + BannerHeight / 2, 0}, {Length, BannerHeight + 2 * Border, 0.4f}, Steel);
    for (int bulb = 0; bulb < Bulbs; ++bulb) {
        for (const float y : {BannerBottom - Border / 2, Top + Border / 2}) {
            beam.Add(Shapes::Panel({0.3f, 0.14f})
                         .Move({Length * ((float(bulb) + 0.5f) / Bulbs - 0.5f), y, -0.3f})
                         .Paint(Bulb, {.Emission = 1}));
        }
    }
    return beam.ToMesh();
}

/// One tower and its mirror image, joined so that they are one draw.
void AddTowers(Object& root, const GateStyle& style, const MaterialPtr& material) {
    Object& towers = root.AddChild("Towers");
    for (const float side : {-1.0f, 1.0f}) {
        AddShape(towers, "Tower", material, [style] { return BuildTower(style); }).SetLocalScale({side, 1, 1});
    }
    MeshCombiner2 combiner;
    combiner.MergedObjects = {towers.AddChild("Both")};
    towers.Add<MeshCombiner2>(combiner);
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
    AddTowers(root, style, plain);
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
