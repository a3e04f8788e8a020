#include "platform/realtime/server/RelayServer.h"

namespace vx::relay {

RelayServer::RelayServer(const ServerOptions& options)
    : mHost(options.Listen, options.MaxPlayers), mRelay(mHost, options.Rules, options.Log) {
    mHost.SetSilenceLimit(options.SilenceLimit);
}

void RelayServer::RunUntil(const std::atomic<bool>& stop) {
    // Traffic ends the wait at once; this only paces retries and time-outs while nothing arrives.
    constexpr std::chrono::milliseconds IdleWait{20};
    const auto start = std::chrono::steady_clock::now();
    while (!stop) {
        mRelay.AdvanceTo(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        mHost.Service(mRelay, IdleWait);
    }
}

} // namespace vx::relay
