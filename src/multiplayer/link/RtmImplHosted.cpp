/*
 * Runs a two-player match over a room client. Match1v1 stores a pending join, which is tried at
 * once, again when matchmaking is reached, and again after a refusal that time may cure.
 * mJoinAfterConnect says that a join is still wanted, and the client's taking it, Leave and
 * Disconnect clear it. Once two players are present, the participants are built and the room is
 * reported; from then on the opponent's events are decoded and handed to the views. The callbacks
 * depend on OnFrameBegin dispatching the client.
 */
#include "multiplayer/link/RtmImplHosted.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "foundation/Texts.h"
#include "foundation/config/Multiplayer.h"
#include "multiplayer/link/PeerIdentity.h"
#include "multiplayer/messages/RtmDataManipulator.h"
#include "multiplayer/sync/RtmView.h"
#include "player/GameScenario.h"

namespace vx {
namespace {

constexpr uint8_t PlayersPerRoom = 2;
using RtmDataManipulator::GameEventCode;
constexpr double JoinRetrySeconds = 1;

// An invited player may only join, because the friend makes the room; a missing room is then
// refused, and OnJoinRefused waits for it. Without a friend race, a random room will do.
wire::JoinMode WayToJoin() {
    if (!Config::Game::Multiplayer::IsFriendRace) {
        return wire::JoinMode::eJoinRandomOrCreate;
    }
    return GameScenario::Instance().MultiplayerInvitation ? wire::JoinMode::eJoin : wire::JoinMode::eJoinOrCreate;
}

} // namespace

void RtmImplHosted::OnInitialize() { Engine::OnFrameBegin().Subscribe(this, &RtmImplHosted::OnFrameBegin); }

void RtmImplHosted::OnFrameBegin() {
    // Under an ad the connection's own thread keeps it alive, and the reports wait for the game.
    if (Engine::AreFramesHeld()) {
        return;
    }
    mClient.Dispatch();
    // TryJoinPendingRoom clears the time, so each scheduled retry runs once.
    if (mRetryJoinAt && *mRetryJoinAt <= Time::RealNow()) {
        TryJoinPendingRoom();
    }
}

void RtmImplHosted::Connect(bool joinAfterConnect) {
    // A plain Connect() does not cancel a join that an earlier call asked for.
    mJoinAfterConnect |= joinAfterConnect;
    if (mInitialized) {
        // During a disconnect the wish to connect is noted, and OnDisconnected carries it out.
        mConnectAfterDisconnect = mClient.State() == EState::eDisconnecting;
        mClient.Connect({.Address = Settings::Text("relay.address"),
                         .GameVersion = Config::Game::Multiplayer::GameVersion,
                         .AppVersion = Config::Game::Multiplayer::ApplicationVersion});
    }
}

bool RtmImplHosted::Disconnect() {
    mJoinAfterConnect = false;
    mConnectAfterDisconnect = false;
    return mClient.State() != EState::eInRoom && mClient.Disconnect();
}

void RtmImplHosted::Match1v1(std::string roomName, uint32_t variant, std::string playerName, std::string avatarURL) {
    roomName = std::string(Texts::Trim(roomName));
    mPendingRoom = {.Mode = WayToJoin(),
                    .RoomName = roomName,
                    .Properties = {{"var", int64_t{variant}}, {"frndVar", roomName}},
                    .MaxPlayers = PlayersPerRoom,
                    .Nickname = std::move(playerName),
                    .Avatar = std::move(avatarURL)};
    mJoinSpecificRoomRetryCount = 0;
    // Connect sets the flag that TryJoinPendingRoom tests, so it comes first. The direct try
    // serves a client that is already in matchmaking; otherwise the flag stays set for
    // OnConnectedToMatchmaking.
    Connect(true);
    TryJoinPendingRoom();
}

void RtmImplHosted::TryJoinPendingRoom() {
    mRetryJoinAt.reset();
    if (mJoinAfterConnect && mClient.Join(mPendingRoom)) {
        mJoinAfterConnect = false;
    }
}

// Both OnRoomJoined and OnPlayerEntered call this, so it runs for the player who waited as well as
// for the one who came second. It does nothing until there are two players with different numbers.
void RtmImplHosted::CompleteRoomIfFull() {
    if (mClient.Players().size() != PlayersPerRoom || mClient.Players()[0].Number == mClient.Players()[1].Number) {
        return;
    }
    // This drops the views as well, so a view has to be registered after this point to receive
    // messages.
    Reset();
    for (const wire::Player& player : mClient.Players()) {
        const auto participant = std::make_shared<RtmParticipant>(std::to_string(player.Number));
        participant->IsLocal = player.Number == mClient.LocalPlayer();
        participant->Name = PeerIdentity::SafeName(player.Nickname);
        participant->AvatarURL = participant->IsLocal ? player.Avatar : PeerIdentity::TrustedAvatar(player.Avatar);
        if (participant->IsLocal) {
            ParticipantSelf = participant;
        }
        AddParticipant(participant);
    }
    mClient.CloseRoom();
    AssignLeader();
    DispatchRoomConnected(ParticipantSelf != nullptr);
}

// True only for the first call in a complete room. Leave marks the player out beforehand, which is
// how OnDisconnected tells a broken connection from a leave.
bool RtmImplHosted::MarkSelfOut() { return ParticipantSelf && std::exchange(ParticipantSelf->InRoom, false); }

void RtmImplHosted::Leave(bool disconnectAfter) {
    mJoinAfterConnect = false;
    mJoinSpecificRoomRetryCount = 0;
    // Set before the client leaves, because OnRoomLeft reads it.
    mDisconnectAfterLeaveRoom = disconnectAfter && IsConnected();
    if (!IsConnected()) {
        return;
    }
    MarkSelfOut();
    mClient.Leave();
    // If no leave is under way, for instance outside a room, the end is reported from here, so the
    // caller still gets an answer.
    if (mClient.State() != EState::eLeaving) {
        OnRoomLeft();
    }
}

void RtmImplHosted::SendToAll(bool reliable, const RtmMessages::Message& message, uint8_t targetViewId) {
    mClient.SendEvent(GameEventCode, RtmDataManipulator::SerializeMessage(message, targetViewId),
                      reliable ? wire::Delivery::eReliable : wire::Delivery::eUnreliable);
}

void RtmImplHosted::OnDisconnected() {
    mDisconnectAfterLeaveRoom = false;
    if (std::exchange(mConnectAfterDisconnect, false)) {
        // The exchange has cleared the flag before this call, which may set it afresh.
        // mJoinAfterConnect is kept, so a pending join survives the reconnect.
        Connect();
    } else {
        mJoinAfterConnect = false; // Or the next connect would take up a search that the player was told had failed.
    }
    if (MarkSelfOut()) {
        DispatchConnectionLost();
    }
    DispatchLeftRoom();
}

void RtmImplHosted::OnRoomJoined() {
    mJoinSpecificRoomRetryCount = 0;
    CompleteRoomIfFull();
}

void RtmImplHosted::OnJoinRefused(wire::Refusal reason) {
    // Waiting helps only an invited player whose friend has not made the room yet.
    const bool mayYetBeMade = reason == wire::Refusal::eNoSuchRoom && mPendingRoom.Mode == wire::JoinMode::eJoin;
    if (reason == wire::Refusal::eCannotCreate) {
        mClient.Disconnect();
    } else if (!mayYetBeMade) {
        // Another has the code, and no wait can change that: the search has failed, and the player hears so now.
        OnRoomLeft();
    } else if (mJoinSpecificRoomRetryCount < MaxJoinSpecificRoomRetryCount) {
        ++mJoinSpecificRoomRetryCount;
        // The flag was cleared when the client took the refused join, and without it the retry
        // would do nothing.
        mJoinAfterConnect = true;
        mRetryJoinAt = Time::RealNow() + JoinRetrySeconds;
    }
}

void RtmImplHosted::OnRoomLeft() {
    if (std::exchange(mDisconnectAfterLeaveRoom, false)) {
        mClient.Disconnect(); // Its report is the leave's.
    } else {
        DispatchLeftRoom();
    }
}

void RtmImplHosted::OnPlayerEntered(wire::PlayerNumber player) {
    DispatchPeersConnected({std::to_string(player)});
    CompleteRoomIfFull();
}

void RtmImplHosted::OnPlayerLeft(wire::PlayerNumber player) {
    if (const ParticipantPtr participant = GetParticipant(std::to_string(player))) {
        // This goes out while the participant and its views can still be looked up; the report by
        // id follows once they are gone. The local pointer keeps the participant, and so its Id,
        // alive through the removal.
        DispatchParticipantDisconnected(*participant);
        RemoveParticipant(participant->Id);
        DispatchPeersDisconnected({participant->Id});
    }
}

void RtmImplHosted::OnRoomEvent(const wire::RoomEvent& event) {
    const ParticipantPtr sender = GetParticipant(std::to_string(event.Sender));
    // Before the room is complete no sender is known, so early events are dropped, as are those
    // that come after this player has left.
    if (event.Code != GameEventCode || !sender || sender->IsLocal || !ParticipantSelf || !ParticipantSelf->InRoom) {
        return;
    }
    uint8_t view = 0;
    const std::optional<RtmMessages::Message> message = RtmDataManipulator::DeserializeMessage(event.Payload, view);
    if (message && view == RtmView::NoViews) {
        DispatchNoViewMessageReceived(true, sender->Id, *message);
    } else if (message) {
        DistributeMessageToViews(view, true, sender->Id, *message);
    }
}

} // namespace vx
