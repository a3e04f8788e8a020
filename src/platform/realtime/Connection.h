// One connection to a relay, kept alive by a thread of its own, so that it outlasts a frame
// however long that takes. The thread only moves packets: it never touches the game.
#pragma once

#include "platform/realtime/wire/Endpoint.h"
#include "platform/realtime/wire/Transport.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace vx::realtime {

class Connection {
public:
    struct Arrivals {
        std::vector<wire::Bytes> Packets;
        bool Ended = false; ///< Nothing will follow these packets
        std::string Why;    ///< When it ended by itself, what ended it
    };

    Connection(wire::Endpoint relay, std::chrono::milliseconds silenceLimit);
    ~Connection(); ///< Hangs up

    void Send(wire::Bytes packet, wire::Delivery delivery); ///< Queued until the connection stands
    Arrivals Receive();
    /// How many of the packets sent, counted in order, the relay was heard from after: they left while it lived.
    std::uint64_t HeardAfter() const;

private:
    class Pump;
    std::shared_ptr<Pump> mPump;
    std::thread mThread;
};

} // namespace vx::realtime
