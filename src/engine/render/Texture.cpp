/*
 * Keeps a texture's description and, for images and cubemaps, its pixels, which a generator makes
 * at the first call of Pixels and which stay until Trim or SpendPixels drops them. SetImage and
 * WriteAlpha raise the version, by which a copy elsewhere can tell that it is out of date.
 */
#include "engine/render/Texture.h"

#include "engine/render/Still.h"

#include <stdexcept>
#include <utility>

namespace vx {
namespace {

constexpr int CubeFaces = 6;

/// OpenGL's layout of the faces; s and t run from -1 to 1.
Vec3 CubeDirection(int face, float s, float t) {
    const std::array<Vec3, CubeFaces> directions{
        {{1, -t, -s}, {-1, -t, s}, {s, 1, t}, {s, -1, -t}, {s, -t, 1}, {-s, -t, -1}}};
    return glm::normalize(directions[size_t(face)]);
}

} // namespace

TexturePtr Texture::Make(Kind kind, glm::ivec2 size, TextureDesc desc) {
    auto texture = std::make_shared<Texture>();
    texture->mKind = kind;
    texture->mSize = size;
    texture->mDesc = desc;
    return texture;
}

TexturePtr Texture::Lazy(Generator generator, TextureDesc desc, Making making) {
    TexturePtr texture = Make(Kind::eImage, {}, desc);
    texture->mGenerator = std::move(generator);
    texture->mMaking = making;
    return texture;
}

TexturePtr Texture::From(Image image, TextureDesc desc) {
    TexturePtr texture = Make(Kind::eImage, {}, desc);
    texture->SetImage(std::move(image));
    return texture;
}

TexturePtr Texture::Cubemap(int side, std::function<Color(Vec3)> colourTowards, Making making) {
    TexturePtr texture = Make(Kind::eCubemap, {side, side});
    texture->mMaking = making;
    texture->mGenerator = [side, colourTowards = std::move(colourTowards)] {
        return Image::Generate(side, side * CubeFaces, [&](Vec2 uv) {
            // The faces lie in one strip, so the whole part of down picks the face and the
            // fraction runs down it: uv.y = 0.4 gives 2.4, which is face 2 (+y) at t = -0.2.
            const float down = uv.y * CubeFaces;
            return colourTowards(CubeDirection(int(down), uv.x * 2 - 1, glm::fract(down) * 2 - 1));
        });
    };
    return texture;
}

TexturePtr Texture::Alpha(int width, int height) { return Make(Kind::eAlpha, {width, height}); }

TexturePtr Texture::Target(int width, int height) { return Make(Kind::eTarget, {width, height}); }

TexturePtr Texture::FromStill(int width, int height, std::function<Still()> arrange) {
    TexturePtr texture = Make(Kind::eStill, {width, height}, {.Mipmaps = true});
    texture->mArrange = std::move(arrange);
    return texture;
}

glm::ivec2 Texture::Size() {
    // A lazy image starts at 0 by 0 and learns its size only from its pixels.
    if (mSize.x == 0) {
        Pixels();
    }
    return mSize;
}

const Image& Texture::Pixels() {
    if (!mImage) {
        mImage = mGenerator ? mGenerator() : Image{};
        // A cubemap keeps the size of one face: with a side of 64 its strip is 64 by 384, but Size
        // stays 64 by 64.
        if (mKind == Kind::eImage) {
            mSize = {mImage->Width, mImage->Height};
        }
    }
    return *mImage;
}

bool Texture::IsMissing(Making where) const {
    // The main thread may run either sort of generator, another thread only one marked for it.
    return !mImage && mGenerator && (where == Making::eOnMainThread || mMaking == Making::eOnAnyThread);
}

void Texture::SetImage(Image image) {
    mKind = Kind::eImage;
    mGenerator = nullptr;
    // Read before the move below, which may empty the image.
    mSize = {image.Width, image.Height};
    mImage = std::move(image);
    ++mVersion;
}

void Texture::WriteAlpha(int x, int y, int width, int height, std::span<const uint8_t> alpha) {
    const bool fits = x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= mSize.x && y + height <= mSize.y;
    if (mKind != Kind::eAlpha || !fits || alpha.size() < size_t(width) * size_t(height)) {
        throw std::logic_error("WriteAlpha needs an alpha texture, a rectangle inside it and a byte for each pixel");
    }
    const auto bytes = alpha.first(size_t(width) * size_t(height));
    // The bytes are copied because the span's memory belongs to the caller and may be gone before
    // TakeWrites.
    mWrites.push_back({.Corner = {x, y}, .Size = {width, height}, .Alpha = {bytes.begin(), bytes.end()}});
    ++mVersion;
}

void Texture::Trim() {
    // Without a generator these pixels could not be made again, so they stay.
    if (mGenerator) {
        mImage.reset();
    }
}

Image Texture::SpendPixels() {
    Pixels();
    if (!mGenerator) {
        return *mImage;
    }
    Image spent = std::move(*mImage);
    // A moved-from optional still holds a value, so without the reset Pixels would return the
    // spent image instead of generating it again.
    mImage.reset();
    return spent;
}

Still Texture::Arrange() const { return mArrange(); }

} // namespace vx
