#include "platform/realtime/wire/Host.h"

#include "platform/realtime/wire/Protocol.h"

#include <enet/enet.h>
#include <enet/time.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

// What follows reaches into the library's own records of a connection: its queue of packets awaiting an
// acknowledgement and their timers, its mark on a packet that was acknowledged, and how it tells which connection a
// datagram belongs to. Those are not part of its interface; they were read for this version, and the build checks it.
#if ENET_VERSION != ENET_VERSION_CREATE(1, 3, 17)
#error "another ENet: see ENetVersions in cmake/Libraries.cmake"
#endif

namespace vx::wire {
namespace {

constexpr std::size_t Channels = 2;               // one for each kind of Delivery
constexpr int SocketBufferBytes = 4 << 20;        // holds a burst from thousands of players; the system may grant less
constexpr std::size_t MaxWaitingBytes = 16 << 10; // what one peer can make us hold out of order
constexpr std::size_t MaxUnsentPackets = 256;     // what one peer can make us hold by not acknowledging
constexpr enet_uint32 SweepIntervalMs = 100;
// ENet doubles the wait before each retry of a reliable packet, without end, and every reliable packet behind it waits
// as long: at 10% loss each way, four losses in a row would hold a room's set-up back for 16 s. Our packets are far
// too few to congest anything, so a retry waits no longer than the first try did, or than this, whichever is longer.
// The floor keeps a round trip that ENet has misjudged from flooding the link.
constexpr enet_uint32 RetryCeilingMs = 1000;
// ENet pings a peer only while nothing reliable awaits its acknowledgement, and a retry may be a second away: once a
// link comes back from an outage, either side could go on unheard for that long, and past the silence limit. So a
// peer that has been unheard for a second is pinged five times a second, whatever awaits a retry, and one that is
// heard again after it is sent all that awaits its acknowledgement at once.
constexpr enet_uint32 QuietMs = 1000;
constexpr enet_uint32 QuietPingMs = 200;
// ENet's own time-out drops a peer without a word of why. DropUnresponsive decides instead, and says why, so ENet's
// waits a day, at the least and at the most. Its other term, how many times its first wait a retry may wait before
// it gives up, keeps ENet's own value, which the day outlasts.
constexpr enet_uint32 NeverMs = 24 * 3600 * 1000;

ENetAddress Resolve(const Endpoint& endpoint) {
    ENetAddress address{.host = 0, .port = endpoint.Port};
    if (enet_address_set_host(&address, endpoint.Host.c_str()) != 0) {
        throw std::runtime_error("unknown host '" + endpoint.Host + "'");
    }
    return address;
}

void Tune(ENetPeer* peer, std::optional<std::chrono::milliseconds> pingInterval) {
    // Players who arrived together would otherwise be pinged in one burst, for ever, with their races queued behind it.
    enet_peer_ping_interval(peer, pingInterval
                                      ? enet_uint32(pingInterval->count())
                                      : ENET_PEER_PING_INTERVAL + peer->incomingPeerID % ENET_PEER_PING_INTERVAL);
    // ENet reads jitter as congestion and would throw away car states, which are far too few to cause any.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
    enet_peer_timeout(peer, ENET_PEER_TIMEOUT_LIMIT, NeverMs, NeverMs);
}

/// The connection that a datagram just received belongs to, found as the library will find it, or none: a request for a
/// new connection, a stray, or one from another address or an older connection of that slot.
ENetPeer* SenderOf(const ENetHost& host) {
    enet_uint16 word = 0;
    if (host.receivedDataLength < offsetof(ENetProtocolHeader, sentTime)) {
        return nullptr;
    }
    std::memcpy(&word, host.receivedData + offsetof(ENetProtocolHeader, peerID), sizeof word);
    word = ENET_NET_TO_HOST_16(word);
    const std::size_t id = word & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    const auto session = enet_uint8((word & ENET_PROTOCOL_HEADER_SESSION_MASK) >> ENET_PROTOCOL_HEADER_SESSION_SHIFT);
    if (id >= host.peerCount) {
        return nullptr;
    }
    ENetPeer& peer = host.peers[id];
    const bool isSameConnection =
        peer.state != ENET_PEER_STATE_DISCONNECTED && peer.state != ENET_PEER_STATE_ZOMBIE &&
        peer.address.host == host.receivedAddress.host && peer.address.port == host.receivedAddress.port &&
        (peer.outgoingPeerID >= ENET_PROTOCOL_MAXIMUM_PEER_ID || session == peer.incomingSessionID);
    return isSameConnection ? &peer : nullptr;
}

template <class Change> void EachAwaitingAcknowledgement(ENetPeer& peer, Change change) {
    for (ENetListIterator each = enet_list_begin(&peer.sentReliableCommands);
         each != enet_list_end(&peer.sentReliableCommands); each = enet_list_next(each)) {
        change(*reinterpret_cast<ENetOutgoingCommand*>(each));
    }
}

/// ENet looks at its retries only once the first in line is due, and it set that time from the wait before the cap.
void RetryFirstWhenDue(ENetPeer& peer) {
    if (enet_list_empty(&peer.sentReliableCommands)) {
        return;
    }
    const auto& first = *reinterpret_cast<const ENetOutgoingCommand*>(enet_list_front(&peer.sentReliableCommands));
    const enet_uint32 due = first.sentTime + first.roundTripTimeout;
    if (ENET_TIME_LESS(due, peer.nextTimeout)) {
        peer.nextTimeout = due;
    }
}

// While ENet's estimate of the round trip is fresh, its first wait is what we keep to.
void CapRetries(ENetPeer& peer) {
    const enet_uint32 ceiling = std::max(RetryCeilingMs, peer.roundTripTime + 4 * peer.roundTripTimeVariance);
    EachAwaitingAcknowledgement(peer, [ceiling](ENetOutgoingCommand& command) {
        command.roundTripTimeout = std::min(command.roundTripTimeout, ceiling);
    });
    RetryFirstWhenDue(peer);
}

/// Every packet that awaits an acknowledgement is sent again in the next pass.
void RetryNow(ENetPeer& peer, enet_uint32 now) {
    EachAwaitingAcknowledgement(peer, [now](ENetOutgoingCommand& command) {
        command.roundTripTimeout = std::max<enet_uint32>(1, ENET_TIME_DIFFERENCE(now, command.sentTime));
    });
    RetryFirstWhenDue(peer);
}

std::string Seconds(enet_uint32 milliseconds) { return fmt::format("{:.1f} s", milliseconds / 1000.0); }

} // namespace

struct Host::State {
    struct Peer {
        /// Its reliable packets are numbered from 1, in the order of Send. Those that ENet frees on an
        /// acknowledgement come here; those freed because the connection ended or the packet was refused never do.
        void Acknowledge(std::uint64_t number) {
            AcknowledgedAhead.insert(number);
            for (auto next = AcknowledgedAhead.begin();
                 next != AcknowledgedAhead.end() && *next == AcknowledgedInOrder + 1;
                 next = AcknowledgedAhead.erase(next)) {
                ++AcknowledgedInOrder;
            }
        }
        void Restart() {
            ReliableSent = AcknowledgedInOrder = 0;
            AcknowledgedAhead.clear();
        }

