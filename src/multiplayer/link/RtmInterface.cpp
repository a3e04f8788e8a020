/*
 * Holds what the kinds of link have in common: the participants, the leader, two indexes of views,
 * and the raising of events. A link adds its participants when a room is complete and then has a
 * leader assigned. Views are entered by their id and by their car, and incoming messages reach
 * them through the index by id. Removing a participant clears the list and both indexes together,
 * so that no message goes to a view of a player who has left.
 */
#include "multiplayer/link/RtmInterface.h"

#include "foundation/config/Switches.h"
#include "foundation/scheduling/SafeExecutor.h"
#include "multiplayer/sync/CarEntity.h"
#include "multiplayer/sync/RtmView.h"

#include <algorithm>

namespace vx {
namespace {

template <class Report, class... Args> void Raise(const Report& event, const Args&... args) {
    SafeExecutor::Guard("RTM Exception", [&] { event.Fire(args...); });
}

// A Ref can be empty, so even a key that is found may give null.
template <class Key> RtmView* Find(const std::map<Key, Ref<RtmView>>& views, Key key) {
    const auto found = views.find(key);
    return found == views.end() ? nullptr : found->second.Get();
}

} // namespace

void RtmInterface::Initialize() {
    // In the simulation mInitialized stays false, and RtmImplHosted::Connect then does nothing but
    // note the wish to join.
    if (!Config::Game::IsIosSimulation()) {
        OnInitialize();
        mInitialized = true;
    }
}

void RtmInterface::Reset() {
    mParticipants.clear();
    mViewsById.clear();
    mViewsByCar.clear();
    ParticipantSelf = nullptr;
}

void RtmInterface::AddParticipant(const ParticipantPtr& participant) {
    if (GetParticipant(participant->Id)) {
        throw std::invalid_argument("Participant " + participant->Id + " is already in the room");
    }
    mParticipants.push_back(participant);
}

void RtmInterface::RemoveParticipant(const std::string& id) {
    // This copy of the pointer keeps the participant alive after the erase below, which matters
    // when the caller passed a reference to the participant's own Id.
    const ParticipantPtr participant = GetParticipant(id);
    if (!participant) {
        return;
    }
    // Whoever still holds the participant can see from this that the player has gone.
    participant->InRoom = false;
    std::erase(mParticipants, participant);
    const auto isTheirs = [&](const auto& entry) {
        // An entry whose Ref is empty has no owner to compare, and stays.
        return entry.second && entry.second->OwnerParticipant == participant;
    };
    std::erase_if(mViewsById, isTheirs);
    std::erase_if(mViewsByCar, isTheirs);
}

ParticipantPtr RtmInterface::GetParticipant(const std::string& id) const {
    const auto found = std::ranges::find(mParticipants, id, &RtmParticipant::Id);
    return found == mParticipants.end() ? nullptr : *found;
}

RtmInterface::Ids RtmInterface::GetSortedParticipantIdList() const {
    Ids ids;
    for (const ParticipantPtr& participant : mParticipants) {
        ids.push_back(participant->Id);
    }
    std::ranges::sort(ids);
    return ids;
}

// Reorders the list itself, so the order of arrival is lost.
void RtmInterface::SortParticipantIdList() { std::ranges::sort(mParticipants, {}, &RtmParticipant::Id); }

void RtmInterface::AssignLeader() {
    // Taking the first id of a sorted list gives both players the same leader, whoever arrived
    // first. The ids compare as texts: of "9" and "10", "10" leads.
    ParticipantLeader = mParticipants.empty() ? nullptr : GetParticipant(GetSortedParticipantIdList().front());
}

// A view with an id that is already entered takes the place of the earlier one.
void RtmInterface::UpdateViewDictionary(RtmView& view) { mViewsById[view.ViewId()] = view; }

void RtmInterface::UpdateEntityViewDictionary(const CarEntity& car, RtmView& view) { mViewsByCar[car.Id()] = view; }

RtmView* RtmInterface::FindView(uint8_t viewId) const { return Find(mViewsById, viewId); }

RtmView* RtmInterface::FindView(const CarEntity& car) const { return Find(mViewsByCar, car.Id()); }

// clang-format off
void RtmInterface::DispatchRoomConnected(bool success) const { Raise(RoomConnectedEvent, success); }
void RtmInterface::DispatchPeersConnected(const Ids& ids) const { Raise(PeersConnectedEvent, ids); }
void RtmInterface::DispatchPeersDisconnected(const Ids& ids) const { Raise(PeersDisconnectedEvent, ids); }
void RtmInterface::DispatchLeftRoom() const { Raise(LeftRoomEvent); }
void RtmInterface::DispatchConnectionLost() const { Raise(ConnectionLostEvent); }
// clang-format on

void RtmInterface::DispatchParticipantDisconnected(const RtmParticipant& participant) const {
    Raise(ParticipantDisconnectedEvent, participant);
}

void RtmInterface::DispatchNoViewMessageReceived(bool isReliable, const std::string& senderId,
                                                 const RtmMessages::Message& message) const {
    Raise(NoViewMessageReceivedEvent, isReliable, senderId, message);
}

void RtmInterface::DistributeMessageToViews(uint8_t targetViewId, bool isReliable, const std::string& senderId,
                                            const RtmMessages::Message& message) const {
    const auto views = mViewsById; // A handler may register another.
    for (const auto& [id, view] : views) {
        // AllViews matches each entry. If no view has the target id, the message is dropped
        // without a report.
        if (view && (targetViewId == RtmView::AllViews || targetViewId == id)) {
            view->OnMessageToView(isReliable, senderId, message);
        }
    }
}

} // namespace vx
