// Owns the run's real-time link, and carries an online race's control messages: everything but the cars' states. The
// opponent's finish is held to its car's states, which its car hands on here.
#pragma once

#include "multiplayer/PeerReach.h"
#include "multiplayer/link/RtmInterface.h"
#include "multiplayer/messages/RtmMessages.h"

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

/// The opponent's car of this race stands at that z, on its start line.
void PlaceOpponentCar(float z);
/// Whether the opponent's car could be where its state says; if so, later states and its finish are held to it.
bool AdmitOpponentState(const RtmMessages::PlayerState& state);
/// Whether nothing believable has come of the opponent's car for longer than an honest game can be silent: its game
/// lies, and where it is shown is no place of a car.
bool IsOpponentCarHeld();
/// Takes the opponent's finish that awaited its car once the believed states, or the time since the last of them,
/// let the car have reached its line. A car that stands past its line reports no more, so the race asks every frame.
void TakeProvenOpponentFinish();

// Each fires after the sender's participant has been brought up to date. What the opponent's game says is checked
// where it can be: a set-up counts only in a new room or for a rematch that both players asked for, and a finish only
// after this player's own start, at a time that a car could have made, and where the sender's own believed car states
// bring its car to the line: a finish that they do not bring there yet counts once they do.
Event<int>& RoomSetupArrived();
Event<>& OpponentReady();
Event<>& OpponentRaceAgain();
Event<float>& FinishInfoArrived();
Event<>& StartInfoArrived();
Event<int>& VersionInfoArrived();
/// No game sends checkpoint times, so this never fires.
Event<float, int>& CheckPointTimeInfoArrived();

} // namespace vx::NetworkUtils
