/*
 * Gathers the saved options from the PlayerData singleton into one Values and writes nothing back.
 */
#include "player/SavedSettings.h"

#include "player/PlayerData.h"

namespace vx {

ISettingsMenuManager::Values SavedSettings() {
    const PlayerData& player = PlayerData::Instance();
    // Some names differ between the two sides: SoundLevel fills SoundEffectLevel,
    // AutomaticTransmission fills AutomaticGear and DriveOnLeft fills LeftSideTraffic. Designated
    // initializers must keep the order in which Values declares its members.
    return {.MusicLevel = player.MusicLevel.Get(),
            .SoundEffectLevel = player.SoundLevel.Get(),
            .Sensitivity = player.ControllerSensitivity.Get(),
            .Language = player.Language.Get(),
            .AutomaticGear = player.AutomaticTransmission.Get(),
            .AutomaticThrottle = player.AutomaticThrottle.Get(),
            .GearAssist = player.GearAssist.Get(),
            .ControllerMode = player.ControllerMode.Get(),
            .Units = player.Units.Get(),
            .ShowBlood = player.ShowBlood.Get(),
            .ShowFPS = player.ShowFPS.Get(),
            .LeftSideTraffic = player.DriveOnLeft.Get(),
            .MirrorsEnabled = player.MirrorsEnabled.Get(),
            .FloatingDashboardEnabled = player.FloatingDashboardEnabled.Get()};
}

} // namespace vx
