/*
 * Reads and writes UTF-8 through utf8proc. ReadAt is the one step that decoding, validation and
 * both cuts share, so they agree on where a character ends and how a broken byte counts. Case
 * mapping goes through UTF-32: decode, map each character, encode again.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <utf8proc.h>

namespace vx::Utf8 {
namespace {

// IsValid tells a broken byte from a U+FFFD that the text really contains; the character is the
// same for both.
struct Step {
    char32_t Character;
    size_t Bytes;
    bool IsValid;
};

Step ReadAt(std::string_view text, size_t offset) {
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t bytes = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                                                    utf8proc_ssize_t(text.size() - offset), &character);
    // A failed read still advances by one byte, which keeps the callers' loops moving. The bytes
    // 61 FF 62 decode to 'a', U+FFFD, 'b'.
    return bytes > 0 ? Step{char32_t(character), size_t(bytes), true} : Step{Replacement, 1, false};
}

std::string Mapped(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    // Sharp s has no single capital that fonts and readers agree on.
    constexpr char32_t SharpS = 0xDF;
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) {
        character = character == SharpS ? character : char32_t(map(utf8proc_int32_t(character)));
    }
    return Encode(characters);
}

} // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    // No character takes less than one byte, so the byte count is enough room.
    characters.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        const Step step = ReadAt(text, offset);
        characters.push_back(step.Character);
        offset += step.Bytes;
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const auto code = utf8proc_int32_t(character);
        std::array<utf8proc_uint8_t, 4> bytes{};
        // The check comes first because utf8proc_encode_char would write a surrogate out as three
        // bytes that are not valid UTF-8.
        const utf8proc_ssize_t count =
            utf8proc_encode_char(utf8proc_codepoint_valid(code) ? code : utf8proc_int32_t(Replacement), bytes.data());
        text.append(bytes.begin(), bytes.begin() + count);
    }
    return text;
}

bool IsValid(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        const Step step = ReadAt(text, offset);
        if (!step.IsValid) {
            return false;
        }
        offset += step.Bytes;
    }
    return true;
}

size_t Length(std::string_view text) { return Decode(text).size(); }

bool IsNumber(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(utf8proc_int32_t(character));
    return category == UTF8PROC_CATEGORY_ND || category == UTF8PROC_CATEGORY_NL || category == UTF8PROC_CATEGORY_NO;
}

std::string ToUpper(std::string_view text) { return Mapped(text, utf8proc_toupper); }

std::string ToLower(std::string_view text) { return Mapped(text, utf8proc_tolower); }

// The next character is measured before it is taken. With "aé" and a limit of 2, 'a' ends at 1 and
// 'é' would end at 3, so "a" is left. The result points into the caller's text and must not
// outlive it.
std::string_view CutToBytes(std::string_view text, size_t bytes) {
    size_t end = 0;
    while (end < text.size() && end + ReadAt(text, end).Bytes <= bytes) {
        end += ReadAt(text, end).Bytes;
    }
    return text.substr(0, end);
}

// A count beyond the end gives the whole text. This result is also a view of the caller's
// characters.
std::string_view CutToLength(std::string_view text, size_t count) {
    size_t end = 0;
    for (; end < text.size() && count > 0; --count) {
        end += ReadAt(text, end).Bytes;
    }
    return text.substr(0, end);
}

} // namespace vx::Utf8
