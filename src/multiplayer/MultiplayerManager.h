// The game's face of online races: the menu finds a room through it, and the race talks to the opponent through it.
#pragma once

#include "foundation/Singletons.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "multiplayer/link/RtmParticipant.h"

#include <optional>

namespace vx {

class RtmInterface;

class MultiplayerManager final : public QIVSingleManager<MultiplayerManager> {
public:
    /// The kinds of room.
    static constexpr int RandomRace = 0, FriendRace = 1;

    Event<> OnRoomConnectedEvent;
    /// The opponent's room setup has arrived. Before it fires, OnLeftRoomEvent and OnPeerDisconntectedEvent lose their
    /// subscribers; so after subscribing again, check that both participants are still InRoom.
    Event<> OnLoadGameEvent;
    Event<> OnOppenentReadyEvent;
    Event<> OnOppenentFinishedEvent;
    Event<> OnOppenentRaceAgainEvent;
    Event<> OnPeerDisconntectedEvent;
    /// This game's own connection broke under a complete room. Player() is no longer InRoom; OnLeftRoomEvent follows.
    Event<> OnConnectionLostEvent;
    /// After a leave, a connect that failed, or a connection that broke.
    Event<> OnLeftRoomEvent;
    Event<> OnLeftRoomSilentEvent;
    Event<const std::string&, bool> OnInvitationReceivedEvent;

    std::shared_ptr<Texture> AvatarGuestTexture;
    /// Seeds the road and the traffic on both sides. Never negative.
    int ObviousRandomSeed = 1;

    // Placeholders until a room is complete, and other records for each room: don't keep the references.
    RtmParticipant& Player() const { return *mPlayer; }
    RtmParticipant& Opponent() const { return *mOpponent; }
    /// The leader draws the seed, and their car has view 1.
    bool IsLeader() const;

    void Connect();
    /// Raises no event.
    void Disconnect();
    void CreateRoom(int type, const std::string& roomName, const std::string& playerName, const std::string& avatarURL);
    void LeaveRoom(bool silent = false);
    void LeaveRoomAndDisconnect();
    /// Leaves the room or ends the search, if there is one, and raises no event.
    void AbandonRoom();
    void AcceptInvitation();

    /// Announces this player's car: by itself when the room is complete, and on request for a rematch.
    void SendRoomSetup();
    void SendReady();
    void SendStartInfo();
    void SendFinishInfo(float time);
    void SendRaceAgain();
    /// Takes the opponent's finish that awaited its car, once its states or the time since them carry the car to its
    /// line: its car may stand past the line and report no more. Asked every frame of the race.
    void TakeProvenOpponentFinish();
    /// Whether the relay acknowledged this race's own finish, so that it passed it on to the other game. Still
    /// answered once the link is lost.
    bool IsOwnFinishAcknowledged() const;

    void OnCreate() override;

private:
    template <class... Args, class Handler> void React(Event<Args...>& report, Handler handler);
    static RtmInterface& Link();
    void OnRoomConnected(bool success);
    void OnRoomSetup(int seed);
    void OnLeftRoom();
    void DescribePlayer();

    // MultiplayerSimulation.cpp: stands in for the relay and the opponent.
    void Simulate(float seconds, Action step);
    void SimulateSearch();
    void SimulateRoomSetup();
    void SimulateLeave(bool reported);

    ParticipantPtr mPlayer = std::make_shared<RtmParticipant>("123");
    ParticipantPtr mOpponent = std::make_shared<RtmParticipant>("564");
    DelayedInvoke mSimulatedStep;
    bool mMultiplayerIsEnabled = false;
    bool mIgnoreNextLeftRoomEvent = false;
    bool mSilentLeftRoom = false;
    std::optional<std::uint64_t> mOwnFinish; ///< The reliable message that carried this race's own finish
};

} // namespace vx
