// The real-time link: a room of two, its participants and their cars' views, whichever service carries it.
#pragma once

#include "multiplayer/link/LinkHandlers.h"

#include <map>

namespace vx {

class CarEntity;
class RtmView;

class RtmInterface : public Referent {
public:
    using Ids = std::vector<std::string>;

    /// After a leave, and after a disconnect of any cause.
    Event<> LeftRoomEvent;
    /// Before LeftRoomEvent, when the connection broke under a complete room that this player had not left.
    Event<> ConnectionLostEvent;
    EventOf<BoolParameterHandler> RoomConnectedEvent;
    EventOf<StringListParameterHandler> PeersConnectedEvent;
    EventOf<StringListParameterHandler> PeersDisconnectedEvent;
    EventOf<ParticipantParameterHandler> ParticipantDisconnectedEvent;
    EventOf<FloatParameterHandler> RoomSetupProgressEvent;
    /// With a record that is for no car.
    EventOf<BoolStringMessageParameterHandler> NoViewMessageReceivedEvent;
    /// The sender's name, and whether to accept. The relay has no invitations of its own.
    Event<const std::string&, bool> OnInvitationReceivedEvent;

    // Null until a room is complete.
    ParticipantPtr ParticipantSelf;
    ParticipantPtr ParticipantLeader;

    void Initialize();
    /// Forgets the participants and the views.
    void Reset();

    /// Throws for an id that is already there.
    void AddParticipant(const ParticipantPtr& participant);
    void RemoveParticipant(const std::string& id);
    ParticipantPtr GetParticipant(const std::string& id) const;
    const std::vector<ParticipantPtr>& Participants() const { return mParticipants; }
    /// Sorted as texts, so "10" comes before "2".
    Ids GetSortedParticipantIdList() const;
    void SortParticipantIdList();
    void AssignLeader();

    void UpdateViewDictionary(RtmView& view);
    void UpdateEntityViewDictionary(const CarEntity& car, RtmView& view);
    RtmView* FindView(uint8_t viewId) const;
    RtmView* FindView(const CarEntity& car) const;
    void DistributeMessageToViews(uint8_t targetViewId, bool isReliable, const std::string& senderId,
                                  const RtmMessages::Message& message) const;

    virtual void Connect(bool joinAfterConnect = false) = 0;
    /// Does nothing in a room. True if a disconnect started, which LeftRoomEvent will then report.
    virtual bool Disconnect() = 0;
    virtual void Match1v1(std::string roomName, uint32_t variant, std::string playerName, std::string avatarURL) = 0;
    virtual void LeaveRoom() = 0;
    virtual void LeaveRoomAndDisconnect() = 0;
    virtual void AcceptInvitation() {}
    virtual void SendToAll(bool reliable, const RtmMessages::Message& message, uint8_t targetViewId) = 0;
    virtual void SendToParticipant(bool /*reliable*/, const std::string& /*participantId*/, const RtmMessages::Message&,
                                   uint8_t /*targetViewId*/) {}
    virtual bool IsConnected() const = 0;
    /// Connected, and outside any room.
    virtual bool IsConnectedAndReady() const { return IsConnected(); }
    /// Reliable messages sent so far: the number of the latest, for IsAcknowledged.
    virtual std::uint64_t ReliableSent() const { return 0; }
    /// Whether the relay acknowledged that reliable message and every one before it, so that it has passed them on.
    /// Still answered once the link is lost.
    virtual bool IsAcknowledged(std::uint64_t /*message*/) const { return false; }

protected:
    virtual void OnInitialize() {}

    // Each raises its event; a handler that throws is reported, and costs the other handlers nothing.
    void DispatchRoomConnected(bool success) const;
    void DispatchPeersConnected(const Ids& ids) const;
    void DispatchPeersDisconnected(const Ids& ids) const;
    void DispatchParticipantDisconnected(const RtmParticipant& participant) const;
    void DispatchNoViewMessageReceived(bool isReliable, const std::string& senderId,
                                       const RtmMessages::Message& message) const;
    void DispatchLeftRoom() const;
    void DispatchConnectionLost() const;

    bool mInitialized = false;

private:
    std::vector<ParticipantPtr> mParticipants; ///< In order of arrival.
    std::map<uint8_t, Ref<RtmView>> mViewsById;
    std::map<int, Ref<RtmView>> mViewsByCar; ///< By the id of the car's component.
};

} // namespace vx
