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
    /// A racing game is heard ten times a second, an idle one through its pings and its answers to the relay's. Even at
    /// 300 ms each way with 100 ms of jitter and 10% loss an idle game goes unheard for about 3 s at most, and a racing
    /// one for about 1 s: 5 s of silence is a lost game, and no live one is taken for lost.
    static constexpr std::chrono::milliseconds DefaultSilenceLimit{5000};
    /// A peer that is heard but hears nothing of ours: no acknowledgement of a retried packet for so long. At 10% loss
    /// each way a retry fails one time in five, and retries come every second or so: 15 s is a chance of 1e-10.
    static constexpr std::chrono::milliseconds DefaultUnacknowledgedLimit{15000};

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

    /// How many of the reliable packets sent to a peer on its connection, counted from 1 in the order of Send, it has
    /// acknowledged from the first without a gap. It has taken them in, and, as they are in order, reported them in
    /// that same pass, whatever befalls the connection later. A packet refused, or freed when the connection ended, is
    /// never acknowledged, and holds back those after it. Kept until the peer's next connection stands.
    std::uint64_t AcknowledgedInOrder(PeerId peer) const;

    void SetSilenceLimit(std::chrono::milliseconds limit);
    /// For the connections made from now on. The relay's are spread between 0.5 and 1 s, so that those who arrived
    /// together are not pinged together.
    void SetPingInterval(std::chrono::milliseconds interval);
    std::uint16_t Port() const;

private:
    struct State;
    void DropUnresponsive(TransportListener& listener);

    std::unique_ptr<State> mState;
};

} // namespace vx::wire
