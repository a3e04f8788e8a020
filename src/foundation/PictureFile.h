// A picture from the disk.
#pragma once

#include "engine/render/Png.h"
#include "engine/render/Texture.h"

#include <fstream>
#include <sstream>

namespace vx::QIVUtils {

/// Null when the file is missing, or is no PNG.
inline TexturePtr LoadPNG(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    std::optional<Image> image = Png::Decode(bytes.view());
    return image ? Texture::From(std::move(*image)) : nullptr;
}

} // namespace vx::QIVUtils
