/*
 * Converts between RGBA pixels and PNG bytes with libpng's simplified interface; failure throws
 * when encoding and gives nothing when decoding.
 */
#include "engine/render/Png.h"

#include <png.h>
#include <stdexcept>

namespace vx::Png {

std::string Encode(const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(image.Width),
                  .height = png_uint_32(image.Height),
                  .format = PNG_FORMAT_RGBA};
    // An upper bound; writing replaces it with the true size, to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.Pixels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + png.message);
    }
    bytes.resize(size);
    return bytes;
}

std::optional<Image> Decode(std::string_view bytes, int maxSide) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    // A negative maxSide counts as 0 instead of wrapping round to a huge unsigned limit. Leaving
    // here needs the explicit free, which png_image_finish_read otherwise does itself.
    if (std::max(png.width, png.height) > png_uint_32(std::max(maxSide, 0))) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(int(png.width), int(png.height));
    if (!png_image_finish_read(&png, nullptr, image.Pixels.data(), 0, nullptr)) {
        return std::nullopt;
    }
    return image;
}

} // namespace vx::Png
