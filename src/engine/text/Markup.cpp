/*
 * Turns UTF-8 text with markup into characters, each with the colour in force at its place. Parse
 * takes one tag or one plain run at a time off the front, and keeps the open colours on a stack,
 * so an end tag brings back the colour around it. Strip runs the same parse and encodes only the
 * characters.
 */
#include "engine/text/Markup.h"

#include "engine/text/Utf8.h"

#include <charconv>

namespace vx::Markup {
namespace {

constexpr std::string_view EndTag = "[-]";
constexpr size_t ColourTagLength = std::string_view("[rrggbb]").size();

/// The colour of a tag at the start of a text that begins with '['.
std::optional<uint32_t> ColourTag(std::string_view text) {
    if (text.size() < ColourTagLength || text[ColourTagLength - 1] != ']') {
        return std::nullopt;
    }
    uint32_t rgb = 0;
    const char* end = &text[ColourTagLength - 1];
    // The number has to reach the closing bracket: "[ff8000]" gives 0xFF8000, while "[ff 000]"
    // stops at the blank and stays text.
    return std::from_chars(&text[1], end, rgb, 16).ptr == end ? std::optional(rgb) : std::nullopt;
}

} // namespace

std::vector<MarkedCharacter> Parse(std::string_view text, bool readTags) {
    std::vector<MarkedCharacter> characters;
    std::vector<uint32_t> colours;
    while (!text.empty()) {
        size_t used = 0;
        if (readTags && text.starts_with(EndTag)) {
            // An end tag without an open colour vanishes from the text and changes nothing.
            colours.resize(colours.empty() ? 0 : colours.size() - 1);
            used = EndTag.size();
        } else if (const auto rgb = readTags && text.starts_with('[') ? ColourTag(text) : std::nullopt) {
            colours.push_back(*rgb);
            used = ColourTagLength;
        } else {
            // The search skips the first character, so a '[' that opens no tag is taken as text
            // and the loop moves on: "a[b" splits into "a" and "[b".
            used = std::min(text.find('[', 1), text.size());
            for (const char32_t character : Utf8::Decode(text.substr(0, used))) {
                characters.push_back({character, colours.empty() ? std::nullopt : std::optional(colours.back())});
            }
        }
        text.remove_prefix(used);
    }
    return characters;
}

std::string Strip(std::string_view text) {
    std::u32string plain;
    for (const MarkedCharacter& marked : Parse(text)) {
        plain.push_back(marked.Character);
    }
    return Utf8::Encode(plain);
}

} // namespace vx::Markup
