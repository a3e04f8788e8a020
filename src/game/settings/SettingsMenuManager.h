// The settings page. It shows the values that its owner gives it and reports each change; all that it stores itself is
// the tilt's calibration. A page may lack any of the controls.
#pragma once

#include "contracts/ISettingsMenuManager.h"
#include "engine/scene/Component.h"
#include "ui/sound/ButtonSound.h"

#include <string>

namespace vx {

class Label;
class PopupList;
class Slider;
class Sprite;
class Toggle;
class UITabControlType2;

class SettingsMenuManager final : public Component, public ISettingsMenuManager, public ButtonSound {
public:
    Ref<Slider> SoundFxLevelSlider, MusicLevelSlider, ControllerSensitivity;
    Ref<Sprite> LanguageSprite;
    Ref<Toggle> AutomaticTransmission; ///< On for a manual gearbox.
    Ref<Toggle> AutomaticThrottle, GearAssist, ShowBlood, ShowFPS;
    Ref<Toggle> LeftSideTraffic, MirrorsEnabled, FloatingDashboardEnabled;
    Ref<PopupList> Units;
    Ref<PopupList> ControllerMode;
    Ref<PopupList> ControllerModeNativePortrait; ///< The short list, without tilt.
    /// The preview: the gear buttons, and a picture for each controller mode.
    std::vector<Ref<Object>> ManualGearButtons, Controllers;
    Ref<UITabControlType2> SettingsTabControl;
    int ControlsTabIndex = 1;
    Ref<Label> VersionLabel;

    /// Opens the cloud-save dialog, which lies in a layer above this one.
    Event<> OnSaveLoadRequested;

    /// The name of a language's flag sprite; empty for an unknown one.
    static std::string GetLanguageString(int language);
    /// Tilt is offered only on a landscape screen outside a browser.
    static bool OffersTilt();

    void Initialize(const Values& values) override;
    void UpdateCotrollerModePopUp(int controllerMode, bool automaticThrottle) override;

    void OnMusicLevelChanged(float level) { OnMusicLevelChangedEvent.Fire(level); }
    void OnSoundFXLevelChanged(float level) { OnSoundEffectLevelChangedEvent.Fire(level); }
    void OnSensitivityChanged(float level) { OnSetsitivityChangedEvent.Fire(level); }
    void OnAutomaticGearClicked();
    void OnAutomaticThrottleClicked();
    void OnGearAssistClicked() { OnGearAssistEnabledEvent.Fire(); }
    void OnShowBloodClicked() { OnShowBloodEvent.Fire(); }
    void OnShowFPSCounterClicked() { OnShowFPSCounterEvent.Fire(); }
    void OnLeftSideTrafficClicked() { OnLeftSideTrafficEvent.Fire(); }
    void OnMirrorsEnabledClicked() { OnMirrorsEnabledEvent.Fire(); }
    void OnFloatingDahsboardClicked() { OnFloatingDahsboardEnabledEvent.Fire(); }
    /// Goes on to the next language.
    void OnLanguageChanged();
    void OnControllerTypeChanged(int item);
    void OnUnitTypeChanged(int item) { OnUnitsChangedEvent.Fire(item); }
    void OnCalibrateButtonClicked();
    void OnSaveLoadButtonClicled();
    void OnRejectPrivacyClicked();
    void OnReadPrivacyClicked();

private:
    void RefreshControllerPreview() const;
    void ApplyPortraitOneHandVisibility() const;
    void ShowLanguage() const;
    void Calibrate(float calibration, const std::string& confirmation);

    int mControllerPopupIndex = 0;
    int mLanguageIndex = 0;
};

} // namespace vx