        std::size_t Unsent = 0;
        enet_uint32 HeardAt = 0;  ///< When its latest datagram came
        enet_uint32 PingedAt = 0; ///< By us, while it was unheard
        bool IsConnected = false; ///< Reported as connected, and not yet as disconnected
        std::uint64_t ReliableSent = 0;
        std::uint64_t AcknowledgedInOrder = 0;
        std::set<std::uint64_t> AcknowledgedAhead; ///< Of a packet after one still unacknowledged
    };

    /// What each packet handed to ENet remembers until ENet frees it.
    struct Handed {
        Peer* To;
        std::uint64_t Number; ///< 0 for an unreliable one
    };

    State(const ENetAddress* address, std::size_t peers, const std::string& what) : Peers(peers) {
        [[maybe_unused]] static const int initialised = enet_initialize();
        Enet = enet_host_create(address, peers, Channels, 0, 0);
        if (!Enet) {
            throw std::runtime_error("cannot " + what + ": " + std::strerror(errno));
        }
        Enet->maximumPacketSize = MaxPacketBytes;
        Enet->maximumWaitingData = MaxWaitingBytes;
        Enet->intercept = Hear;
        for (std::size_t peer = 0; peer < Peers.size(); ++peer) {
            Enet->peers[peer].data = &Peers[peer];
        }
        enet_socket_set_option(Enet->socket, ENET_SOCKOPT_RCVBUF, SocketBufferBytes);
        enet_socket_set_option(Enet->socket, ENET_SOCKOPT_SNDBUF, SocketBufferBytes);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { enet_host_destroy(Enet); }

    /// Called by the library for every datagram that comes in, before it reads it. Any datagram is a sign of life.
    /// The library's own records will not do: the time of the latest arrival counts only acknowledgements, which a few
    /// losses in a row can hold up for many seconds, and the count of bytes received is set back to 0 every second.
    static int Hear(ENetHost* host, ENetEvent* /*event*/) {
        ENetPeer* peer = SenderOf(*host);
        if (!peer) {
            return 0; // the library reads it as it would without us
        }
        auto& record = *static_cast<Peer*>(peer->data);
        const enet_uint32 now = host->serviceTime;
        if (peer->state == ENET_PEER_STATE_CONNECTED && ENET_TIME_DIFFERENCE(now, record.HeardAt) >= QuietMs) {
            RetryNow(*peer, now); // in this same pass: what this datagram acknowledges is taken off before it is sent
        }
        record.HeardAt = now;
        return 0;
    }

    void Report(const ENetEvent& event, TransportListener& listener) {
        const auto peer = static_cast<PeerId>(event.peer - Enet->peers);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Tune(event.peer, PingInterval);
            Peers[peer].Restart(); // a slot is reused, and the connection's packets are numbered anew
            Peers[peer].HeardAt = Enet->serviceTime;
            Peers[peer].IsConnected = true;
            listener.OnConnected(peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
            const bool reliable = (packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0;
            listener.OnPacket(peer, {packet->data, packet->dataLength},
                              reliable ? Delivery::eReliable : Delivery::eUnreliable);
        } else {
            // With ENet's own time-outs out of the way, only the other side ends a connection that stands.
            if (std::exchange(Peers[peer].IsConnected, false)) {
                listener.OnLost(peer, "the other side hung up");
            }
            listener.OnDisconnected(peer);
        }
    }

    std::vector<Peer> Peers;
    ENetHost* Enet = nullptr;
    std::chrono::milliseconds SilenceLimit = DefaultSilenceLimit;
    std::chrono::milliseconds UnacknowledgedLimit = DefaultUnacknowledgedLimit;
    std::optional<std::chrono::milliseconds> PingInterval;
    enet_uint32 LastSweep = 0;
};

Host::Host(const Endpoint& listenOn, std::size_t peers) {
    const ENetAddress address = Resolve(listenOn);
    mState = std::make_unique<State>(&address, peers, "listen on " + listenOn.ToString());
}

Host::Host(std::size_t peers) : mState(std::make_unique<State>(nullptr, peers, "open a socket")) {}

Host::~Host() {
    enet_host_flush(mState->Enet);
    for (PeerId peer = 0; peer < mState->Peers.size(); ++peer) {
        Drop(peer);
    }
}

PeerId Host::Connect(const Endpoint& endpoint) {
    const ENetAddress address = Resolve(endpoint);
    const ENetPeer* peer = enet_host_connect(mState->Enet, &address, Channels, 0);
    if (!peer) {
        throw std::runtime_error("no free connection for " + endpoint.ToString());
    }
    return static_cast<PeerId>(peer - mState->Enet->peers);
}

void Host::Send(PeerId peer, ByteView packet, Delivery delivery) {
    const enet_uint32 flags = delivery == Delivery::eReliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), flags);
    if (!copy) {
        throw std::bad_alloc();
    }
    State::Peer& record = mState->Peers[peer];
    ++record.Unsent;
    copy->userData = new State::Handed{&record, delivery == Delivery::eReliable ? ++record.ReliableSent : 0};
    copy->freeCallback = [](ENetPacket* freed) {
        const std::unique_ptr<State::Handed> handed(static_cast<State::Handed*>(freed->userData));
        --handed->To->Unsent;
        // ENet marks a reliable packet as sent only when the other side has acknowledged it.
        if (handed->Number != 0 && (freed->flags & ENET_PACKET_FLAG_SENT) != 0) {
            handed->To->Acknowledge(handed->Number);
        }
    };
    if (enet_peer_send(&mState->Enet->peers[peer], static_cast<enet_uint8>(delivery), copy) != 0) {
        enet_packet_destroy(copy);
    }
}

void Host::Drop(PeerId peer) {
    mState->Peers[peer].IsConnected = false;
    enet_peer_disconnect_now(&mState->Enet->peers[peer], 0);
}

std::string Host::AddressOf(PeerId peer) const {
    std::array<char, 16> text{}; // The longest IPv4 address, with its closing zero
    const ENetAddress& address = mState->Enet->peers[peer].address;
    return enet_address_get_host_ip(&address, text.data(), text.size()) == 0 ? text.data() : std::string();
}

void Host::Service(TransportListener& listener, std::chrono::milliseconds wait) {
    // Each pass over the socket also walks every peer, so all that one pass brought is handled before the next.
    ENetEvent event;
    int pending = enet_host_service(mState->Enet, &event, static_cast<enet_uint32>(wait.count()));
    for (; pending > 0; pending = enet_host_check_events(mState->Enet, &event)) {
        mState->Report(event, listener);
    }
    // After any arrival ENet would tell every peer its share of the bandwidth, in one burst; we set no such limit.
    mState->Enet->recalculateBandwidthLimits = 0;
    DropUnresponsive(listener);
    enet_host_flush(mState->Enet);
}

void Host::DropUnresponsive(TransportListener& listener) {
    const enet_uint32 now = mState->Enet->serviceTime;
    if (ENET_TIME_DIFFERENCE(now, mState->LastSweep) < SweepIntervalMs) {
        return;
    }
    mState->LastSweep = now;
    for (PeerId id = 0; id < mState->Peers.size(); ++id) {
        ENetPeer& peer = mState->Enet->peers[id];
        if (peer.state == ENET_PEER_STATE_DISCONNECTED) {
            continue;
        }
        auto& record = mState->Peers[id];
        CapRetries(peer);
        if (peer.state != ENET_PEER_STATE_CONNECTED) {
            continue;
        }
        const enet_uint32 silence = ENET_TIME_DIFFERENCE(now, record.HeardAt);
        if (silence >= QuietMs && ENET_TIME_DIFFERENCE(now, record.PingedAt) >= QuietPingMs) {
            enet_peer_ping(&peer);
            record.PingedAt = now;
        }
        // Set by ENet when a reliable packet first needed a retry, and cleared by any acknowledgement.
        const enet_uint32 unanswered = peer.earliestTimeout ? ENET_TIME_DIFFERENCE(now, peer.earliestTimeout) : 0;
        std::string why;
        if (silence > mState->SilenceLimit.count()) {
            why = "heard nothing for " + Seconds(silence);
        } else if (unanswered > mState->UnacknowledgedLimit.count()) {
            why = "nothing acknowledged for " + Seconds(unanswered);
        } else if (record.Unsent > MaxUnsentPackets) {
            why = fmt::format("more than {} packets unacknowledged", MaxUnsentPackets);
        } else {
            continue;
        }
        Drop(id);
        listener.OnLost(id, why);
        listener.OnDisconnected(id);
    }
}

std::uint64_t Host::AcknowledgedInOrder(PeerId peer) const { return mState->Peers[peer].AcknowledgedInOrder; }

void Host::SetSilenceLimit(std::chrono::milliseconds limit) { mState->SilenceLimit = limit; }

void Host::SetPingInterval(std::chrono::milliseconds interval) { mState->PingInterval = interval; }

std::uint16_t Host::Port() const { return mState->Enet->address.port; }

} // namespace vx::wire
