// Gives a car its address on the real-time link. The same car has the same id in both games.
#pragma once

#include "engine/scene/Component.h"
#include "multiplayer/link/LinkHandlers.h"

namespace vx {

class RtmView final : public Component {
public:
    enum EnViewId : uint8_t { AllViews = 0, NoViews = RtmMessages::NoView };
    using MessageIncomeHandler = BoolStringMessageParameterHandler;

    EventOf<MessageIncomeHandler> MessageIncomeEvent;
    ParticipantPtr OwnerParticipant;

    uint8_t ViewId() const { return mViewId; }
    /// Takes the id over from any view that had it.
    void SetViewId(uint8_t id);

    void OnMessageToView(bool isReliable, const std::string& senderId, const RtmMessages::Message& message) const {
        MessageIncomeEvent.Fire(isReliable, senderId, message);
    }
    /// Unreliably: a lost state is soon replaced.
    void Serialize(const RtmMessages::PlayerState& state) const;

private:
    uint8_t mViewId = AllViews;
};

} // namespace vx
