// The player's saved options, in the form in which a settings page takes them.
#pragma once

#include "contracts/ISettingsMenuManager.h"

namespace vx {

ISettingsMenuManager::Values SavedSettings();

} // namespace vx
