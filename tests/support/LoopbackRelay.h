// A real relay on a free loopback port, served by a thread for as long as this lives.
#pragma once

#include "relay/RelayServer.h"

#include <thread>

namespace vx {

class LoopbackRelay {
public:
    explicit LoopbackRelay(const relay::ServerOptions& options = {})
        : mServer(options), mThread([this] { mServer.RunUntil(mStop); }) {}
    ~LoopbackRelay() {
        mStop = true;
        mThread.join();
    }

    std::string Address() const { return "127.0.0.1:" + std::to_string(mServer.Port()); }

private:
    relay::RelayServer mServer;
    std::atomic<bool> mStop = false;
    std::thread mThread;
};

} // namespace vx
