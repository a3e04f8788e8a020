// A relay's address, written HOST:PORT.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx::wire {

/// Loopback: a relay is reachable from other machines only when its owner says so.
constexpr std::string_view DefaultRelayAddress = "127.0.0.1:47615";

struct Endpoint {
    std::string Host; ///< A name or an IPv4 address
    std::uint16_t Port = 0;

    static std::optional<Endpoint> Parse(std::string_view text);
    std::string ToString() const;
};

} // namespace vx::wire
