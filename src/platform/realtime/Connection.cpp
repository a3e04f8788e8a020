#include "platform/realtime/Connection.h"

#include "platform/realtime/wire/Host.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace vx::realtime {
namespace {

constexpr std::chrono::milliseconds SendLatency{2}; // the longest that a packet waits for the thread
constexpr std::size_t MaxUnreadPackets = 8192;      // ten minutes of a race; beyond that the relay is flooding us

} // namespace

class Connection::Pump final : public wire::TransportListener {
public:
    void Run(const wire::Endpoint& relay, std::chrono::milliseconds silenceLimit) {
        try {
            wire::Host host(1);
            host.SetSilenceLimit(silenceLimit);
            const wire::PeerId peer = host.Connect(relay);
            Resolving = false;
            while (!Stop) {
                host.Service(*this, SendLatency);
                Flush(host, peer);
            }
        } catch (const std::runtime_error&) {
            // An unknown host or a refused socket: to the player, a relay that cannot be reached.
        }
        const std::lock_guard lock(Mutex);
        Inbox.Ended = true;
    }

    std::atomic<bool> Resolving = true;
    std::atomic<bool> Stop = false;
    std::mutex Mutex;
    std::vector<std::pair<wire::Bytes, wire::Delivery>> Outbox;
    Arrivals Inbox;

private:
    void OnConnected(wire::PeerId) override { mConnected = true; }
    void OnDisconnected(wire::PeerId) override { Stop = true; }

    void OnPacket(wire::PeerId, wire::ByteView packet, wire::Delivery) override {
        const std::lock_guard lock(Mutex);
        Inbox.Packets.emplace_back(packet.begin(), packet.end());
        if (Inbox.Packets.size() > MaxUnreadPackets) {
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
};

Connection::Connection(wire::Endpoint relay, std::chrono::milliseconds silenceLimit)
    : mPump(std::make_shared<Pump>()),
      mThread([pump = mPump, relay = std::move(relay), silenceLimit] { pump->Run(relay, silenceLimit); }) {}

Connection::~Connection() {
    mPump->Stop = true;
    // A name lookup cannot be interrupted and may take many seconds; the thread owns all that it uses.
    mPump->Resolving ? mThread.detach() : mThread.join();
}

void Connection::Send(wire::Bytes packet, wire::Delivery delivery) {
    const std::lock_guard lock(mPump->Mutex);
    mPump->Outbox.emplace_back(std::move(packet), delivery);
}

Connection::Arrivals Connection::Receive() {
    const std::lock_guard lock(mPump->Mutex);
    return {std::exchange(mPump->Inbox.Packets, {}), mPump->Inbox.Ended};
}

} // namespace vx::realtime
