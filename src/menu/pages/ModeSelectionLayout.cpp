/*
 * Places the mode buttons evenly about x = 0.
 */
#include "menu/pages/ModeSelectionLayout.h"

#include "engine/scene/Object.h"
#include "foundation/config/Switches.h"

namespace vx {

void ModeSelectionLayout::UpdateLayout() {
    const bool online = Config::Game::Multiplayer::MultiplayerEnabled();
    multiplayerMode->SetActive(online);
    const std::array buttons{carrierMode, infiniteMode, timeAgainstMode, freeMode, multiplayerMode};
    // Drops the last entry, so the online button must stay last in the array.
    const size_t count = buttons.size() - (online ? 0 : 1);
    for (size_t i = 0; i < count; ++i) {
        // Four buttons 125 apart stand at -187.5, -62.5, 62.5 and 187.5.
        SetX(*buttons[i], (float(i) - float(count - 1) / 2) * (online ? spacing5 : spacing4));
    }
}

void ModeSelectionLayout::SetX(Object& target, float x) {
    target.SetLocalPosition({x, target.LocalPosition().y, target.LocalPosition().z});
}

} // namespace vx
