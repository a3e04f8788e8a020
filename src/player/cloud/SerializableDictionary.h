// The text of a cloud save: entries "key@value%type;", the format's version first and a SHA-256 checksum last.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vx::SerializableDictionary {

/// Written with the type letters b, d, l, f and s.
using Value = std::variant<bool, int, int64_t, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

class Writer {
public:
    Writer();

    /// A key that holds a separator is left out.
    void Add(std::string_view key, const Value& value);
    /// The entries and their checksum, as UTF-16LE.
    std::string Finish() &&;

private:
    std::string mText;
};

/// None for a damaged text, or a wrong checksum; versions before 3 have none. A number that cannot be read is skipped,
/// and of two entries with one key the first counts.
std::optional<Values> Parse(std::string_view bytes);

/// A value as its entry holds it, before escaping.
std::string ToText(const Value& value);
std::string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::string_view bytes);

} // namespace vx::SerializableDictionary
