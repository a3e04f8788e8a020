#include "relay/RelayServer.h"

#include <thread>

namespace vx::relay {

RelayServer::RelayServer(const ServerOptions& options)
    : mHost(options.Listen, options.MaxPlayers), mRelay(mHost, options.Rules, options.Log) {
    mHost.SetSilenceLimit(options.SilenceLimit);
}

void RelayServer::RunUntil(const std::atomic<bool>& stop) {
    // Traffic ends the wait at once; this only paces retries and time-outs while nothing arrives.
    constexpr std::chrono::milliseconds IdleWait{20};
    // Every pass walks all peers, so a moment's rest lets packets gather and share that cost.
    constexpr std::chrono::microseconds Rest{500};
    const auto start = std::chrono::steady_clock::now();
    while (!stop) {
        mRelay.AdvanceTo(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        mHost.Service(mRelay, IdleWait);
        std::this_thread::sleep_for(Rest);
    }
}

} // namespace vx::relay
