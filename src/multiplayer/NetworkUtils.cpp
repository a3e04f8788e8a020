#include "multiplayer/NetworkUtils.h"

#include "foundation/PerRun.h"
#include "multiplayer/link/RtmImplHosted.h"
#include "multiplayer/sync/RtmView.h"

namespace vx::NetworkUtils {
namespace {

using namespace RtmMessages;

struct State : QIVSingletone<State> {
    std::unique_ptr<RtmInterface> Link;
    Event<int> RoomSetup, Version;
    Event<> Ready, RaceAgain, Start;
    Event<float> Finish;
    Event<float, int> CheckPointTime;
};

uint8_t ToByte(float channel) { return uint8_t(Math::RoundToInt(Math::Clamp01(channel) * 255)); }

/// Returns the local participant, or null when there is none and nothing was sent.
RtmParticipant* Send(const Message& message) {
    RtmInterface* link = Rtm();
    if (!link || !link->ParticipantSelf) {
        return nullptr;
    }
    link->SendToAll(true, message, RtmView::NoViews);
    return link->ParticipantSelf.get();
}

template <class T> void SendAndNote(const Message& message, T RtmParticipant::*field, T value) {
    if (RtmParticipant* self = Send(message)) {
        self->*field = value;
    }
}

void Receive(RtmParticipant& sender, const RoomSetup& setup) {
    sender.Reset();
    sender.VehicleName = setup.CarSelection;
    sender.MultiplayerRaceWins = setup.MultiplayerRaceWins;
    sender.VehiclePerformanceIndex = setup.VehiclePerformanceIndex;
    sender.DriverScore = setup.DriverScore;
    sender.BodyColor = Color::Bytes(setup.BodyColorRed, setup.BodyColorGreen, setup.BodyColorBlue);
    sender.RimColor = Color::Bytes(setup.RimColorRed, setup.RimColorGreen, setup.RimColorBlue);
    RoomSetupArrived().Fire(setup.RandomSeed);
}

void Receive(RtmParticipant& sender, const ReadyInfo&) {
    sender.IsReady = true;
    OpponentReady().Fire();
}

void Receive(RtmParticipant& sender, const FinishInfo& finish) {
    sender.FinishTime = finish.Time;
    FinishInfoArrived().Fire(finish.Time);
}

void Receive(RtmParticipant& sender, const StartInfo&) {
    sender.StartedToRace = true;
    StartInfoArrived().Fire();
}

void Receive(RtmParticipant& sender, const RaceAgain&) {
    sender.RaceAgain = true;
    OpponentRaceAgain().Fire();
}

void Receive(RtmParticipant&, const VersionInfo& info) { VersionInfoArrived().Fire(info.Version); }

void Receive(RtmParticipant&, const auto& /*noControlMessage*/) {}

void OnMessage(bool /*isReliable*/, const std::string& senderId, const Message& message) {
    if (const ParticipantPtr sender = Rtm()->GetParticipant(senderId)) {
        std::visit([&](const auto& record) { Receive(*sender, record); }, message);
    }
}

} // namespace

void Initialize() {
    if (!Rtm()) {
        State::Instance().Link = std::make_unique<RtmImplHosted>();
        Rtm()->Initialize();
        Rtm()->NoViewMessageReceivedEvent.Subscribe(OnMessage);
    }
}

RtmInterface* Rtm() { return State::Instance().Link.get(); }

void SendRoomSetup(const ParticipantPtr& participant, int randomSeed) {
    const Color body = participant->BodyColor;
    const Color rim = participant->RimColor;
    if (Send(RoomSetup{participant->MultiplayerRaceWins, participant->VehiclePerformanceIndex, participant->DriverScore,
                       randomSeed, ToByte(body.R), ToByte(body.G), ToByte(body.B), ToByte(rim.R), ToByte(rim.G),
                       ToByte(rim.B), participant->VehicleName})) {
        Rtm()->ParticipantSelf = participant;
    }
}

// clang-format off
void SendReady()                  { SendAndNote(ReadyInfo{}, &RtmParticipant::IsReady, true); }
void SendRaceAgain()              { SendAndNote(RaceAgain{}, &RtmParticipant::RaceAgain, true); }
void SendFinishInfo(float time)   { SendAndNote(FinishInfo{time}, &RtmParticipant::FinishTime, time); }
void SendStartInfo()              { SendAndNote(StartInfo{}, &RtmParticipant::StartedToRace, true); }
void SendVersionInfo(int version) { Send(VersionInfo{version}); }

Event<int>& RoomSetupArrived()                 { return State::Instance().RoomSetup; }
Event<>& OpponentReady()                       { return State::Instance().Ready; }
Event<>& OpponentRaceAgain()                   { return State::Instance().RaceAgain; }
Event<float>& FinishInfoArrived()              { return State::Instance().Finish; }
Event<>& StartInfoArrived()                    { return State::Instance().Start; }
Event<int>& VersionInfoArrived()               { return State::Instance().Version; }
Event<float, int>& CheckPointTimeInfoArrived() { return State::Instance().CheckPointTime; }
// clang-format on

} // namespace vx::NetworkUtils
