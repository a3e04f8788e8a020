// The settings page, for the menu and for a paused race.
#pragma once

#include "toolkit/screens/Node.h"

namespace vx {
class SettingsMenuManager;
}

namespace vx::screens {

struct SettingsPageDesc {
    /// A race shows only what can change in the middle of one: the controls.
    bool InRace = false;
    bool Portrait = false;
    Action OnClose{}; ///< With one, there is a button named "Close".
};

/// Widget, with a natural size that fits every screen: a sheet with the controls, bound to `page`. Put the page on an
/// object that stays active, and give it its SoundController.
Node SettingsPage(SettingsMenuManager& page, const SettingsPageDesc& desc = {});

} // namespace vx::screens
