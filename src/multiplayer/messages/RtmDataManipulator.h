// Turns a record into the payload of one room event and back: its id, the target view, its fields.
#pragma once

#include "multiplayer/messages/RtmMessages.h"
#include "platform/realtime/wire/Bytes.h"

#include <optional>

namespace vx::RtmDataManipulator {

/// The room event that carries every message of the game.
inline constexpr std::uint8_t GameEventCode = 0;

wire::Bytes SerializeMessage(const RtmMessages::Message& message, std::uint8_t targetViewId);

/// Empty for an id that is not accepted, a short payload, or a number that is not finite.
/// `targetViewId` is set whenever the payload has its two header bytes.
std::optional<RtmMessages::Message> DeserializeMessage(wire::ByteView bytes, std::uint8_t& targetViewId);

/// The same without the header; `record` says which kind to read, and is kept when that fails.
wire::Bytes StructureToByteArray(RtmMessages::Message record);
bool ByteArrayToStructure(wire::ByteView bytes, RtmMessages::Message& record);

} // namespace vx::RtmDataManipulator
