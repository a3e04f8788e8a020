/*
 * Passes both requests straight to the current device, which opens addresses and holds the
 * clipboard.
 */
#include "platform/links/Links.h"

#include "engine/input/Device.h"

namespace vx::Links {

void Open(const std::string& address) {
    if (!address.empty()) {
        Device::Current().OpenAddress(address);
    }
}

void Share(const std::string& text) { Device::Current().SetClipboard(text); }

} // namespace vx::Links
