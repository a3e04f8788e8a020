// UTF-8 text, character by character. A byte that is not valid UTF-8 counts as one U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace vx::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

std::u32string Decode(std::string_view text);
/// Surrogates and values beyond Unicode become U+FFFD.
std::string Encode(std::u32string_view characters);
bool IsValid(std::string_view text);
/// In characters.
size_t Length(std::string_view text);

/// A digit of any script, a numeral or a fraction.
bool IsNumber(char32_t character);

/// One character for one, in no particular language.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The longest beginning of at most that many bytes that ends on a whole character.
std::string_view CutToBytes(std::string_view text, size_t bytes);
/// The first `count` characters.
std::string_view CutToLength(std::string_view text, size_t count);

} // namespace vx::Utf8
