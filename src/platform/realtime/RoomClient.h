// The game's client of the relay: connects, finds a room, and passes events to the others in it.
// Nothing is reported from inside a request; all reports come from `Dispatch`, once a frame.
#pragma once

#include "platform/realtime/wire/Host.h"
#include "platform/realtime/wire/Protocol.h"
#include "platform/realtime/wire/Transport.h"

#include <chrono>
#include <memory>

namespace vx::realtime {

class Connection;

class RoomListener {
public:
    virtual ~RoomListener() = default;
    virtual void OnConnectedToMatchmaking() = 0; ///< After connecting, and again after every leave
    virtual void OnDisconnected() = 0;           ///< Asked for, lost, or never established
    virtual void OnRoomCreated() = 0;            ///< Followed by OnRoomJoined
    virtual void OnRoomJoined() = 0;
    virtual void OnJoinRefused(wire::Refusal reason) = 0;
    virtual void OnRoomLeft() = 0;
    virtual void OnPlayerEntered(wire::PlayerNumber player) = 0;
    virtual void OnPlayerLeft(wire::PlayerNumber player) = 0;
    virtual void OnRoomEvent(const wire::RoomEvent& event) = 0;
};

struct ConnectOptions {
    std::string Address; ///< HOST:PORT
    std::string GameVersion;
    std::string AppVersion;
    /// Connecting takes two round trips, 1.2 s at 300 ms each way, and each loss on the way costs up to a second more
    /// (the longest wait for a retry). 4 s failed one game in five at 10% loss; 10 s leaves room for eight losses.
    std::chrono::milliseconds Timeout{10000};
    std::chrono::milliseconds SilenceLimit = wire::Host::DefaultSilenceLimit;
};

class RoomClient {
public:
    enum class EState { eDisconnected, eConnecting, eMatchmaking, eJoining, eInRoom, eLeaving, eDisconnecting };

    explicit RoomClient(RoomListener& listener);
    ~RoomClient();

    /// Each answers false, and does nothing, in a state where it makes no sense.
    bool Connect(const ConnectOptions& options);
    bool Disconnect();
    bool Join(wire::Join request); ///< Texts that are too long are cut; an avatar address is left out
    bool Leave();                  ///< Also undoes a join that is still pending
    bool CloseRoom();
    bool SendEvent(std::uint8_t code, wire::Bytes payload, wire::Delivery delivery);

    void Dispatch();

    EState State() const { return mState; }
    bool IsConnected() const { return mConnection && mState != EState::eConnecting; }
    const std::vector<wire::Player>& Players() const { return mPlayers; } ///< In order of arrival
    /// Reliable requests sent since this client was made, events included, counted across connections: the number
    /// of the latest.
    std::uint64_t ReliableSent() const { return mReliableSent; }
    /// Whether the relay acknowledged that reliable request, and every one before it on its connection: the relay has
    /// taken it in. Only the latest connection's are known, also once it has ended; an earlier one's never count.
    bool IsAcknowledged(std::uint64_t request) const {
        return request > mReliableBeforeConnection && request <= mAcknowledgedThrough;
    }
    wire::PlayerNumber LocalPlayer() const { return mLocalPlayer; }

private:
    void Ask(wire::Request request, wire::Delivery delivery = wire::Delivery::eReliable);
    void Apply(const wire::Welcome&);
    void Apply(const wire::Joined& joined);
    void Apply(const wire::JoinRefused& refused);
    void Apply(const wire::Left&);
    void Apply(const wire::PlayerEntered& entered);
    void Apply(const wire::PlayerLeft& left);
    void Apply(const wire::RoomEvent& event);
    void Apply(const wire::ProtocolRefused& refused);

    RoomListener& mListener;
    std::unique_ptr<Connection> mConnection;
    EState mState = EState::eDisconnected;
    std::chrono::steady_clock::time_point
        mConnectDeadline; ///< The network keeps real time, whatever the game's clock does
    double mConnectSeconds = 0;
    std::vector<wire::Player> mPlayers;
    wire::PlayerNumber mLocalPlayer = 0;
    std::uint64_t mReliableSent = 0;
    std::uint64_t mReliableBeforeConnection = 0; ///< The connection numbers its own from 1
    std::uint64_t mAcknowledgedThrough = 0;
};

} // namespace vx::realtime
