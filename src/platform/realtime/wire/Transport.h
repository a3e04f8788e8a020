// The sending half of a set of connections, so that the relay's rules can run without sockets.
#pragma once

#include "platform/realtime/wire/Bytes.h"

#include <string>
#include <string_view>

namespace vx::wire {

using PeerId = std::uint32_t; ///< Reused once its connection has ended

enum class Delivery : std::uint8_t {
    eReliable,  ///< Arrives, in order
    eUnreliable ///< May be lost, never overtakes a newer one, and never waits for a reliable one
};

class Transport {
public:
    virtual ~Transport() = default;
    virtual void Send(PeerId peer, ByteView packet, Delivery delivery) = 0;
    /// Ends a connection at once. No disconnection is reported for it.
    virtual void Drop(PeerId peer) = 0;
    /// Where a connection comes from, without its port; empty where that is not known.
    virtual std::string AddressOf(PeerId /*peer*/) const { return {}; }
};

class TransportListener {
public:
    virtual ~TransportListener() = default;
    virtual void OnConnected(PeerId peer) = 0;
    virtual void OnPacket(PeerId peer, ByteView packet, Delivery delivery) = 0;
    virtual void OnDisconnected(PeerId peer) = 0;
    /// Comes just before OnDisconnected when the connection was lost or ended by the other side: why, for the log.
    virtual void OnLost(PeerId /*peer*/, std::string_view /*why*/) {}
};

} // namespace vx::wire
