// The transport's judgement of silence, through the library's own traffic on loopback: whatever the library does to
// its counters once a second, a peer is lost at the silence limit after the last datagram that came from it, and one
// that speaks, however seldom, never is.
#include "platform/realtime/wire/Host.h"

#include <gmock/gmock.h>

#include <map>
#include <thread>

namespace vx {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto Sweep = 100ms; // how often a host looks for the silent

// Speaks only when told to, and then once: a datagram with a packet of its own, and what the other side awaits.
struct Speaker : wire::TransportListener {
    explicit Speaker(std::uint16_t port) : Peer(Host.Connect({"127.0.0.1", port})) {}

    void OnConnected(wire::PeerId) override { IsConnected = true; }
    void OnPacket(wire::PeerId, wire::ByteView, wire::Delivery) override {}
    void OnDisconnected(wire::PeerId) override {}

    void Speak() {
        if (IsConnected) {
            Host.Send(Peer, wire::Bytes{1}, wire::Delivery::eUnreliable);
        }
        Host.Service(*this, 0ms);
        LastSpoke = Clock::now();
    }

    wire::Host Host{1};
    wire::PeerId Peer;
    bool IsConnected = false;
    Clock::time_point LastSpoke;
};

struct Listener : wire::TransportListener {
    void OnConnected(wire::PeerId peer) override { Connected.push_back(peer); }
    void OnPacket(wire::PeerId, wire::ByteView, wire::Delivery) override {}
    void OnDisconnected(wire::PeerId) override {}
    void OnLost(wire::PeerId peer, std::string_view why) override { Lost[peer] = {Clock::now(), std::string(why)}; }

    wire::Host Host{wire::Endpoint{"127.0.0.1", 0}, 8};
    std::vector<wire::PeerId> Connected;
    std::map<wire::PeerId, std::pair<Clock::time_point, std::string>> Lost;
};

// Three peers fall silent a third of a second apart, so that whatever the library does once a second falls at a
// different moment of each one's silence; a fourth speaks every 0.9 s, for long enough that the library's second
// passes a dozen times.
TEST(Host, APeerIsLostAtTheSilenceLimitAfterItsLastDatagramAndOnlyThen) {
    Listener listener;
    std::vector<std::unique_ptr<Speaker>> speakers;
    for (int each = 0; each < 4; ++each) {
        speakers.push_back(std::make_unique<Speaker>(listener.Host.Port()));
        for (int tries = 0;
             !(speakers.back()->IsConnected && listener.Connected.size() == speakers.size()) && tries < 2000; ++tries) {
            listener.Host.Service(listener, 1ms);
            speakers.back()->Speak();
        }
        ASSERT_TRUE(speakers.back()->IsConnected) << each;
    }
    Speaker& steady = *speakers[3];
    const std::vector<Clock::duration> fallSilent = {1000ms, 1333ms, 1667ms};

    const Clock::time_point start = Clock::now();
    Clock::time_point steadyDue = start;
    while (Clock::now() < start + 12s) {
        listener.Host.Service(listener, 2ms);
        const Clock::time_point now = Clock::now();
        for (std::size_t each = 0; each < fallSilent.size(); ++each) {
            if (now < start + fallSilent[each] && now - speakers[each]->LastSpoke >= Sweep) {
                speakers[each]->Speak();
            }
        }
        if (now >= steadyDue) {
            steady.Speak();
            steadyDue += 900ms;
        }
    }

    const std::chrono::milliseconds limit = wire::Host::DefaultSilenceLimit;
    for (std::size_t each = 0; each < fallSilent.size(); ++each) {
        const wire::PeerId peer = listener.Connected[each];
        ASSERT_TRUE(listener.Lost.contains(peer)) << each;
        const auto& [when, why] = listener.Lost[peer];
        const auto silence = std::chrono::duration_cast<std::chrono::milliseconds>(when - speakers[each]->LastSpoke);
        EXPECT_GE(silence, limit) << each;
        // A sweep, and a little for a busy machine.
        EXPECT_LE(silence, limit + Sweep + 50ms) << each << ": " << why;
        EXPECT_THAT(why, testing::MatchesRegex("heard nothing for 5\\.[01] s")) << each;
    }
    EXPECT_FALSE(listener.Lost.contains(listener.Connected[3])) << listener.Lost[listener.Connected[3]].second;
}

} // namespace
} // namespace vx
