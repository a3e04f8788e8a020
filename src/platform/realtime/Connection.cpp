#include "platform/realtime/Connection.h"

#include "platform/realtime/wire/Host.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace vx::realtime {
namespace {

constexpr std::chrono::milliseconds SendLatency{2}; // the longest that a packet waits for the thread
constexpr std::size_t MaxUnreadPackets = 8192;      // ten minutes of a race; beyond that the relay is flooding us
// A game has one connection, and can afford to show often that it lives: one ping a round trip and a fifth of a second.
constexpr std::chrono::milliseconds PingInterval{200};

} // namespace

class Connection::Pump final : public wire::TransportListener {
public:
    void Run(const wire::Endpoint& relay, std::chrono::milliseconds silenceLimit) {
        try {
            wire::Host host(1);
            host.SetSilenceLimit(silenceLimit);
            host.SetPingInterval(PingInterval);
            const wire::PeerId peer = host.Connect(relay);
            Resolving = false;
            while (!Stop) {
                host.Service(*this, SendLatency);
                Acknowledged = host.AcknowledgedInOrder(peer);
                Flush(host, peer);
            }
        } catch (const std::runtime_error& error) {
            // An unknown host or a refused socket: to the player, a relay that cannot be reached.
            mWhy = error.what();
        }
        const std::lock_guard lock(Mutex);
        Inbox.Ended = true;
        Inbox.Why = mWhy;
    }

    std::atomic<bool> Resolving = true;
    std::atomic<bool> Stop = false;
    std::atomic<std::uint64_t> Acknowledged = 0;
    std::mutex Mutex;
    std::uint64_t ReliableQueued = 0; ///< Under the mutex, like the outbox
    std::vector<std::pair<wire::Bytes, wire::Delivery>> Outbox;
    Arrivals Inbox;

private:
    void OnConnected(wire::PeerId) override { mConnected = true; }
    void OnDisconnected(wire::PeerId) override { Stop = true; }
    void OnLost(wire::PeerId, std::string_view why) override { mWhy = why; }

    void OnPacket(wire::PeerId, wire::ByteView packet, wire::Delivery) override {
        const std::lock_guard lock(Mutex);
        Inbox.Packets.emplace_back(packet.begin(), packet.end());
        if (Inbox.Packets.size() > MaxUnreadPackets) {
            mWhy = "the relay sent more than the game could read";
            Stop = true;
        }
    }

    void Flush(wire::Host& host, wire::PeerId peer) {
        if (!mConnected) {
            return;
        }
        const std::lock_guard lock(Mutex);
        for (const auto& [packet, delivery] : std::exchange(Outbox, {})) {
            host.Send(peer, packet, delivery);
        }
    }

    bool mConnected = false;
    std::string mWhy; ///< Only the pump's thread writes it before the end
};

Connection::Connection(wire::Endpoint relay, std::chrono::milliseconds silenceLimit)
    : mPump(std::make_shared<Pump>()),
      mThread([pump = mPump, relay = std::move(relay), silenceLimit] { pump->Run(relay, silenceLimit); }) {}

Connection::~Connection() {
    mPump->Stop = true;
    // A name lookup cannot be interrupted and may take many seconds; the thread owns all that it uses.
    mPump->Resolving ? mThread.detach() : mThread.join();
}

std::uint64_t Connection::Send(wire::Bytes packet, wire::Delivery delivery) {
    const std::lock_guard lock(mPump->Mutex);
    mPump->Outbox.emplace_back(std::move(packet), delivery);
    // The host numbers them alike: the outbox reaches it whole and in order, and only once the connection stands.
    return delivery == wire::Delivery::eReliable ? ++mPump->ReliableQueued : 0;
}

std::uint64_t Connection::AcknowledgedInOrder() const { return mPump->Acknowledged; }

Connection::Arrivals Connection::Receive() {
    const std::lock_guard lock(mPump->Mutex);
    return {std::exchange(mPump->Inbox.Packets, {}), mPump->Inbox.Ended, mPump->Inbox.Why};
}

} // namespace vx::realtime
