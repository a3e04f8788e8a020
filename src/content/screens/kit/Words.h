// What a label says: a plain text, or a row of the scene's text table that follows the player's language.
#pragma once

#include "localisation/LabelIds.h"

#include <optional>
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

    /// Both also add the component that keeps a table's text in the player's language.
    void WriteTo(Label& label) const;
    void WriteTo(PopupList& list) const;

    std::string Text;
    std::optional<int> Id;
    std::string Suffix;
};

/// For the menu scene. The suffix follows the text.
Words Loc(MenuText::Id id, std::string suffix = {});
/// For every other scene.
Words Loc(GameText::Id id, std::string suffix = {});

} // namespace vx::screens
