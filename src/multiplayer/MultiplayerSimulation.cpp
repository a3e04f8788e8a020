// With the switch SimulationEnabled, a search finds a made-up opponent after fixed delays, and needs no relay.
#include "foundation/config/Game.h"
#include "multiplayer/MultiplayerManager.h"
#include "multiplayer/link/RtmInterface.h"

namespace vx {
namespace {

constexpr float SearchSeconds = 5;
constexpr float SetupSeconds = 2;
constexpr float ReadySeconds = 10;
constexpr float LeaveSeconds = 2;
constexpr int Seed = 5;

} // namespace

void MultiplayerManager::Simulate(float seconds, Action step) {
    // At most one step waits at a time: a new call replaces the one still pending, so a reported
    // leave also calls off an opponent's ready step that is not yet due.
    mSimulatedStep.Cancel();
    mSimulatedStep = DelayedInvoke(this, seconds, [step = std::move(step)] {
        if (!Config::Game::ExternalPause) {
            step();
        }
    });
}

void MultiplayerManager::SimulateSearch() {
    Simulate(SearchSeconds, [this] {
        mPlayer = std::make_shared<RtmParticipant>("123");
        mOpponent = std::make_shared<RtmParticipant>("456");
        Link().ParticipantSelf = mPlayer;
        DescribePlayer();
        Simulate(SetupSeconds, [this] { SimulateRoomSetup(); });
    });
}

void MultiplayerManager::SimulateRoomSetup() {
    mOpponent->VehicleName = "AudiTTRS";
    mOpponent->Name = "OPPONENT453AB";
    mOpponent->MultiplayerRaceWins = 7;
    mOpponent->VehiclePerformanceIndex = 310;
    mOpponent->DriverScore = 7650;
    mOpponent->BodyColor = {1, 1, 0, 1};
    mOpponent->RimColor = {0, 1, 0, 1};
    // Queued before OnRoomSetup runs, so the opponent is ready 10 s after the set-up: from the
    // start of a search, set-up comes at 5 + 2 = 7 s and ready at 17 s.
    Simulate(ReadySeconds, [this] {
        mOpponent->IsReady = true;
        OnOppenentReadyEvent.Fire();
    });
    OnRoomSetup(Seed);
}

// Does nothing outside simulation. With reported false only InRoom changes; with true, OnLeftRoom
// follows 2 s later.
void MultiplayerManager::SimulateLeave(bool reported) {
    if (!Config::Game::Multiplayer::SimulationEnabled()) {
        return;
    }
    mPlayer->InRoom = false;
    if (reported) {
        Simulate(LeaveSeconds, [this] { OnLeftRoom(); });
    }
}

} // namespace vx
