// A real-time link that goes nowhere.
#pragma once

#include "multiplayer/link/RtmInterface.h"

namespace vx {

class RtmImplWindowsEditor final : public RtmInterface {
public:
    void Connect(bool) override {}
    bool Disconnect() override { return false; }
    void Match1v1(std::string, uint32_t, std::string, std::string) override {}
    void LeaveRoom() override {}
    void LeaveRoomAndDisconnect() override {}
    void SendToAll(bool, const RtmMessages::Message&, uint8_t) override {}
    bool IsConnected() const override { return false; }
};

} // namespace vx
