// Any text can be read as a link, and any room code survives being written into one.
#include "engine/web/Url.h"
#include "multiplayer/invitation/InviteLinkParameters.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using vx::InviteLinkParameters;
    const std::string text(reinterpret_cast<const char*>(data), size);
    InviteLinkParameters::Parse(text);
    InviteLinkParameters::Parse("vortaxa://invite/" + text);
    const auto written = InviteLinkParameters::Parse("vortaxa://invite/?ROOMID=" + vx::Url::Encode(text));
    if (!written || written->Get("roomid") != text) {
        std::abort();
    }
    return 0;
}
