// A shared picture for materials and widgets: drawn by code when first needed, filled piece by piece, or rendered.
#pragma once

#include "engine/render/GpuCopy.h"
#include "engine/render/Image.h"
#include "engine/render/Making.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vx {

class Texture;
struct Still;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureDesc {
    bool Repeats = false; ///< Otherwise the edge pixels go on for ever.
    bool Mipmaps = false; ///< For whatever is seen much smaller than it is.
    bool Smooth = true;   ///< Otherwise the nearest pixel is taken.
};

/// For roads, façades and the like.
inline constexpr TextureDesc TiledTexture{.Repeats = true, .Mipmaps = true};

class Texture {
public:
    enum class Kind { eImage, eCubemap, eAlpha, eTarget, eStill };
    /// A rectangle of an alpha texture, in tightly packed rows, on its way to the GPU.
    struct AlphaWrite {
        glm::ivec2 Corner{0};
        glm::ivec2 Size{0};
        std::vector<uint8_t> Alpha;
    };
    /// Captures by value, and gives the same image every time: it is dropped once the GPU has it.
    using Generator = std::function<Image()>;

    static TexturePtr Lazy(Generator generator, TextureDesc desc = {}, Making making = Making::eOnMainThread);
    static TexturePtr From(Image image, TextureDesc desc = {});
    /// What a glossy surface mirrors in each direction. Where it is see-through, the sky and the ground show.
    static TexturePtr Cubemap(int side, std::function<Color(Vec3 direction)> colourTowards,
                              Making making = Making::eOnMainThread);
    /// White, with one byte of alpha a pixel that starts at 0 and is filled with WriteAlpha: a glyph atlas. What is
    /// written goes to the GPU and is not kept here, so a new renderer starts it blank (see Renderer::Generation).
    static TexturePtr Alpha(int width, int height);
    /// For a camera to draw into.
    static TexturePtr Target(int width, int height);
    /// Models rendered once, anti-aliased, when the texture is first drawn (see Still.h).
    static TexturePtr FromStill(int width, int height, std::function<Still()> arrange);

    Kind GetKind() const { return mKind; }
    const TextureDesc& Desc() const { return mDesc; }
    /// In pixels. For a lazy image, this builds it.
    glm::ivec2 Size();
    /// The pixels of an image, or a cubemap's six faces (+x, -x, +y, -y, +z, -z) one below the other.
    const Image& Pixels();
    /// Whether the pixels are still to be made by a generator that may run where asked.
    bool IsMissing(Making where) const;
    void SetImage(Image image);
    /// Replaces a rectangle of an alpha texture with tightly packed rows. Throws if it does not fit.
    void WriteAlpha(int x, int y, int width, int height, std::span<const uint8_t> alpha);

    // For the renderer.
    /// Grows with every change.
    int Version() const { return mVersion; }
    /// Frees the pixels, if the generator can make them again.
    void Trim();
    /// The pixels to be changed on their way to the GPU: taken out, if the generator can make them again, or else
    /// copied.
    Image SpendPixels();
    /// What was written into an alpha texture since the last call.
    std::vector<AlphaWrite> TakeWrites() { return std::exchange(mWrites, {}); }
    Still Arrange() const;
    GpuSlot Gpu;

private:
    static TexturePtr Make(Kind kind, glm::ivec2 size, TextureDesc desc = {});

    Kind mKind = Kind::eImage;
    TextureDesc mDesc;
    glm::ivec2 mSize{0};
    Generator mGenerator;
    Making mMaking = Making::eOnMainThread;
    std::function<Still()> mArrange;
    std::optional<Image> mImage;
    std::vector<AlphaWrite> mWrites;
    int mVersion = 0;
};

} // namespace vx
