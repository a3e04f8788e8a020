/*
 * Collects the key=value pairs of a link into one map. Parse makes four passes over the parsed
 * address, in the order query, fragment, path, and fragment again read as a path. They share the
 * map, so a key that occurs twice keeps the value read last.
 */
#include "multiplayer/invitation/InviteLinkParameters.h"

#include "engine/text/Utf8.h"
#include "engine/web/Url.h"
#include "foundation/Texts.h"

#include <algorithm>

namespace vx {
namespace {

// Plus signs turn into spaces before the percent-decoding, so that an encoded plus survives:
// "a+b%2Bc" gives "a b+c".
std::string Decode(std::string_view encoded) {
    std::string text(encoded);
    std::ranges::replace(text, '+', ' ');
    return Url::Decode(text);
}

} // namespace

std::optional<InviteLinkParameters> InviteLinkParameters::Parse(std::string_view link) {
    const std::optional<Url> url = Url::Parse(Texts::Trim(link));
    if (!url) {
        return std::nullopt;
    }
    InviteLinkParameters parameters;
    parameters.ParseQuery(url->Query);
    parameters.ParseQuery(url->Fragment);
    parameters.ParseQueryFromPath(url->Path);
    parameters.ParseQueryFromPath(url->Fragment);
    return parameters;
}

std::string InviteLinkParameters::Get(std::string_view key) const {
    const auto found = mValues.find(Utf8::ToUpper(key));
    return found == mValues.end() ? "" : found->second;
}

void InviteLinkParameters::ParseQuery(std::string_view text) {
    // A fragment may hold a query of its own: "/join?roomid=7" is cut to "roomid=7".
    if (const size_t mark = text.find('?'); mark != std::string_view::npos) {
        text.remove_prefix(mark + 1);
    }
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find('&'));
        if (const size_t equals = pair.find('='); equals != std::string_view::npos) {
            mValues[Utf8::ToUpper(Decode(pair.substr(0, equals)))] = Decode(pair.substr(equals + 1));
        }
        // The last pair has no '&' after it, and the minimum keeps the step within the text.
        text.remove_prefix(std::min(text.size(), pair.size() + 1));
    }
}

void InviteLinkParameters::ParseQueryFromPath(std::string_view path) {
    std::string text = Url::Decode(path);
    const std::string start = std::string(RoomId) + '=';
    const auto inAnyCase = [](char c, char capital) { return (c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) == capital; };
    // Without "ROOMID=" the search ends at the end and the whole text goes, so an ordinary path
    // adds nothing. "/join/roomId=42/var=3" ends up as "roomId=42&var=3".
    text.erase(text.begin(), std::search(text.begin(), text.end(), start.begin(), start.end(), inAnyCase));
    std::ranges::replace(text, '/', '&');
    ParseQuery(text);
}

} // namespace vx
