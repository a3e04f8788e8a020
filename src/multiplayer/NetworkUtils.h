// Owns the run's real-time link, and carries an online race's control messages: everything but the cars' states.
#pragma once

#include "multiplayer/PeerReach.h"
#include "multiplayer/link/RtmInterface.h"

namespace vx {
class RtmPlayerSync;
}

namespace vx::NetworkUtils {

/// Only the first call of a run acts.
void Initialize();
/// Null before Initialize.
RtmInterface* Rtm();

// Each notes the news on the local participant and sends it; before a room is complete, neither.
void SendRoomSetup(const ParticipantPtr& participant, int randomSeed);
void SendReady();
void SendRaceAgain();
void SendFinishInfo(float time);
void SendStartInfo();
void SendVersionInfo(int version);

/// When this race began for us, and when word of the opponent's start came: what its race clock can show.
const PeerReach::RaceClocks& OpponentClocks();
/// The opponent's car of this race, whose believed states a finish is held to.
void FollowOpponentCar(RtmPlayerSync& car);

// Each fires after the sender's participant has been brought up to date. What the opponent's game says is checked
// where it can be: a set-up counts only in a new room or for a rematch that both players asked for, and a finish only
// after this player's own start, at a time that a car could have made, and where the sender's own believed car states
// bring its car to the line.
Event<int>& RoomSetupArrived();
Event<>& OpponentReady();
Event<>& OpponentRaceAgain();
Event<float>& FinishInfoArrived();
Event<>& StartInfoArrived();
Event<int>& VersionInfoArrived();
/// No game sends checkpoint times, so this never fires.
Event<float, int>& CheckPointTimeInfoArrived();

} // namespace vx::NetworkUtils
