/*
 * Filters what players say about themselves, names by character and avatar addresses by host, as
 * RtmImplHosted builds its participants.
 */
#include "multiplayer/link/PeerIdentity.h"

#include "engine/storage/Settings.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"
#include "engine/web/Url.h"

#include <algorithm>

namespace vx::PeerIdentity {

std::string SafeName(std::string_view name) {
    std::u32string characters = Utf8::Decode(Markup::Strip(name));
    // Works on code points, because the bytes 0x80 to 0x9F also occur inside ordinary UTF-8
    // characters.
    std::erase_if(characters, [](char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0); });
    std::ranges::replace(characters, U'[', U'(');
    std::ranges::replace(characters, U']', U')');
    return Utf8::Encode(characters);
}

std::string TrustedAvatar(const std::string& address) {
    const std::optional<Url> url = Url::Parse(address);
    // Reads url without a check, since it runs only after the test of url below.
    const auto isItsHost = [&](const std::string& host) { return Utf8::ToLower(host) == Utf8::ToLower(url->Host); };
    return url && url->IsWeb() && std::ranges::any_of(Settings::List("online.avatar_hosts"), isItsHost) ? address : "";
}

} // namespace vx::PeerIdentity
