// Digests and Base64. Bytes travel in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx::Digest {

// In lower-case hexadecimal.
std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// None for a text that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

} // namespace vx::Digest
