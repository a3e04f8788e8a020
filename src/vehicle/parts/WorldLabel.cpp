#include "vehicle/parts/WorldLabel.h"

#include "engine/render/Canvas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace vx {

namespace {

constexpr int PixelsHigh = 48;

Image Lettering(const std::string& text, Vec2 size, Color colour) {
    const Vec2 pixels{std::round(PixelsHigh * size.x / size.y), PixelsHigh};
    Canvas canvas(int(pixels.x), PixelsHigh);
    canvas.Text(text, pixels / 2.0f, {.Size = PixelsHigh * 1.1f, .MaxWidth = pixels.x - 2}).Fill(colour);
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
