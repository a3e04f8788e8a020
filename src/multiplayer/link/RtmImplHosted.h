// The real-time link over the relay of the setting `relay.address`.
#pragma once

#include "multiplayer/link/RtmInterface.h"
#include "platform/realtime/RoomClient.h"

namespace vx {

// Acts as the link for the game and as the listener of its own client. The listener base is
// private, so the callbacks are reached through the reference that mClient is given, not by users
// of the link.
class RtmImplHosted final : public RtmInterface, private realtime::RoomListener {
public:
    /// An invited player may arrive before the friend has made the room.
    static constexpr int MaxJoinSpecificRoomRetryCount = 20;

    void Connect(bool joinAfterConnect = false) override;
    bool Disconnect() override;
    void Match1v1(std::string roomName, uint32_t variant, std::string playerName, std::string avatarURL) override;
    void LeaveRoom() override { Leave(false); }
    // Without a connection both ways of leaving only clear the pending join and its count, and no
    // event fires.
    void LeaveRoomAndDisconnect() override { Leave(true); }
    void SendToAll(bool reliable, const RtmMessages::Message& message, uint8_t targetViewId) override;
    bool IsConnected() const override { return mClient.IsConnected(); }
    bool IsConnectedAndReady() const override { return mClient.State() == EState::eMatchmaking; }
    std::uint64_t ReliableSent() const override { return mClient.ReliableSent(); }
    bool IsAcknowledged(std::uint64_t message) const override { return mClient.IsAcknowledged(message); }

private:
    using EState = realtime::RoomClient::EState;

    void OnInitialize() override;
    void OnFrameBegin();
    void TryJoinPendingRoom();
    void CompleteRoomIfFull();
    void Leave(bool disconnectAfter);
    // Tells whether this call was the one that took the player out.
    bool MarkSelfOut();

    void OnConnectedToMatchmaking() override { TryJoinPendingRoom(); }
    void OnDisconnected() override;
    void OnRoomCreated() override {} // Its creator is alone, and hears of the join next.
    void OnRoomJoined() override;
    void OnJoinRefused(wire::Refusal reason) override;
    void OnRoomLeft() override;
    void OnPlayerEntered(wire::PlayerNumber player) override;
    void OnPlayerLeft(wire::PlayerNumber player) override;
    void OnRoomEvent(const wire::RoomEvent& event) override;

    realtime::RoomClient mClient{*this};
    // Kept after the client has taken it, so that a refused join can be repeated.
    wire::Join mPendingRoom;
    // A join is wanted that the client has not taken yet.
    bool mJoinAfterConnect = false;
    // Set by Leave, used up by OnRoomLeft, and dropped by a disconnect.
    bool mDisconnectAfterLeaveRoom = false;
    // Connect was called while a disconnect was still running.
    bool mConnectAfterDisconnect = false;
    // Back to zero with a new match, a leave or a successful join.
    int mJoinSpecificRoomRetryCount = 0;
    std::optional<double> mRetryJoinAt; ///< Real time.
};

} // namespace vx
