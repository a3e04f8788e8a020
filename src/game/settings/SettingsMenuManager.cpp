/*
 * Fills the settings page from the given values and turns clicks into events for the page's owner.
 * Initialize sets the two stored indices, for the language and the controller popup, and later
 * clicks work from them. Calibration takes another path: it goes straight into PlayerData, and its
 * event follows a second later. Both privacy actions wait for a Yes in a message box.
 */
#include "game/settings/SettingsMenuManager.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/PopupList.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "game/entry/QIVStringKeys.h"
#include "localisation/LocalizedStringBuilder.h"
#include "platform/links/Links.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "services/games/GameServiceInterface.h"
#include "ui/controls/UITabControlType2.h"
#include "ui/dialogs/UIMessageBox.h"

namespace vx {

namespace {

using Words = LocalizedStringBuilder;

// The position is the index that Initialize receives and the change event carries, 0 for english
// to 7 for russian, so reordering the names would change what an index means.
constexpr std::array Languages{"english", "turkish", "german", "french", "spanish", "brazil", "portugal", "russian"};

template <class Control, class Value> void Show(const Ref<Control>& control, Value value) {
    if (control) {
        control->SetValue(value);
    }
}

void Select(const Ref<PopupList>& list, int item) {
    if (list) {
        list->SetSelectedIndex(item);
    }
}

void Confirm(const std::string& warning, Action onYes) {
    UIMessageBox::Instance().ShowWithTwoButton("", warning + "\n\n" + Words::DoYouWantToContinue(), Words::Yes(),
                                               Words::No(), std::move(onYes));
}

} // namespace

std::string SettingsMenuManager::GetLanguageString(int language) {
    // The cast turns a negative index into a huge one, so one comparison rejects both -1 and 8.
    return size_t(language) < Languages.size() ? Languages[size_t(language)] : "";
}

bool SettingsMenuManager::OffersTilt() {
    return !Config::Game::IsRunningOnMobileWebGL() && !Config::Game::IsYoutube() && !Config::Game::IsPortrait();
}

void SettingsMenuManager::Initialize(const Values& values) {
    Show(SoundFxLevelSlider, values.SoundEffectLevel);
    Show(MusicLevelSlider, values.MusicLevel);
    Show(ControllerSensitivity, values.Sensitivity);
    // The toggle is on for manual gears while the value is true for automatic ones, hence the
    // negation.
    Show(AutomaticTransmission, !values.AutomaticGear);
    Show(AutomaticThrottle, values.AutomaticThrottle);
    Show(GearAssist, values.GearAssist);
    Show(ShowBlood, values.ShowBlood);
    Show(ShowFPS, values.ShowFPS);
    Show(LeftSideTraffic, values.LeftSideTraffic);
    Show(MirrorsEnabled, values.MirrorsEnabled);
    Show(FloatingDashboardEnabled, values.FloatingDashboardEnabled);
    Select(Units, values.Units);
    mLanguageIndex = values.Language;
    ShowLanguage();
    // The preview reads the popup index set here and the toggles set above, so it has to be
    // refreshed after them.
    UpdateCotrollerModePopUp(values.ControllerMode, values.AutomaticThrottle);
    RefreshControllerPreview();
    ApplyPortraitOneHandVisibility();
    if (VersionLabel) {
        VersionLabel->SetText("VORTAXA V" VORTAXA_VERSION);
    }
}

void SettingsMenuManager::ApplyPortraitOneHandVisibility() const {
    if (SettingsTabControl && PlayerData::PortraitOneHandControlsActive()) {
        SettingsTabControl->DisableTab(ControlsTabIndex);
    }
}

void SettingsMenuManager::UpdateCotrollerModePopUp(int controllerMode, bool automaticThrottle) {
    mControllerPopupIndex = GetControllerModePopUpIndex(controllerMode, automaticThrottle);
    Select(ControllerMode, mControllerPopupIndex);
    // The short list starts at the full list's second entry: popup index 2 becomes item 1, and 1
    // becomes 0. Index 0, tilt, has no entry there and also gives item 0.
    Select(ControllerModeNativePortrait, std::max(mControllerPopupIndex - 1, 0));
}

void SettingsMenuManager::RefreshControllerPreview() const {
    const int mode = GetControllerMode(mControllerPopupIndex, AutomaticThrottle->Value());
    for (size_t i = 0; i < Controllers.size(); ++i) {
        Controllers[i]->SetActive(int(i) == mode);
    }
    for (const Ref<Object>& button : ManualGearButtons) {
        button->SetActive(AutomaticTransmission->Value());
    }
}

void SettingsMenuManager::ShowLanguage() const {
    if (LanguageSprite) {
        LanguageSprite->SetSpriteName(GetLanguageString(mLanguageIndex));
    }
}

void SettingsMenuManager::OnAutomaticGearClicked() {
    OnAutomaticGearEnabledEvent.Fire();
    RefreshControllerPreview();
}

void SettingsMenuManager::OnAutomaticThrottleClicked() {
    OnAutomaticThrottleEnabledEvent.Fire();
    // The mode depends on the popup index and the throttle toggle together, so a throttle click
    // can change it while the index stays the same.
    OnControllerChangedEvent.Fire(mControllerPopupIndex);
    RefreshControllerPreview();
}

void SettingsMenuManager::OnLanguageChanged() {
    // With eight names, 6 goes on to 7 and 7 wraps to 0.
    mLanguageIndex = mLanguageIndex + 1 < int(Languages.size()) ? mLanguageIndex + 1 : 0;
    ShowLanguage();
    OnLanguageChangedEvent.Fire(mLanguageIndex);
    PlayButtonSound();
}

void SettingsMenuManager::OnControllerTypeChanged(int item) {
    // Brings the item back to the full list's numbering. With tilt, item 0 stays 0; without it,
    // items 0 and 1 become 1 and 2, which undoes the shift made in UpdateCotrollerModePopUp.
    mControllerPopupIndex = OffersTilt() ? std::clamp(item, 0, 2) : std::clamp(item + 1, 1, 2);
    OnControllerChangedEvent.Fire(mControllerPopupIndex);
    RefreshControllerPreview();
}

void SettingsMenuManager::OnCalibrateButtonClicked() {
    PlayButtonSound();
    // The acceleration is read when Calibrate is pressed, not when the box opens. A reading of 0.2
    // is stored as -0.2, and Reset stores 0.
    UIMessageBox::Instance().ShowWithTwoButton(
        Words::Calibration(), Words::CalibrationText(), Words::Calibrate(), Words::Reset(),
        [this] { Calibrate(-Input::Acceleration().x, Words::CalibrationDone()); },
        [this] { Calibrate(0, Words::ResetDone()); }, {}, true);
}

void SettingsMenuManager::Calibrate(float calibration, const std::string& confirmation) {
    PlayerData::Instance().InputCalibration.Set(calibration);
    UIMessageBox::Instance().SetText(confirmation);
    // The confirmation is captured by value, because the caller's string is a temporary that is
    // gone when this runs.
    DelayedInvoke(this, 1, [this, calibration, confirmation] {
        // By now the box may be asking something else.
        if (UIMessageBox& box = UIMessageBox::Instance(); box.MessageLabel->Text() == confirmation) {
            box.SetText(Words::CalibrationText());
        }
        // Stands outside the check, so the event fires even if the box has moved on.
        OnCalibrationChangedEvent.Fire(calibration);
    });
}

void SettingsMenuManager::OnSaveLoadButtonClicled() {
    PlayButtonSound();
    DelayedInvoke(this, 0.3f, [this] {
        GameServiceInterface& account = GameServiceInterface::Instance();
        account.IsSaveLoadAuthenticated() ? OnSaveLoadRequested.Fire() : account.PromptSignIn({});
    });
}

void SettingsMenuManager::OnRejectPrivacyClicked() {
    // The refusal is stored before the quit is requested.
    Confirm(Words::WitdhdrawAndQuit(), [] {
        PlayerData::Instance().PrivacyPolicyAccepted.Set(false);
        Engine::RequestQuit();
    });
}

void SettingsMenuManager::OnReadPrivacyClicked() {
    Confirm(Words::LeaveToReadPrivacy(), [] { Links::Open(QIVStringKeys::Instance().PrivacyPolicyLink); });
}

} // namespace vx
