// Words from a row of the scene's text table, which follow the player's language.
#pragma once

#include "localisation/LabelIds.h"
#include "toolkit/screens/Words.h"

namespace vx::screens {

/// For the menu scene. The suffix follows the text.
Words Loc(MenuText::Id id, std::string suffix = {});
/// For every other scene.
Words Loc(GameText::Id id, std::string suffix = {});

} // namespace vx::screens
