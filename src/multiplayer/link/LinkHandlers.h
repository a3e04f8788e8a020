// The kinds of handler that the real-time link and the cars' views call, and the event that calls each kind.
#pragma once

#include "engine/core/Event.h"
#include "multiplayer/link/RtmParticipant.h"
#include "multiplayer/messages/RtmMessages.h"

#include <vector>

namespace vx {

using BoolParameterHandler = std::function<void(bool)>;
using FloatParameterHandler = std::function<void(float)>;
/// Participant ids.
using StringListParameterHandler = std::function<void(const std::vector<std::string>&)>;
using ParticipantParameterHandler = std::function<void(const RtmParticipant&)>;
/// Whether it was reliable, its sender, and the record.
using BoolStringMessageParameterHandler = std::function<void(bool, const std::string&, const RtmMessages::Message&)>;

template <class Handler> struct EventOfHandler;
template <class... Args> struct EventOfHandler<std::function<void(Args...)>> { using Type = Event<Args...>; };
/// The event whose subscribers are handlers of that kind.
template <class Handler> using EventOf = typename EventOfHandler<Handler>::Type;

} // namespace vx
