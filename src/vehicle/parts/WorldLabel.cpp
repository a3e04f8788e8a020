#include "vehicle/parts/WorldLabel.h"

#include "engine/render/Canvas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace vx {

namespace {

constexpr int PixelsHigh = 48;
constexpr float LetterSize = PixelsHigh * 1.1f; // Pixels to the em: capitals fill most of the height.
constexpr float EdgePixels = 1;                 // Kept clear above and below, so that no letter touches the edge.

// Capitals stand centred. Letters that reach further, such as accents, descenders and some Cyrillic, move the line
// up or down as far as needed, and only a line that cannot fit even so is drawn smaller.
Image Lettering(const std::string& text, Vec2 size, Color colour) {
    const Vec2 pixels{std::round(PixelsHigh * size.x / size.y), PixelsHigh};
    Canvas canvas(int(pixels.x), PixelsHigh);
    Canvas::TextStyle style{.Size = LetterSize, .MaxWidth = pixels.x - 2};
    Vec2 point = pixels / 2.0f;
    const float room = PixelsHigh - 2 * EdgePixels;
    Rect ink = canvas.TextInk(text, point, style);
    if (ink.Height > room) {
        style.Size *= room / ink.Height;
        ink = canvas.TextInk(text, point, style);
    }
    point.y += std::max(EdgePixels - ink.Y, 0.0f) - std::max(ink.Y + ink.Height - (PixelsHigh - EdgePixels), 0.0f);
    canvas.Text(text, point, style).Fill(colour);
    return canvas.ToImage();
}

} // namespace

void WorldLabel::OnCreate() {
    const MeshPtr panel = Mesh::Lazy([half = mDesc.Size / 2.0f] {
        MeshData mesh;
        mesh.AddPanel(Vec3{0}, Axis::Right * half.x, Axis::Up * half.y);
        return mesh;
    });
    Owner().Add<MeshRenderer>(panel, Material::Make(mDesc.Glows ? "Additive" : "Transparent"));
    Redraw();
}

void WorldLabel::SetText(const std::string& text) {
    if (text != mText) {
        mText = text;
        Redraw();
    }
}

void WorldLabel::Redraw() {
    if (MeshRenderer* renderer = Owner().Get<MeshRenderer>()) {
        const auto draw = [text = mText, desc = mDesc] { return Lettering(text, desc.Size, desc.Colour); };
        renderer->SharedMaterial()->Set("_MainTex", Texture::Lazy(draw, {.Mipmaps = true}));
    }
}

} // namespace vx
