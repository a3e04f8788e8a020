/*
 * Registers a template for each entry of Styles, whose builder makes the gate twice under one
 * root: once for the open road and once for a tunnel. BuildGate prepares three materials that both
 * builds share, BuildFrame puts the towers, line, beam and banner under one child, and GateFit
 * receives the two results. A Frame holds the measures and a GateStyle the looks, so the same
 * geometry code serves both builds of both gates. Lazy meshes and pictures may be made on any
 * thread, so their generators work from copies.
 */
#include "content/roads/Gates.h"

#include "content/roads/PieceSite.h"
#include "engine/render/Canvas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "toolkit/shapes/Placing.h"
#include "toolkit/shapes/Shapes.h"
#include "world/camera/DisableRednererOnTopCamera.h"
#include "world/road/GateFit.h"
#include "world/scenery/MeshCombiner.h"

#include <algorithm>

namespace vx {
namespace {

/// Where one build of a gate puts its parts, in metres from the middle of the road.
struct Frame {
    float HalfSpan; ///< To the middle of each tower.
    float TowerHalfWidth;
    float TowerHeight;
    float BannerBottom;
    float BannerHeight;
    // Must not exceed HalfSpan - TowerHalfWidth, or the beam runs into the towers. In the open
    // both are 7.15 m, so it ends flush with their inner faces; under a roof it stops 0.2 m short
    // of them.
    float BeamHalfLength;
    float Border; ///< Of the beam, round the banner; the bulbs run along it.
    int Chevrons;
    float ChevronsFrom;
    bool HasPennant;
    float HangerX; ///< Rods from the beam up to a tunnel's vault; none at 0.

