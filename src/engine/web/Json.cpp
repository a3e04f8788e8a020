/*
 * Converts between JSON text and a flat, ordered list of typed members, with an nlohmann document
 * in between.
 */
#include "engine/web/Json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace vx::Json {

using Document = nlohmann::ordered_json;

std::string Record::Text(std::string_view name) const {
    // With two members of one name this finds the first, while Write keeps the first's place and
    // the last's value.
    const auto found = std::ranges::find(Members, name, &Member::Name);
    const std::string* text = found == Members.end() ? nullptr : std::get_if<std::string>(&found->Value);
    return text ? *text : "";
}

std::string Record::Write() const {
    Document object = Document::object();
    for (const Member& member : Members) {
        std::visit([&](const auto& value) { object[member.Name] = value; }, member.Value);
    }
    return object.dump(-1, ' ', false, Document::error_handler_t::replace);
}

std::optional<Record> Read(std::string_view text) {
    // What is nested is never built: copying it would recurse as deep as the sender likes.
    const auto keepFlat = [](int depth, Document::parse_event_t, Document&) { return depth <= 1; };
    // With exceptions off, malformed text gives a discarded value, which is not an object either
    // and so ends in none.
    const Document object = Document::parse(text, keepFlat, false);
    if (!object.is_object()) {
        return std::nullopt;
    }
    Record record;
    for (const auto& [name, value] : object.items()) {
        if (value.is_string()) {
            record.Members.push_back({name, value.get<std::string>()});
        } else if (value.is_boolean()) {
            record.Members.push_back({name, value.get<bool>()});
        } else if (value.is_number_integer()) {
            // Asked before is_number, which holds for integers too: 3 is kept as int64_t, 3.0 as
            // double.
            record.Members.push_back({name, value.get<int64_t>()});
        } else if (value.is_number()) {
            record.Members.push_back({name, value.get<double>()});
        }
    }
    return record;
}

} // namespace vx::Json
