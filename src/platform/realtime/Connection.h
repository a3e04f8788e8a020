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

    /// Queued until the connection stands. A reliable packet's number on this connection, from 1; 0 for another.
    std::uint64_t Send(wire::Bytes packet, wire::Delivery delivery);
    Arrivals Receive();
    /// How many reliable packets, from the first, the relay has acknowledged without a gap. Final once Receive has
    /// told the end.
    std::uint64_t AcknowledgedInOrder() const;

private:
    class Pump;
    std::shared_ptr<Pump> mPump;
    std::thread mThread;
};

} // namespace vx::realtime
