// What a label says: a plain text, or a row of the scene's text table that follows the player's language.
#pragma once

#include "localisation/LabelIds.h"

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
    /// Set by Loc; given the one of the two that there is.
    std::function<void(Label*, PopupList*)> Localise;
};

/// For the menu scene. The suffix follows the text.
Words Loc(MenuText::Id id, std::string suffix = {});
/// For every other scene.
Words Loc(GameText::Id id, std::string suffix = {});

} // namespace vx::screens
