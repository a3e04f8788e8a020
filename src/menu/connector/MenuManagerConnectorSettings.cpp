// Stores what the settings page reports.
#include "contracts/ISettingsMenuManager.h"
#include "localisation/UILocalizationManager.h"
#include "menu/career/MenuCarrierManager.h"
#include "menu/connector/MenuManagerConnector.h"
#include "menu/garage/UIGarage.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "player/SavedSettings.h"
#include "ui/sound/SoundController.h"

namespace vx {

// Null when the object has no settings page; the callers here check for that.
ISettingsMenuManager* MenuManagerConnector::SettingsMenuManagerInterface() const {
    return Owner().Get<ISettingsMenuManager>();
}

void MenuManagerConnector::WireSettings() {
    auto* page = SettingsMenuManagerInterface();
    if (!page) {
        return;
    }
    // The page is filled before the handlers below are attached, so an event raised while filling
    // it would not reach them and change an option.
    page->Initialize(SavedSettings());
    PlayerData& player = PlayerData::Instance();
    // These events carry no value, so each one inverts what is stored: true becomes false, and the
    // next event makes it true again. The option is captured by reference and must outlive the
    // subscription.
    const auto flips = [this](Event<>& flipped, auto& option) {
        flipped.Subscribe(this, [&option] { option.Set(!option.Get()); });
    };
    flips(page->OnAutomaticGearEnabledEvent, player.AutomaticTransmission);
    flips(page->OnAutomaticThrottleEnabledEvent, player.AutomaticThrottle);
    flips(page->OnGearAssistEnabledEvent, player.GearAssist);
    flips(page->OnShowBloodEvent, player.ShowBlood);
    flips(page->OnShowFPSCounterEvent, player.ShowFPS);
    flips(page->OnLeftSideTrafficEvent, player.DriveOnLeft);

    using namespace Config::Game::Graphics;
    // Mirrors and the floating dashboard are flipped in the same way, but through the graphics
    // configuration's functions instead of a saved option passed by reference.
    page->OnMirrorsEnabledEvent.Subscribe(this, [] { SetMirrorsEnabled(!MirrorsEnabled()); });
    page->OnFloatingDahsboardEnabledEvent.Subscribe(this,
                                                    [] { SetFloatingDashboardEnabled(!FloatingDashboardEnabled()); });

    SoundController* sounds = &SoundController::Instance();
    // The listener is the sound controller, not this connector, so unsubscribing the connector
    // would leave these two in place.
    page->OnMusicLevelChangedEvent.Subscribe(sounds, &SoundController::SetMusicLevel);
    page->OnSoundEffectLevelChangedEvent.Subscribe(sounds, &SoundController::SetSoundEffectLevel);
    page->OnSetsitivityChangedEvent.Subscribe(this,
                                              [&player](float value) { player.ControllerSensitivity.Set(value); });
    page->OnLanguageChangedEvent.Subscribe(this, &MenuManagerConnector::OnLanguageChanged);
    page->OnControllerChangedEvent.Subscribe(this, [&player](int index) {
        // What an index means depends on the automatic throttle, so that option is read at the
        // time of the event and not when the page is wired.
        player.ControllerMode.Set(ISettingsMenuManager::GetControllerMode(index, player.AutomaticThrottle.Get()));
    });
    page->OnUnitsChangedEvent.Subscribe(this, [this, &player](int units) {
        // Stored first, so that the refreshes below find the new units if they read them from the
        // player's data.
        player.Units.Set(units);
        // The settings open over the garage too, which must not wait to be entered again.
        if (auto* garage = Owner().Get<UIGarage>()) {
            garage->RefreshUnits();
        }
        SetCarrierRaceInfo();
    });
}

void MenuManagerConnector::OnLanguageChanged(int language) {
    PlayerData& player = PlayerData::Instance();
    player.Language.Set(language);
    // The language is stored and applied before any text is set again; moved further down, it
    // would let the earlier refreshes run under the old language.
    UILocalizationManager::Instance().ApplyMenuLocalization();
    if (auto* garage = Owner().Get<UIGarage>()) {
        garage->RefreshLocalizedUIData();
    }
    if (auto* list = Owner().Get<MenuCarrierManager>()) {
        list->SetLevelNames();
        list->AdjustCarrierModeUI();
    }
    if (auto* page = SettingsMenuManagerInterface()) {
        // The stored mode and throttle are passed on unchanged: a new language does not alter the
        // choice of controller.
        page->UpdateCotrollerModePopUp(player.ControllerMode.Get(), player.AutomaticThrottle.Get());
    }
    SetCarrierRaceInfo();
    View().SetOtherModesRaeInfo();
    View().LocalizeWatchVideoLabel();
    ShowPlayer();
}

} // namespace vx
