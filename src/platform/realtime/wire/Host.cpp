#include "platform/realtime/wire/Host.h"

#include "platform/realtime/wire/Protocol.h"

#include <enet/enet.h>
#include <enet/time.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace vx::wire {
namespace {

constexpr std::size_t Channels = 2;               // one for each kind of Delivery
constexpr int SocketBufferBytes = 4 << 20;        // holds a burst from thousands of players; the system may grant less
constexpr std::size_t MaxWaitingBytes = 16 << 10; // what one peer can make us hold out of order
constexpr std::size_t MaxUnsentPackets = 256;     // what one peer can make us hold by not acknowledging
constexpr enet_uint32 SweepIntervalMs = 100;

ENetAddress Resolve(const Endpoint& endpoint) {
    ENetAddress address{.host = 0, .port = endpoint.Port};
    if (enet_address_set_host(&address, endpoint.Host.c_str()) != 0) {
        throw std::runtime_error("unknown host '" + endpoint.Host + "'");
    }
    return address;
}

void Tune(ENetPeer* peer) {
    // Players who arrived together would otherwise be pinged in one burst, for ever, with their races queued behind it.
    enet_peer_ping_interval(peer, ENET_PEER_PING_INTERVAL + peer->incomingPeerID % ENET_PEER_PING_INTERVAL);
    // ENet reads jitter as congestion and would throw away car states, which are far too few to cause any.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
    // Its own time-out is looked at only between ever longer retries; DropUnresponsive is the punctual one.
    enet_peer_timeout(peer, 0, ENET_PEER_TIMEOUT_MAXIMUM, ENET_PEER_TIMEOUT_MAXIMUM);
}

} // namespace

struct Host::State {
    struct Peer {
        std::size_t Unsent = 0;
        enet_uint32 HeardAt = 0;
        enet_uint32 BytesHeard = 0;
    };

    State(const ENetAddress* address, std::size_t peers, const std::string& what) : Peers(peers) {
        [[maybe_unused]] static const int initialised = enet_initialize();
        Enet = enet_host_create(address, peers, Channels, 0, 0);
        if (!Enet) {
            throw std::runtime_error("cannot " + what + ": " + std::strerror(errno));
        }
        Enet->maximumPacketSize = MaxPacketBytes;
        Enet->maximumWaitingData = MaxWaitingBytes;
        enet_socket_set_option(Enet->socket, ENET_SOCKOPT_RCVBUF, SocketBufferBytes);
        enet_socket_set_option(Enet->socket, ENET_SOCKOPT_SNDBUF, SocketBufferBytes);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { enet_host_destroy(Enet); }

    void Report(const ENetEvent& event, TransportListener& listener) {
        const auto peer = static_cast<PeerId>(event.peer - Enet->peers);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Tune(event.peer);
            Peers[peer].HeardAt = Enet->serviceTime;
            listener.OnConnected(peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
            const bool reliable = (packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0;
            listener.OnPacket(peer, {packet->data, packet->dataLength},
                              reliable ? Delivery::eReliable : Delivery::eUnreliable);
        } else {
            listener.OnDisconnected(peer);
        }
    }

    std::vector<Peer> Peers;
    ENetHost* Enet = nullptr;
    std::chrono::milliseconds SilenceLimit = DefaultSilenceLimit;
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
    copy->userData = &++mState->Peers[peer].Unsent;
    copy->freeCallback = [](ENetPacket* sent) { --*static_cast<std::size_t*>(sent->userData); };
    if (enet_peer_send(&mState->Enet->peers[peer], static_cast<enet_uint8>(delivery), copy) != 0) {
        enet_packet_destroy(copy);
    }
}

void Host::Drop(PeerId peer) { enet_peer_disconnect_now(&mState->Enet->peers[peer], 0); }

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
        const ENetPeer& peer = mState->Enet->peers[id];
        // Any datagram is a sign of life. ENet's own record counts only acknowledgements, which a few losses in a
        // row can hold up for many seconds.
        auto& record = mState->Peers[id];
        if (std::exchange(record.BytesHeard, peer.incomingDataTotal) != peer.incomingDataTotal) {
            record.HeardAt = now;
        }
        const bool silent = ENET_TIME_DIFFERENCE(now, record.HeardAt) > mState->SilenceLimit.count();
        if (peer.state == ENET_PEER_STATE_CONNECTED && (silent || record.Unsent > MaxUnsentPackets)) {
            Drop(id);
            listener.OnDisconnected(id);
        }
    }
}

void Host::SetSilenceLimit(std::chrono::milliseconds limit) { mState->SilenceLimit = limit; }

std::uint16_t Host::Port() const { return mState->Enet->address.port; }

} // namespace vx::wire
