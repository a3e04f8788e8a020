// The settings page as its owner sees it: the owner stores the values, the page shows them and reports changes.
#pragma once

#include "engine/core/Event.h"

namespace vx {

class ISettingsMenuManager {
public:
    struct Values {
        float MusicLevel = 1;
        float SoundEffectLevel = 1;
        float Sensitivity = 0.5f;
        int Language = 0;
        bool AutomaticGear = true;
        bool AutomaticThrottle = false;
        bool GearAssist = true;
        int ControllerMode = 0;
        int Units = 0;
        bool ShowBlood = false;
        bool ShowFPS = false;
        bool LeftSideTraffic = false;
        bool MirrorsEnabled = true;
        bool FloatingDashboardEnabled = false;
    };

    /// The saved controller mode: twice the control kind (its index in the pop-up list), plus 1 with automatic
    /// throttle.
    static constexpr int GetControllerMode(int popUpIndex, bool automaticThrottle) {
        return popUpIndex * 2 + (automaticThrottle ? 1 : 0);
    }
    static constexpr int GetControllerModePopUpIndex(int controllerMode, bool automaticThrottle) {
        return (controllerMode - (automaticThrottle ? 1 : 0)) / 2;
    }

    virtual ~ISettingsMenuManager() = default;

    Event<float> OnMusicLevelChangedEvent;
    Event<float> OnSoundEffectLevelChangedEvent;
    Event<float> OnSetsitivityChangedEvent;
    Event<float> OnCalibrationChangedEvent;
    Event<int> OnLanguageChangedEvent;
    Event<int> OnControllerChangedEvent; ///< With the index in the pop-up list.
    Event<int> OnUnitsChangedEvent;
    // The player flipped the option; the owner flips its stored value.
    Event<> OnAutomaticGearEnabledEvent;
    Event<> OnAutomaticThrottleEnabledEvent;
    Event<> OnGearAssistEnabledEvent;
    Event<> OnShowBloodEvent;
    Event<> OnShowFPSCounterEvent;
    Event<> OnLeftSideTrafficEvent;
    Event<> OnMirrorsEnabledEvent;
    Event<> OnFloatingDahsboardEnabledEvent;

    virtual void Initialize(const Values& values) = 0;
    virtual void UpdateCotrollerModePopUp(int controllerMode, bool automaticThrottle) = 0;
};

} // namespace vx
