/*
 * The link calls have empty bodies, so none of them raises an event, and Disconnect returns false
 * because no disconnect has started that LeftRoomEvent could report.
 */
#include "multiplayer/link/RtmImplWindowsEditor.h"

namespace vx {

void RtmImplWindowsEditor::Connect(bool /*joinAfterConnect*/) {}
bool RtmImplWindowsEditor::Disconnect() { return false; }
void RtmImplWindowsEditor::Match1v1(std::string /*roomName*/, uint32_t /*variant*/, std::string /*playerName*/,
                                    std::string /*avatarURL*/) {}
void RtmImplWindowsEditor::LeaveRoom() {}
void RtmImplWindowsEditor::LeaveRoomAndDisconnect() {}
void RtmImplWindowsEditor::SendToAll(bool /*reliable*/, const RtmMessages::Message& /*message*/,
                                     uint8_t /*targetViewId*/) {}

} // namespace vx
