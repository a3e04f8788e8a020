#include "engine/render/gl/GpuTexture.h"

#include <GLES2/gl2ext.h>

namespace vx::Gl {
namespace {

constexpr float Anisotropy = 8;

void Premultiply(std::vector<uint8_t>& pixels) {
    for (size_t i = 0; i < pixels.size(); i += Image::Channels) {
        const unsigned alpha = pixels[i + 3];
        for (size_t channel = 0; alpha != 255 && channel < 3; ++channel) {
            pixels[i + channel] = uint8_t((pixels[i + channel] * alpha + 127) / 255);
        }
    }
}

void SetSampling(GLenum target, const TextureDesc& desc, bool isSoftware) {
    const GLint wrap = desc.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint near = desc.Smooth ? GL_LINEAR : GL_NEAREST;
    // Blending two levels doubles a software rasteriser's work, and anisotropy stalls it.
    const GLint far = isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, near);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, desc.Mipmaps ? far : near);
    if (desc.Mipmaps && !isSoftware) {
        glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, Anisotropy);
        glGetError(); // A driver without the extension refuses it, harmlessly.
    }
}

void UploadColours(GLenum target, glm::ivec2 size, const uint8_t* pixels, GLint level = 0) {
    glTexImage2D(target, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

/// Makes the next smaller level of a mipmap in the same memory: each pixel is the mean of the two by two that it
/// covers. Every pixel is written only after all that read it, as none lies ahead of those that it comes from.
void Halve(std::vector<uint8_t>& pixels, glm::ivec2 size) {
    const glm::ivec2 half = glm::max(size / 2, 1);
    const auto at = [&](int x, int y) {
        return &pixels[(size_t(std::min(y, size.y - 1)) * size_t(size.x) + size_t(std::min(x, size.x - 1))) *
                       Image::Channels];
    };
    uint8_t* out = pixels.data();
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            const std::array corners{at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                     at(2 * x + 1, 2 * y + 1)};
            std::array<uint8_t, Image::Channels> mean{};
            for (size_t channel = 0; channel < Image::Channels; ++channel) {
                const unsigned sum =
                    corners[0][channel] + corners[1][channel] + corners[2][channel] + corners[3][channel];
                mean[channel] = uint8_t((sum + 2) / 4);
            }
            out = std::ranges::copy(mean, out).out;
        }
    }
    pixels.resize(size_t(half.x) * size_t(half.y) * Image::Channels);
}

/// Mipmaps are halved here rather than by the driver, which costs a software rasteriser a new shader for each
/// kind of texture that it shrinks. The pixels are changed where they are, as each copy of a large picture costs
/// fresh memory.
void UploadImage(Texture& texture) {
    glm::ivec2 size = texture.Size();
    std::vector<uint8_t> pixels = texture.SpendPixels().Pixels;
    Premultiply(pixels);
    UploadColours(GL_TEXTURE_2D, size, pixels.data());
    const bool hasLevels = texture.Desc().Mipmaps && size.x > 0 && size.y > 0;
    for (GLint level = 1; hasLevels && size != glm::ivec2{1}; ++level) {
        Halve(pixels, size);
        size = glm::max(size / 2, 1);
        UploadColours(GL_TEXTURE_2D, size, pixels.data(), level);
    }
}

void UploadCube(Texture& texture) {
    std::vector<uint8_t> pixels = texture.SpendPixels().Pixels;
    Premultiply(pixels);
    for (GLenum face = 0; face < 6; ++face) {
        UploadColours(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, texture.Size(), &pixels[pixels.size() / 6 * face]);
    }
}

void UploadAlpha(Texture& texture, bool isNew) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (isNew) {
        const glm::ivec2 size = texture.Size();
        const std::vector<uint8_t> clear(size_t(size.x) * size_t(size.y));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    for (const Texture::AlphaWrite& write : texture.TakeWrites()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, write.Corner.x, write.Corner.y, write.Size.x, write.Size.y, GL_RED,
                        GL_UNSIGNED_BYTE, write.Alpha.data());
    }
}

} // namespace

GpuTexture& GpuTexture::Bind(Texture& texture, bool isSoftware) {
    using Kind = Texture::Kind;
    auto& gpu = CopyIn<GpuTexture>(texture.Gpu);
    const GLenum target = texture.GetKind() == Kind::eCubemap ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    glBindTexture(target, gpu.Id);
    if (gpu.Version == texture.Version()) {
        return gpu;
    }
    switch (texture.GetKind()) {
    case Kind::eImage: UploadImage(texture); break;
    case Kind::eCubemap: UploadCube(texture); break;
    case Kind::eAlpha: UploadAlpha(texture, gpu.Version < 0); break;
    case Kind::eTarget:
    case Kind::eStill:
        UploadColours(target, texture.Size(), Image(texture.Size().x, texture.Size().y).Pixels.data());
        break;
    }
    SetSampling(target, texture.Desc(), isSoftware);
    if (texture.Desc().Mipmaps && texture.GetKind() != Kind::eImage) {
        glGenerateMipmap(target);
    }
    gpu.Version = texture.Version();
    texture.Trim();
    return gpu;
}

} // namespace vx::Gl
