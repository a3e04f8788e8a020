// A real-time link that goes nowhere: every call does nothing, and it never connects.
#pragma once

#include "multiplayer/link/RtmInterface.h"

namespace vx {

class RtmImplWindowsEditor final : public RtmInterface {
public:
    void Connect(bool joinAfterConnect) override;
    bool Disconnect() override;
    void Match1v1(std::string roomName, uint32_t variant, std::string playerName, std::string avatarURL) override;
    void LeaveRoom() override;
    void LeaveRoomAndDisconnect() override;
    void SendToAll(bool reliable, const RtmMessages::Message& message, uint8_t targetViewId) override;
    bool IsConnected() const override { return mIsConnected; }

private:
    bool mIsConnected = false; ///< Nothing sets it.
};

} // namespace vx
