// What the game asks of the machine that it runs on. This class is the machine with no window, where everything stays
// in memory; the window overrides it.
#pragma once

#include <string>
#include <vector>

namespace vx {

class Device {
public:
    virtual ~Device() = default;

    /// The running engine's device.
    static Device& Current();
    /// The setting `device`, which chooses between the game's phone and desktop behaviour.
    static bool IsPhone();

    /// A tag such as "en", "de" or "pt-BR".
    virtual std::string SystemLanguage() const { return Language; }
    virtual int MemoryMegabytes() const { return Memory; }
    virtual std::string Clipboard() const { return mClipboard; }
    virtual void SetClipboard(const std::string& text) { mClipboard = text; }
    /// Hands an address to the browser, without a shell.
    virtual void OpenAddress(const std::string& address) { OpenedAddresses.push_back(address); }
    /// Whether a text field wants typing, which brings up a phone's keyboard.
    virtual void SetTextInput(bool /*wanted*/) {}
    virtual void SetKeepAwake(bool /*awake*/) {}

    std::string Language = "en";
    int Memory = 4096;
    std::vector<std::string> OpenedAddresses;

private:
    std::string mClipboard;
};

} // namespace vx
