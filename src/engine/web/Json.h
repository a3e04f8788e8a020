// Flat JSON objects, which is all that the game reads or writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vx::Json {

struct Member {
    std::string Name;
    std::variant<std::string, bool, int64_t, double> Value;
};

struct Record {
    /// Empty when the member is missing, or is not a text.
    std::string Text(std::string_view name) const;
    /// On one line, in the members' order. Bytes that are not UTF-8 are replaced.
    std::string Write() const;

    std::vector<Member> Members;
};

/// None unless the text is one object. Its lists, objects and nulls are left out.
std::optional<Record> Read(std::string_view text);

} // namespace vx::Json
