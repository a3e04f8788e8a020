// One UDP socket and its connections, over ENet. A host belongs to one thread at a time.
#pragma once

#include "platform/realtime/wire/Endpoint.h"
#include "platform/realtime/wire/Transport.h"

#include <chrono>
#include <memory>

namespace vx::wire {

class Host final : public Transport {
public:
    static constexpr std::size_t MaxPeers = 4095; ///< ENet numbers its peers with 12 bits
    /// Long enough to ride out a hiccup of the network, short enough that nobody races a ghost for long.
    static constexpr std::chrono::milliseconds DefaultSilenceLimit{8000};

    /// Both throw std::runtime_error when the socket cannot be opened. Port 0 takes any free one.
    Host(const Endpoint& listenOn, std::size_t peers);
    explicit Host(std::size_t peers);
    ~Host() override; ///< Tells every peer that the connection is over

    /// Blocks while a name is looked up; throws std::runtime_error when that fails.
    PeerId Connect(const Endpoint& endpoint);
    void Send(PeerId peer, ByteView packet, Delivery delivery) override;
    void Drop(PeerId peer) override;
    std::string AddressOf(PeerId peer) const override;

    /// Waits at most `wait` for traffic, reports all that has arrived and sends what is queued.
    void Service(TransportListener& listener, std::chrono::milliseconds wait);

    void SetSilenceLimit(std::chrono::milliseconds limit);
    std::uint16_t Port() const;

private:
    struct State;
    void DropUnresponsive(TransportListener& listener);

    std::unique_ptr<State> mState;
};

} // namespace vx::wire
