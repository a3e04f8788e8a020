// What a label says: a plain text, or a row of the scene's text table that follows the player's language.
#pragma once

#include <functional>
#include <string>

namespace vx {
class Label;
class PopupList;
} // namespace vx

namespace vx::screens {

struct Words {
    Words() = default;
    Words(const char* text) : Text(text) {}
    Words(std::string text) : Text(std::move(text)) {}

    /// A list's items are separated by ';'.
    void WriteTo(Label& label) const;
    void WriteTo(PopupList& list) const;

    std::string Text;
    /// Set where a label follows the player's language; given the one of the two that there is.
    std::function<void(Label*, PopupList*)> Localise;
};

} // namespace vx::screens
