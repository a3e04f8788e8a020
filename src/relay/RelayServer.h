// A relay on a real socket and the real clock.
#pragma once

#include "platform/realtime/wire/Host.h"
#include "relay/Relay.h"

#include <atomic>

namespace vx::relay {

struct ServerOptions {
    wire::Endpoint Listen{"127.0.0.1", 0};
    std::size_t MaxPlayers = wire::Host::MaxPeers;
    std::chrono::milliseconds SilenceLimit = wire::Host::DefaultSilenceLimit;
    Limits Rules{};
    LogLine Log = [](const std::string&) {};
};

class RelayServer {
public:
    explicit RelayServer(const ServerOptions& options); ///< Throws std::runtime_error when it cannot listen

    std::uint16_t Port() const { return mHost.Port(); }
    void RunUntil(const std::atomic<bool>& stop);

private:
    wire::Host mHost;
    Relay mRelay;
};

} // namespace vx::relay
