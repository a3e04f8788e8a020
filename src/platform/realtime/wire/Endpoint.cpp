/*
 * Splits an address at its first colon into host and port, and joins them again, without looking
 * the host up.
 */
#include "platform/realtime/wire/Endpoint.h"

#include <charconv>

namespace vx::wire {

std::optional<Endpoint> Endpoint::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == 0 || colon == std::string_view::npos) {
        return std::nullopt;
    }
    Endpoint endpoint{.Host = std::string(text.substr(0, colon))};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, endpoint.Port);
    // The number must fit 16 bits and run to the end: "relay:70000" and "relay:80x" are both
    // refused.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return endpoint;
}

std::string Endpoint::ToString() const { return Host + ':' + std::to_string(Port); }

} // namespace vx::wire
