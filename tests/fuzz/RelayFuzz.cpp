// Four clients connect, hang up and send anything at all. The relay answers only those who are connected,
// only with sound packets, and keeps nothing once they have gone.
#include "relay/Relay.h"

#include <cstdlib>

namespace {

using namespace vx;

constexpr wire::PeerId Clients = 4;

struct Wires : wire::Transport {
    void Send(wire::PeerId peer, wire::ByteView packet, wire::Delivery) override {
        if (!Connected[peer] || packet.size() > wire::MaxPacketBytes || !wire::DecodeNotice(packet)) {
            std::abort();
        }
    }
    void Drop(wire::PeerId peer) override { Connected[peer] = false; }

    bool Connected[Clients] = {};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wire::DecodeNotice({data, size}); // What a game reads from a relay that it cannot trust.

    Wires wires;
    relay::Relay relay(wires, {.MaxRooms = 2, .PacketBurst = 16}, [](const std::string&) {});
    const auto hangUp = [&](wire::PeerId peer) {
        wires.Connected[peer] = false;
        relay.OnDisconnected(peer);
    };
    double now = 0;
    for (wire::ByteReader script({data, size}); script.Ok() && !script.AtEnd();) {
        const auto step = script.Get<uint8_t>();
        const wire::PeerId peer = step % Clients;
        const auto say = [&](wire::ByteView packet) { relay.OnPacket(peer, packet, wire::Delivery::eReliable); };
        switch (step / Clients % 6) {
        case 0:
            hangUp(peer);
            wires.Connected[peer] = true;
            relay.OnConnected(peer);
            break;
        case 1: hangUp(peer); break;
        case 2: say(wire::Encode(wire::Hello{})); break;
        case 3: say(wire::Encode(wire::Join{.Mode = wire::JoinMode(script.Get<uint8_t>() % 3)})); break;
        case 4: relay.AdvanceTo(now += 2); break;
        default: say(script.Take(script.Get<uint8_t>()));
        }
    }
    for (wire::PeerId peer = 0; peer < Clients; ++peer) {
        hangUp(peer);
    }
    if (relay.RoomCount() != 0 || relay.PlayerCount() != 0) {
        std::abort();
    }
    return 0;
}
