/*
 * Turns outgoing news into messages for the link, and incoming ones into events, after noting on
 * the sender's participant what they say of it. OnMessage finds the sender and picks a Receive
 * overload by the message's type. The link, the events, the SetupWelcome gate and the FinishCheck
 * live in one shared State, where sending and receiving meet: SendRaceAgain and an arriving
 * RaceAgain can both open the gate, and AdmitOpponentState can release a finish that Receive left
 * waiting. Initialize has to come first, as it makes the link and subscribes OnMessage.
 */
#include "multiplayer/NetworkUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/PerRun.h"
#include "foundation/config/Multiplayer.h"
#include "multiplayer/FinishCheck.h"
#include "multiplayer/PeerReach.h"
#include "multiplayer/link/RtmImplHosted.h"

#include <algorithm>

namespace vx::NetworkUtils {
namespace {

using namespace RtmMessages;

struct State : QIVSingletone<State> {
    std::unique_ptr<RtmInterface> Link;
    Event<int> RoomSetup, Version;
    Event<> Ready, RaceAgain, Start;
    Event<float> Finish;
    Event<float, int> CheckPointTime;
    /// The opponent's set-up is taken once for a new room, and once more for each rematch that both asked for: at any
    /// other time it would reload the race, or change the opponent's car and erase its finish, under the player.
    bool SetupWelcome = false;
    FinishCheck Check; ///< Of the race that the last set-up began.
};

State& Shared() { return State::Instance(); }

/// Of a finish that the opponent's game claims, by FinishCheck::EVerdict.
constexpr const char* Verdicts[] = {"counts", "awaits its car", "is refused"};

// Called from both sides of a rematch, each time after that side's own flag is set, so whichever
// request comes second opens the gate.
void WelcomeSetupIfBothAskedAgain(const RtmParticipant& other) {
    const RtmInterface* link = Rtm();
    if (link && link->ParticipantSelf && link->ParticipantSelf->RaceAgain && other.RaceAgain) {
        Shared().SetupWelcome = true;
    }
}

// Clamped before scaling, as a channel above 1 would not fit the byte: 1.2 gives 255, 0.2 gives 51
// and -0.5 gives 0.
uint8_t ToByte(float channel) { return uint8_t(Math::RoundToInt(Math::Clamp01(channel) * 255)); }

/// Returns the local participant, or null when there is none and nothing was sent.
RtmParticipant* Send(const Message& message) {
    RtmInterface* link = Rtm();
    if (!link || !link->ParticipantSelf) {
        return nullptr;
    }
    link->SendToAll(true, message, NoView);
    return link->ParticipantSelf.get();
}

// The field changes only if the message went to the link, so without a local participant nothing
// is noted.
template <class T> void SendAndNote(const Message& message, T RtmParticipant::*field, T value) {
    if (RtmParticipant* self = Send(message)) {
        self->*field = value;
    }
}

void Receive(RtmParticipant& sender, const RoomSetup& setup) {
    // Reading the gate also shuts it, so a second set-up for the same race is dropped before it
    // touches the check or the participant.
    if (!std::exchange(Shared().SetupWelcome, false)) {
        return;
    }
    Shared().Check.NewRace();
    // Reset comes before the new figures are written, so that it cannot wipe them, and the event
    // comes last, so that its handlers see the whole set-up.
    sender.Reset();
    sender.VehicleName = setup.CarSelection;
    // Figures that no profile can hold are shown as the nearest that one can.
    sender.MultiplayerRaceWins = std::max(0, setup.MultiplayerRaceWins);
    // A claimed 600 is shown as 540, and -5 as 0.
    sender.VehiclePerformanceIndex = std::clamp(setup.VehiclePerformanceIndex, 0, PeerReach::MostPerformanceRating);
    sender.DriverScore = std::max(0, setup.DriverScore);
    sender.BodyColor = Color::Bytes(setup.BodyColorRed, setup.BodyColorGreen, setup.BodyColorBlue);
    sender.RimColor = Color::Bytes(setup.RimColorRed, setup.RimColorGreen, setup.RimColorBlue);
    RoomSetupArrived().Fire(setup.RandomSeed);
}

void Receive(RtmParticipant& sender, const ReadyInfo&) {
    sender.IsReady = true;
    OpponentReady().Fire();
}

void TakeFinish(RtmParticipant& sender, float time) {
    sender.FinishTime = time;
    FinishInfoArrived().Fire(time);
}

void Receive(RtmParticipant& sender, const FinishInfo& finish) {
    // Only a finish that a car could have made counts, and the first one stands.
    const RtmParticipant* self = Rtm()->ParticipantSelf.get();
    // Drops a finish that comes before our own start, or after one has already been taken for this
    // sender.
    if (!self || !self->StartedToRace || sender.FinishTime != RtmParticipant::NOT_FINISHED) {
        return;
    }
    const bool hasFinished = self->FinishTime != RtmParticipant::NOT_FINISHED;
    FinishCheck& check = Shared().Check;
    // Our own finish time goes along only once we have one; while we still race, the check gets
    // nullopt.
    const FinishCheck::EVerdict verdict =
        check.Claim(finish.Time, Time::RealNow(), hasFinished ? std::optional(self->FinishTime) : std::nullopt);
    Log::Info("Online: the opponent's finish at {:.2f} s {}; its states bring its car to the line at {:.2f} s at the "
              "least",
              finish.Time, Verdicts[int(verdict)], check.EarliestFinish());
    // A claim that awaits its car changes nothing here; TakeProvenOpponentFinish takes it up
    // later.
    if (verdict == FinishCheck::EVerdict::eCounts) {
        TakeFinish(sender, finish.Time);
    }
}

void Receive(RtmParticipant& sender, const StartInfo&) {
    sender.StartedToRace = true;
    // The message carries no time, so its arrival on our own real clock stands for the start. The
    // check's other calls use the same clock.
    Shared().Check.TheirStart(Time::RealNow());
    StartInfoArrived().Fire();
}

void Receive(RtmParticipant& sender, const RaceAgain&) {
    sender.RaceAgain = true;
    // Has to follow the line above, since the gate opens only if the sender's flag is already set.
    WelcomeSetupIfBothAskedAgain(sender);
    OpponentRaceAgain().Fire();
}

void Receive(RtmParticipant&, const VersionInfo& info) { VersionInfoArrived().Fire(info.Version); }

// Takes each message type that has no overload of its own, so that std::visit compiles. A new
// control message without a Receive therefore also lands here, and is dropped without a word.
void Receive(RtmParticipant&, const auto& /*noControlMessage*/) {}

void OnMessage(bool /*isReliable*/, const std::string& senderId, const Message& message) {
    // A message from an id that the link has no participant for is ignored.
    if (const ParticipantPtr sender = Rtm()->GetParticipant(senderId)) {
        std::visit([&](const auto& record) { Receive(*sender, record); }, message);
    }
}

} // namespace

void Initialize() {
    if (!Rtm()) {
        // The link is stored before it is initialized, because Rtm() reads it from there. The
        // check above also keeps the handlers from being subscribed twice, which would handle each
        // message twice.
        State::Instance().Link = std::make_unique<RtmImplHosted>();
        Rtm()->Initialize();
        Rtm()->NoViewMessageReceivedEvent.Subscribe(OnMessage);
        Rtm()->RoomConnectedEvent.Subscribe([](bool complete) {
            // A complete room lets one set-up in; an incomplete one shuts the gate again.
            Shared().SetupWelcome = complete;
            Shared().Check.NewRace();
        });
    }
}

RtmInterface* Rtm() { return Shared().Link.get(); }

void SendRoomSetup(const ParticipantPtr& participant, int randomSeed) {
    const Color body = participant->BodyColor;
    const Color rim = participant->RimColor;
    // Send needs a local participant to be there already. Only after sending does the given one
    // take its place, and later flags such as IsReady are then noted on it.
    if (Send(RoomSetup{participant->MultiplayerRaceWins, participant->VehiclePerformanceIndex, participant->DriverScore,
                       randomSeed, ToByte(body.R), ToByte(body.G), ToByte(body.B), ToByte(rim.R), ToByte(rim.G),
                       ToByte(rim.B), participant->VehicleName})) {
        Rtm()->ParticipantSelf = participant;
    }
}

void SendRaceAgain() {
    SendAndNote(RaceAgain{}, &RtmParticipant::RaceAgain, true);
    // If the opponent asked first, its flag is already set, and no further message would open the
    // gate. So the participants are looked through here, after our own flag has been noted.
    if (const RtmInterface* link = Rtm()) {
        for (const ParticipantPtr& each : link->Participants()) {
            if (!each->IsLocal) {
                WelcomeSetupIfBothAskedAgain(*each);
            }
        }
    }
}

void SendStartInfo() {
    SendAndNote(StartInfo{}, &RtmParticipant::StartedToRace, true);
    Shared().Check.OwnStart(Time::RealNow());
}

void PlaceOpponentCar(float z) { Shared().Check.PlaceCar(z, float(Config::Game::Multiplayer::RaceDistance)); }

bool IsOpponentCarHeld() { return Shared().Check.IsCarHeld(Time::RealNow()); }

bool AdmitOpponentState(const RtmMessages::PlayerState& state) {
    if (!Shared().Check.Admit(state, Time::RealNow())) {
        return false;
    }
    // An admitted state may be the one that brings the car within reach of its line, so a waiting
    // finish is tried at once.
    TakeProvenOpponentFinish();
    return true;
}

void TakeProvenOpponentFinish() {
    const RtmInterface* link = Rtm();
    const RtmParticipant* self = link ? link->ParticipantSelf.get() : nullptr;
    // A non-null self means that the link is there too, which the loop relies on.
    if (const std::optional<float> time = Shared().Check.TakeProvenClaim(Time::RealNow()); time && self) {
        Log::Info("Online: the opponent's finish at {:.2f} s counts now that its car could have reached the line",
                  *time);
        for (const ParticipantPtr& each : link->Participants()) {
            // A finish already noted stands, so the event does not fire for it again.
            if (!each->IsLocal && each->FinishTime == RtmParticipant::NOT_FINISHED) {
                TakeFinish(*each, *time);
            }
        }
    }
}

// clang-format off
void SendReady()                  { SendAndNote(ReadyInfo{}, &RtmParticipant::IsReady, true); }
// The time noted here is what Receive later hands to the check as our own finish.
void SendFinishInfo(float time)   { SendAndNote(FinishInfo{time}, &RtmParticipant::FinishTime, time); }
void SendVersionInfo(int version) { Send(VersionInfo{version}); }

Event<int>& RoomSetupArrived()                 { return Shared().RoomSetup; }
Event<>& OpponentReady()                       { return Shared().Ready; }
Event<>& OpponentRaceAgain()                   { return Shared().RaceAgain; }
Event<float>& FinishInfoArrived()              { return Shared().Finish; }
Event<>& StartInfoArrived()                    { return Shared().Start; }
Event<int>& VersionInfoArrived()               { return Shared().Version; }
Event<float, int>& CheckPointTimeInfoArrived() { return Shared().CheckPointTime; }
// clang-format on

} // namespace vx::NetworkUtils
