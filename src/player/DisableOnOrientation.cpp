/*
 * Switches the owner off in OnCreate only; nothing here switches it on again.
 */
#include "player/DisableOnOrientation.h"

#include "engine/scene/Object.h"
#include "player/PlayerConfig.h"

namespace vx {

template <bool InPortrait> void DisableOnOrientation<InPortrait>::OnCreate() {
    if (Config::Game::IsPortrait() == InPortrait) {
        Owner().SetActive(false);
    }
}

// The template's body is in this file, so both layouts are instantiated here.
template class DisableOnOrientation<false>;
template class DisableOnOrientation<true>;

} // namespace vx
