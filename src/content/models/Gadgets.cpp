/*
 * Builds three race props from generated shapes: a drone, an advertising board and an arrow. Each
 * Add function hangs its objects under the given parent and passes mesh or picture makers along,
 * to be run when needed. The drone's propellers are separate objects, so that they can spin while
 * the frame stays one mesh.
 */
#include "content/models/Gadgets.h"

#include "engine/render/Canvas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "toolkit/body/Coat.h"
#include "toolkit/shapes/Placing.h"
#include "toolkit/shapes/Shapes.h"

namespace vx {

namespace {

constexpr Vec3 RotorPlace{0.62f, 0.1f, 0.62f};
constexpr float RotorRadius = 0.36f;
constexpr Color Yellow = Color::Hex(0xffb900);

// Models the right front corner first and mirrors it twice. What is added between the two
// mirrorings appears twice, and what comes after them once.
Shape DroneFrame() {
    Shape corner = Coated("carbon", Shapes::Tube({{0.1f, 0, 0.15f}, RotorPlace - Axis::Up * 0.1f}, 0.04f, 5));
    corner.Add(
        Coated("alloy", Shapes::Lathe({{0, -0.16f}, {0.07f, -0.13f}, {0.06f, -0.01f}, {0, 0}}, 8).Move(RotorPlace)));
    const float guard = RotorRadius + 0.02f;
    Shape ring = Shapes::Lathe({{guard, -0.05f}, {guard + 0.03f, 0}, {guard, 0.05f}, {guard, -0.05f}}, 14);
    corner.Add(ring.Paint(Yellow, Surfaces::Plastic).Move(RotorPlace));
    corner.Add(Coated("red", Shapes::Ellipsoid(Vec3{0.045f}, 6).Move(RotorPlace - Axis::Up * 0.17f)));
    // Copies the corner to the rear. It must come before the hangers are added, or there would be
    // four of them.
    corner.Add(Shape(corner).Scale({1, 1, -1}));
    corner.Add(Coated("alloy", Shapes::Tube({{0.15f, -0.05f, -0.1f}, {0.4f, -0.42f, -0.1f}}, 0.018f, 4)));
    // Mirroring gives the left half; the hull follows it, as it already spans both sides.
    corner.Mirror().Add(Coated("white", Shapes::Pillow({0.46f, 0.26f, 0.8f})));
    return corner.Add(Coated("piano", Shapes::Ellipsoid({0.15f, 0.08f, 0.1f}, 8).Move({0, 0, -0.34f})));
}

Shape Propeller() {
    // Pitched by 14 degrees, then moved out by half its length so that its inner end meets the
    // axis. A half turn makes the second blade.
    Shape blade = Shapes::Box({RotorRadius, 0.008f, 0.07f}).Turn(Vec3{14, 0, 0}).Move({RotorRadius / 2, 0, 0});
    return Coated("plastic", blade.Add(Shape(blade).Turn(Vec3{0, 180, 0})));
}

/// The game's own poster, which a board shows until an advertisement replaces it.
Image Poster(float aspect) {
    constexpr float Height = 128;
    // The height is fixed and the width follows the board: an aspect of 3 gives 384 by 128 pixels.
    const Vec2 size{std::round(Height * aspect), Height};
    Canvas canvas(int(size.x), int(size.y));
    canvas.Paint(Brush::Linear({0, 0}, size, {{0, Color::Hex(0x1b2a52)}, {1, Color::Hex(0x0a0e1a)}}));
    canvas.Polygon({{0, Height}, {0, Height * 0.88f}, {size.x, Height * 0.74f}, size}).Fill(Yellow);
    canvas.Text("VORTAXA", size * Vec2{0.5f, 0.42f},
                {.Size = 56, .Font = Canvas::Face::eBoldItalic, .MaxWidth = size.x * 0.88f});
    return canvas.Fill(Colors::White).ToImage();
}

Shape Arrow() {
    constexpr float Depth = 0.12f;
    Shape arm = Shapes::Extrude(Outlines::Around({{0, 0}, {0.42f, 0.42f}, {0.42f, 0.68f}, {0, 0.27f}}), Depth).Mirror();
    Shape arrow = Shape(arm).Paint(Yellow);
    // `arrow` already holds a copy of the arm at full size, so scaling `arm` in place here alters
    // only the second, smaller chevron above it.
    arrow.Add(arm.Scale(Vec3{0.8f}).Paint(Color::Hex(0xff7a1a)).Move({0, 0.42f, 0}));
    for (Vertex& vertex : arrow.Vertices) { // It is unlit, so its edges are shaded by hand.
        // Faces towards ±z keep their full colour, and edges square to z drop to 65 percent.
        vertex.Colour = vertex.Colour.Shaded(0.65f + 0.35f * std::abs(vertex.Normal.z));
    }
    return arrow.Move(Axis::Up);
}

} // namespace

DroneParts AddDroneModel(Object& parent) {
    const MaterialPtr look = Material::Make("Vehicle");
    AddShape(parent, "Frame", look, DroneFrame);
    // The mesh is turned by +90 degrees and its object by -90. The two cancel for the blades, but
    // leave the object's local z pointing up as the spin axis.
    const MeshPtr propeller = Mesh::Lazy([] { return Propeller().Turn(Vec3{90, 0, 0}).ToMesh(); });
    DroneParts parts;
    for (size_t i = 0; i < parts.Propellers.size(); ++i) {
        // The lowest bit of i picks the side and the next one the end: 0 is left rear, 1 right
        // rear, 2 left front and 3 right front.
        parts.Propellers[i] = &parent.AddChild("Propeller", RotorPlace * Vec3{i % 2 ? 1 : -1, 1, i / 2 ? 1 : -1});
        parts.Propellers[i]->SetLocalEuler({-90, 0, 0});
        parts.Propellers[i]->Add<MeshRenderer>(propeller, look);
    }
    return parts;
}

Object& AddDroneBoard(Object& parent, Vec2 size) {
    const TexturePtr poster = Texture::Lazy([size] { return Poster(size.x / size.y); }, {.Mipmaps = true});
    Object& board = AddShape(parent, "Board", Material::Make("Unlit", {{"_MainTex", poster}}),
                             [size] { return Shapes::Panel(size); });
    // At 4 cm back and 6 cm deep, the frame's front lies 1 cm behind the picture, and it shows 4
    // cm beyond it on each side.
    AddShape(board, "Frame", Material::Make("Vehicle"),
             [size] {
                 return Coated("alloy", Shapes::Box({size + 0.08f, 0.06f}, 0.015f));
             },
             {0, 0, 0.04f});
    return board;
}

Object& AddOpponentArrow(Object& parent) { return AddShape(parent, "Arrow", Material::Make("Unlit"), Arrow); }

} // namespace vx