    float Top() const { return BannerBottom + BannerHeight; }
};

// Comes on top of TowerHeight: the roofed tower ends at 3.85 + 0.3 = 4.15 m, still below the
// vault's spring.
constexpr float TowerCap = 0.3f;
// Out in the open the towers carry the beam, which the high camera does not see.
constexpr Frame OpenFrame{.HalfSpan = PieceSite::HalfWidth + 0.7f,
                          .TowerHalfWidth = 0.5f,
                          .TowerHeight = 5.2f + 1.8f + 0.3f,
                          .BannerBottom = 5.2f,
                          .BannerHeight = 1.8f,
                          .BeamHalfLength = PieceSite::HalfWidth + 0.2f,
                          .Border = 0.3f,
                          .Chevrons = 6,
                          .ChevronsFrom = 1.75f,
                          .HasPennant = true,
                          .HangerX = 0};
// A tunnel's wall stands 7.9 m out and its vault springs from 4.4 m there, 6.9 m high above the barriers: the towers
// keep to the walkway below the spring, and the beam hangs from the vault.
constexpr Frame RoofedFrame{.HalfSpan = 7.4f,
                            .TowerHalfWidth = 0.3f,
                            .TowerHeight = 3.85f,
                            .BannerBottom = 4.7f,
                            .BannerHeight = 1.4f,
                            .BeamHalfLength = 6.9f,
                            .Border = 0.2f,
                            .Chevrons = 3,
                            .ChevronsFrom = 1.2f,
                            .HasPennant = false,
                            .HangerX = 5.5f};
constexpr float RoofHeightAtHanger = 8.3f; // The vault's, 5.5 m from the middle.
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

// The glow is the paint's emission; at the default of 0 the block gives off no light of its own.
Shape Block(Vec3 centre, Vec3 size, Color colour, float glow = 0) {
    return Shapes::Box(size).Move(centre).Paint(colour, {.Emission = glow});
}

/// The right one: a plinth, a column with chevrons that point at the road, a beacon and a pennant.
Shape BuildTower(const GateStyle& style, const Frame& frame) {
    const float width = 2 * frame.TowerHalfWidth;
    const float height = frame.TowerHeight;
    constexpr Surface Lit{.Emission = 0.9f};
    Shape tower = Block({0, 0.55f, 0}, {width + 0.2f, 1.1f, width + 0.5f}, style.Accent, 0.5f);
    tower.Add(Block({0, height / 2, 0}, {width, height, width}, Ink));
    tower.Add(Block({0, height + TowerCap / 2, 0}, {width + 0.2f, TowerCap, width + 0.2f}, style.Accent, 1));
    // The road lies towards -x of the right tower, so this bright strip marks the edge that faces
    // it.
    tower.Add(Block({-frame.TowerHalfWidth, height / 2, 0}, {0.06f, height, 0.2f}, style.Accent, 1));
    if (frame.HasPennant) {
        tower.Add(Block({0, height + 1.3f, 0}, {0.08f, 2.2f, 0.08f}, Colors::White));
        tower.Add(
            Shape()
                .AddFace({Vec3{0, height + 1.3f, 0}, {0, height + 2.4f, 0}, {1.9f, height + 1.75f, 0}}, -Axis::Forward)
                .Paint(Yellow, Lit));
    }
    // Narrow towers get smaller chevrons, so that they stay on the column: 0.38 m for a half width
    // of 0.5, and about 0.23 m for 0.3.
    const float arm = std::min(0.38f, frame.TowerHalfWidth * 0.76f);
    // Each chevron is two slanted strips, one rising and one falling from a shared tip at -arm, on
    // the road's side. The integer division i / 2 gives both the same height, so strips 4 and 5
    // form the third chevron, 1.96 m above the first. They stand 5 cm in front of the column.
    for (int i = 0; i < 2 * frame.Chevrons; ++i) {
        const float rise = i % 2 == 0 ? arm : -arm;
        tower.Add(Shape()
                      .AddFace({Vec3{-arm - 0.02f, 0, 0}, {0.02f, rise, 0}, {arm + 0.02f, rise, 0}, {-0.02f, 0, 0}},
                               -Axis::Forward)
                      .Paint(style.Accent, Lit)
                      .Move({0, frame.ChevronsFrom + float(i / 2) * 0.98f, -frame.TowerHalfWidth - 0.05f}));
    }
    // The offset is baked into the shape, so that mirroring it about x = 0 gives the left tower in
    // its place.
    return tower.Move({frame.HalfSpan, 0, 0});
}

/// It carries the banner, between two rows of bulbs.
MeshData BuildBeam(const Frame& frame) {
    constexpr int Bulbs = 24;
    const float length = 2 * frame.BeamHalfLength;
    const float border = frame.Border;
    Shape beam = Block({0, frame.BannerBottom + frame.BannerHeight / 2, 0},
                       {length, frame.BannerHeight + 2 * border, 0.4f}, Steel);
    for (int bulb = 0; bulb < Bulbs; ++bulb) {
        // Each row runs along the middle of a border strip, clear of the banner. The bulbs and the
        // banner share the plane z = -0.3, in front of the beam's face at -0.2, so they must not
        // overlap.
        for (const float y : {frame.BannerBottom - border / 2, frame.Top() + border / 2}) {
            beam.Add(Shapes::Panel({0.3f, border * 0.47f})
                         .Move({length * ((float(bulb) + 0.5f) / Bulbs - 0.5f), y, -0.3f})
                         .Paint(Bulb, {.Emission = 1}));
        }
    }
    if (frame.HangerX > 0) {
        // The rods start at the beam's upper edge, 4.7 + 1.4 + 0.2 = 6.3 m up, and so need 2 m to
        // reach the vault.
        const float from = frame.Top() + border;
        for (const float x : {-frame.HangerX, frame.HangerX}) {
            beam.Add(Block({x, (from + RoofHeightAtHanger) / 2, 0}, {0.1f, RoofHeightAtHanger - from, 0.1f}, Steel));
        }
    }
    return beam.ToMesh();
}

/// One tower and its mirror image, joined so that they are one draw.
void AddTowers(Object& root, const GateStyle& style, const Frame& frame, const MaterialPtr& material) {
    Object& towers = root.AddChild("Towers");
    for (const float side : {-1.0f, 1.0f}) {
        // A scale of -1 on x turns the right tower into the left one, with its chevrons still
        // pointing at the road.
        AddShape(towers, "Tower", material, [style, frame] {
            return BuildTower(style, frame);
        }).SetLocalScale({side, 1, 1});
    }
    MeshCombiner2 combiner;
    combiner.MergedObjects = {towers.AddChild("Both")};
    towers.Add<MeshCombiner2>(combiner);
}

// Takes half extents: the panel reaches halfWidth to each side of the centre and the full length
// of up both ways.
MeshData BuildPanel(Vec3 centre, float halfWidth, Vec3 up) {
    MeshData mesh;
    mesh.AddPanel(centre, Axis::Right * halfWidth, up);
    return mesh;
}

// Paints the cells whose column and row add up to an even number, beginning with the top left one,
// and leaves the others as they were. All cells go into one path that is filled once.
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
    // The same motif at both ends, from 0 and from 832. Six cells of 32 pixels make up the 192 of
    // an end, and four rows the height of 128.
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
    // The caption gets at most 1024 - 2 * 192 - 40 = 600 pixels, which leaves 20 free on each
    // side.
    canvas
        .Text(style.Caption, {Width / 2, Height / 2},
              {.Size = 112, .Font = Canvas::Face::eBoldItalic, .MaxWidth = Width - 2 * EndWidth - 40})
        .Fill(style.IsChequered ? Yellow : Colors::White);
    return canvas.ToImage();
}

Image DrawLine(const GateStyle& style) {
    Canvas canvas(448, 64);
    // 28 by 4 cells of 16 pixels fill the picture exactly. On a panel about 14 m wide and 2 m deep
    // each becomes a square of about half a metre, so a change to one size calls for a change to
    // the other.
    Chequer(canvas, 0, 28, 4, 16, style.Accent.WithAlpha(0.9f));
    return canvas.ToImage();
}

/// One build: towers, a line across the road, and the beam with its banner.
Object& BuildFrame(Object& root, const char* name, const Frame& frame, const GateStyle& style, const MaterialPtr& plain,
                   const MaterialPtr& line, const MaterialPtr& banner) {
    Object& built = root.AddChild(name);
    // Returns the new part's object instead of its renderer, so that the calls below can add
    // further components to it.
    const auto add = [&built](const char* part, Mesh::Generator mesh, const MaterialPtr& material) -> Object& {
        return built.AddChild(part)
            .Add<MeshRenderer>(Mesh::Lazy(std::move(mesh), Making::eOnAnyThread), material)
            .Owner();
    };
    AddTowers(built, style, frame, plain);
    add(
        "Line",
        [frame] {
            // Ends 0.1 m short of the towers, and lies a centimetre up so that it does not share a
            // plane with the asphalt.
            return BuildPanel({0, 0.01f, 0}, frame.HalfSpan - frame.TowerHalfWidth - 0.1f, Axis::Forward);
        },
        line);
    // From above, the span would hide the traffic behind it.
    add(
        "Beam", [frame] { return BuildBeam(frame); }, plain)
        .Add<DisableRednererOnTopCamera>();
    add(
        "Banner",
        [frame] {
            // The banner keeps its shape, so that the caption does not stretch.
            const float halfWidth =
                frame.BannerHeight / OpenFrame.BannerHeight * (OpenFrame.HalfSpan - OpenFrame.TowerHalfWidth - 0.1f);
            // In the open this is 7.05 m. Under a roof the lower banner shrinks it to 1.4 / 1.8 of
            // that, about 5.5 m, well within the beam.
            return BuildPanel({0, frame.BannerBottom + frame.BannerHeight / 2, -0.3f},
                              std::min(halfWidth, frame.BeamHalfLength - 0.1f), Axis::Up * (frame.BannerHeight / 2));
        },
        banner)
        .Add<DisableRednererOnTopCamera>();
    return built;
}

void BuildGate(Object& root, const GateStyle& style) {
    // The inner lambda copies style and draw, because the picture may be drawn after BuildGate has
    // returned.
    const auto printed = [&style](const char* shader, Image (*draw)(const GateStyle&)) {
        return Material::Make(shader, {{"_MainTex", Texture::Lazy([style, draw] { return draw(style); },
                                                                  {.Mipmaps = true}, Making::eOnAnyThread)}});
    };
    const MaterialPtr plain = Material::Make("Diffuse");
    const MaterialPtr line = printed("Decal", DrawLine);
    const MaterialPtr banner = printed("Unlit", DrawBanner);
    auto& fit = root.Add<GateFit>();
    fit.Open = BuildFrame(root, "Open", OpenFrame, style, plain, line, banner);
    fit.Roofed = BuildFrame(root, "Roofed", RoofedFrame, style, plain, line, banner);
    // Both builds stand in the same place, so only one may be active at a time; a gate starts out
    // as the open one.
    fit.Roofed->SetActive(false);
}

} // namespace

void AddGateTemplates() {
    for (const GateStyle& style : Styles) {
        Templates::Add(style.Template, [style](Object& root) { BuildGate(root, style); });
    }
}

} // namespace vx
