// The flags of the game's languages, under the names that SettingsMenuManager::GetLanguageString gives.
#pragma once

namespace vx::screens {

void AddFlagSprites();

} // namespace vx::screens
