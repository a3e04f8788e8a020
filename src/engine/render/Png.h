// Images as PNG bytes.
#pragma once

#include "engine/render/Image.h"

#include <optional>
#include <string>
#include <string_view>

namespace vx::Png {

/// Pixels along a side: 16 MiB at the most, whatever a file claims.
inline constexpr int DefaultMaxSide = 2048;

std::string Encode(const Image& image);
/// Nothing for damaged bytes, or for a side above maxSide, which is checked before any pixel is read.
std::optional<Image> Decode(std::string_view bytes, int maxSide = DefaultMaxSide);

} // namespace vx::Png
