/*
 * Turns reports from the link and NetworkUtils into the game's own events, and the game's requests
 * into calls on them. Once a room is complete, OnRoomConnected takes both participants and sends
 * this car's setup; the opponent's setup reaches OnRoomSetup, which settles the seed and fires
 * OnLoadGameEvent. Two flags that the leaving calls set decide what OnLeftRoom raises when the
 * link reports the leave.
 */
#include "multiplayer/MultiplayerManager.h"

#include "contracts/VehiclePerformanceData.h"
#include "engine/core/Random.h"
#include "foundation/ObviousRandom.h"
#include "foundation/config/Game.h"
#include "foundation/config/GameUtils.h"
#include "foundation/config/Multiplayer.h"
#include "multiplayer/NetworkUtils.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"

namespace vx {
namespace {

namespace Online = Config::Game::Multiplayer;

constexpr int SeedCount = 22;
constexpr float VersionInfoDelay = 0.2f;
constexpr float RoomSetupDelay = 0.4f;
constexpr const char* FallbackCar = "bmw_1";
constexpr std::uint64_t NeverSent = UINT64_MAX;

} // namespace

template <class... Args, class Handler> void MultiplayerManager::React(Event<Args...>& report, Handler handler) {
    report.Subscribe(this, [handler](Args... args) {
        // A report that arrives during an external pause is dropped, not kept for later, so
        // whatever its handler would have set or fired doesn't happen.
        if (!Config::Game::ExternalPause) {
            handler(args...);
        }
    });
}

void MultiplayerManager::OnCreate() {
    Owner().KeepAcrossScenes();
    mMultiplayerIsEnabled = Online::MultiplayerEnabled();
    if (!mMultiplayerIsEnabled) {
        return;
    }
    NetworkUtils::Initialize();
    React(Link().RoomConnectedEvent, [this](bool success) { OnRoomConnected(success); });
    React(Link().PeersDisconnectedEvent, [this](const RtmInterface::Ids&) { OnPeerDisconntectedEvent.Fire(); });
    React(Link().ConnectionLostEvent, [this] { OnConnectionLostEvent.Fire(); });
    React(Link().LeftRoomEvent, [this] { OnLeftRoom(); });
    React(Link().OnInvitationReceivedEvent,
          [this](const std::string& name, bool accept) { OnInvitationReceivedEvent.Fire(name, accept); });
    React(NetworkUtils::RoomSetupArrived(), [this](int seed) { OnRoomSetup(seed); });
    React(NetworkUtils::OpponentReady(), [this] { OnOppenentReadyEvent.Fire(); });
    React(NetworkUtils::FinishInfoArrived(), [this](float) { OnOppenentFinishedEvent.Fire(); });
    React(NetworkUtils::OpponentRaceAgain(), [this] { OnOppenentRaceAgainEvent.Fire(); });
    React(NetworkUtils::VersionInfoArrived(), [this](int version) { mOpponent->GameVersion = version; });
}

RtmInterface& MultiplayerManager::Link() { return *NetworkUtils::Rtm(); }

// The flag is tested first because there is no link to ask when online races are switched off.
bool MultiplayerManager::IsLeader() const { return mMultiplayerIsEnabled && Link().ParticipantLeader == mPlayer; }

void MultiplayerManager::Connect() {
    if (mMultiplayerIsEnabled && !Online::SimulationEnabled()) {
        Link().Connect(false);
    }
}

void MultiplayerManager::Disconnect() {
    // The flag is set only when the link says that it disconnected; otherwise it would stay up and
    // swallow a later, real report.
    if (mMultiplayerIsEnabled && Link().Disconnect()) {
        mIgnoreNextLeftRoomEvent = true;
    }
}

void MultiplayerManager::CreateRoom(int type, const std::string& roomName, const std::string& playerName,
                                    const std::string& avatarURL) {
    if (!mMultiplayerIsEnabled) {
        return;
    }
    // Has to come before Match1v1, which is given the variant that this sets.
    Online::SetGameVariant(Online::RaceMapType, Online::RaceLapCount);
    if (Online::SimulationEnabled()) {
        SimulateSearch();
        return;
    }
    Online::IsFriendRace = type == FriendRace;
    Link().Match1v1(roomName, Online::GameVariant(), playerName, avatarURL);
}

void MultiplayerManager::LeaveRoom(bool silent) {
    if (mMultiplayerIsEnabled) {
        // Without a connection no report follows, and the flag would wait for one that is real.
        mSilentLeftRoom = silent && Link().IsConnected();
        SimulateLeave(!silent);
        Link().LeaveRoom();
    }
}

void MultiplayerManager::LeaveRoomAndDisconnect() {
    if (mMultiplayerIsEnabled) {
        SimulateLeave(true);
        Link().LeaveRoomAndDisconnect();
    }
}

void MultiplayerManager::AbandonRoom() {
    if (mMultiplayerIsEnabled) {
        // Or-ing keeps a flag that an earlier leave raised and whose report is still to come; a
        // plain assignment would clear it when there is no connection.
        mIgnoreNextLeftRoomEvent |= Link().IsConnected();
        SimulateLeave(false);
        Link().LeaveRoom();
    }
}

void MultiplayerManager::AcceptInvitation() {
    if (mMultiplayerIsEnabled && !Config::Game::ExternalPause) {
        Link().AcceptInvitation();
    }
}

void MultiplayerManager::OnLeftRoom() {
    // One report clears both flags, whatever they held, so neither carries over to the next leave.
    // If both were set, the ignoring one wins and nothing fires.
    const bool silent = std::exchange(mSilentLeftRoom, false);
    if (!std::exchange(mIgnoreNextLeftRoomEvent, false)) {
        (silent ? OnLeftRoomSilentEvent : OnLeftRoomEvent).Fire();
    }
}

void MultiplayerManager::OnRoomConnected(bool success) {
    if (!success) {
        LeaveRoom(false);
        return;
    }
    mPlayer = Link().ParticipantSelf;
    // Relies on a complete room having a participant that is not local: the first one found
    // becomes the opponent.
    mOpponent = *std::ranges::find(Link().Participants(), false, &RtmParticipant::IsLocal);
    SendRoomSetup();
    OnRoomConnectedEvent.Fire();
}

void MultiplayerManager::DescribePlayer() {
    const auto& performance = Config::Game::PlayerVehiclePerformancedata.Get();
    const std::string& car = GameScenario::Instance().Vehicle();
    // The garage rates the car; a race measures it again for the traffic, unrated. A rematch keeps the garage's figure.
    const int rated = mPlayer->VehicleName == car ? mPlayer->VehiclePerformanceIndex : 0;
    // The old rating has to be read before this point, as it holds only while the car's name is
    // unchanged. If the garage rated the car 640 and the present rating is 0, 640 is sent again;
    // after a change of car it would be 0.
    mPlayer->Reset();
    mPlayer->VehicleName = car;
    mPlayer->MultiplayerRaceWins = PlayerData::Instance().MultiplayerRaceWins.Get();
    mPlayer->VehiclePerformanceIndex =
        performance && performance->PerformanceRating > 0 ? performance->PerformanceRating : rated;
    mPlayer->DriverScore = PlayerData::GameStat().DriverPoints().Total;
    if (const VehicleInfo* car = VehicleInfo::GetVehicleInfoByName(mPlayer->VehicleName)) {
        mPlayer->BodyColor = car->BodyColor;
        mPlayer->RimColor = car->RimColor;
    }
}

void MultiplayerManager::SendRoomSetup() {
    // A new setup means a new race, so the last race's finish must no longer answer
    // IsOwnFinishAcknowledged.
    mOwnFinish.reset();
    DescribePlayer();
    // Drawn now and not when it is sent: on a rematch the opponent's setup may arrive, and load the race, before that.
    if (IsLeader()) {
        ObviousRandomSeed = Random::Range(0, SeedCount);
    }
    DelayedInvoke(this, VersionInfoDelay,
                  [] { NetworkUtils::SendVersionInfo(PlayerData::Instance().SoftwareVersion.Get()); });
    // Player and seed are read when this runs, 0.4 s on and after the version has gone out at 0.2
    // s. If the leader's setup has arrived by then, the other side sends the seed that it took
    // from it.
    DelayedInvoke(this, RoomSetupDelay, [this] { NetworkUtils::SendRoomSetup(mPlayer, ObviousRandomSeed); });
}

void MultiplayerManager::OnRoomSetup(int seed) {
    GameScenario& scenario = GameScenario::Instance();
    // A car name without a VehicleInfo here is replaced before the scenario is given it.
    if (!VehicleInfo::GetVehicleInfoByName(mOpponent->VehicleName)) {
        mOpponent->VehicleName = FallbackCar;
    }
    scenario.SetOpponentVehicle(mOpponent->VehicleName);
    if (!IsLeader()) {
        // The leader keeps its own draw and the other side adopts what arrived, so both use one
        // number. A seed of 7 is taken as it is; a negative one goes through SequenceCursorOf
        // first, as the stored seed must not be negative.
        ObviousRandomSeed = seed >= 0 ? seed : SequenceCursorOf(seed);
    }
    // Clearing comes before Fire, so that handlers subscribed during the load survive it. With
    // nobody to load the race, the leave and disconnect handlers stay.
    if (OnLoadGameEvent.HasSubscribers()) {
        OnLeftRoomEvent.Clear();
        OnPeerDisconntectedEvent.Clear();
        OnLoadGameEvent.Fire();
    }
}

// With online races switched off there is no link, and only the local notes are made.

void MultiplayerManager::SendReady() {
    mMultiplayerIsEnabled ? NetworkUtils::SendReady() : void(mPlayer->IsReady = true);
}

void MultiplayerManager::SendStartInfo() {
    mMultiplayerIsEnabled ? NetworkUtils::SendStartInfo() : void(mPlayer->StartedToRace = true);
}

void MultiplayerManager::SendFinishInfo(float time) {
    if (!mMultiplayerIsEnabled) {
        mPlayer->FinishTime = time;
        return;
    }
    const std::uint64_t before = Link().ReliableSent();
    NetworkUtils::SendFinishInfo(time);
    // A finish that the link refused to send is never acknowledged.
    const std::uint64_t after = Link().ReliableSent();
    // The count after sending serves as the message's number: if it goes from 4 to 5, 5 is kept;
    // if it stays at 4, NeverSent is. A second call in the same race changes nothing, because
    // value_or prefers the first.
    mOwnFinish = mOwnFinish.value_or(after > before ? after : NeverSent);
}

void MultiplayerManager::TakeProvenOpponentFinish() {
    if (mMultiplayerIsEnabled) {
        NetworkUtils::TakeProvenOpponentFinish();
    }
}

// Without a finish on record this is false and the link isn't asked, which also covers online
// races being switched off, when none is recorded.
bool MultiplayerManager::IsOwnFinishAcknowledged() const { return mOwnFinish && Link().IsAcknowledged(*mOwnFinish); }

void MultiplayerManager::SendRaceAgain() {
    mMultiplayerIsEnabled ? NetworkUtils::SendRaceAgain() : void(mPlayer->RaceAgain = true);
}

} // namespace vx
