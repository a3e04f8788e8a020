// The menu view as the rest of the menu scene sees it: events for the player's choices, and operations that fill it.
#pragma once

#include "engine/core/Event.h"

#include <array>
#include <memory>
#include <string>

namespace vx {

class Texture;
class VehicleInfo;

class IMenuManager {
public:
    enum class EMenuState {
        eMainMenu = 0,
        eModeSelecttion = 1,
        eTrackSelection = 2,
        eCarrierLevelSelection = 3,
        eMultiplayerSelection = 4,
        eScenerioOptionsSelection = 5,
        eGarage = 8,
        eSettings = 9,
        eGameServicesMenu = 12,
        eStats = 13,
        eGifts = 14,
        eMultiplayerSearching = 15,
        eDailyBonus = 17,
        eMessageBox = 18,
        eSaveLoad = 19,
        eMenuTranstiton = 50,
    };

    /// Real seconds, but for the shift.
    struct MenuConfig {
        static constexpr float MenuTranstitionTime = 0.18f;
        static constexpr float ScenerioInfoShift = 140; ///< One tile of the scenario summary, in root units.
        static constexpr float MenuDelayTime = 0.03f;
        static constexpr float ModeAndLevelDirectSelectionDelay = 0.15f;
    };

    /// The next race, as places in the view's groups of buttons, from 0.
    struct Scenario {
        int TimeOfDay = 0;
        int WayType = 0;
        int RaceMode = 0;
        int MultiplayerType = 0;
        int Level = 0;
    };

    /// Which change the scenario summary is to act out.
    enum class SummaryChange { eNone, eCarrierLevel, eTimeOfDay, eWayType, eMultiplayerType, eModeSelection };

    /// One value for each thing that the road shop sells: the desert and the city, then the evening and the night of
    /// the highway, the desert and the city.
    template <class T> using PerRoadVariant = std::array<T, 8>;

    virtual ~IMenuManager() = default;

    Event<const std::function<void(float)>&> OnLoadGameEvent; ///< With the overlay's progress action.
    Event<> OnWellcomeSceneClosed;
    Event<> OnGarageEnter;
    Event<const Action&> OnGarageExit; ///< With what to run once the camera has moved; it may be empty.
    Event<> OnDisableMainCamera;
    Event<> OnEnableMainCamera;
    // With the button's place in its group, and whether the summary is to animate.
    Event<int, bool> OnTimeOfDayChanged;
    Event<int, bool> OnWayTypeChanged;
    Event<int, bool> OnMultiplayerTypeChanged;
    Event<> OnCarrierModeSelected;
    Event<> OnModeSelected; ///< Any mode but the career.
    Event<> OnTrackSelected;
    Event<> OnTrackSelectionBackToModeSelection;
    Event<> OnStatsOpened;
    Event<bool> OnDailyBonusShowHide;
    Event<const std::string&> OnSearchMultiplayerGameEvent; ///< With the room's code; empty for a random opponent.
    Event<> OnCancelMultiplayerSearchEvent;
    Event<const std::function<void(bool)>&> OnMultiplayerCheckCreditsEvent; ///< The search starts on true.
    Event<> OnCrazyGamesLoginClick;
    Event<> OnPlayerPrefsChanged;

    virtual void SetAuthenticatedAndInternetConnectionOK(bool ok) = 0;
    /// onHide runs once the garage's panel for the previous car is out of sight.
    virtual void SetLoadedVehicleInfo(VehicleInfo* info, bool opened, Action onHide = {}, bool fromStart = false) = 0;
    /// With an override, Next runs that and nothing else.
    virtual void SetNextButtonState(bool enabled, Action overrideFunction = {}) = 0;
    virtual void InitializeToggles(const std::string& selectedVehicle, const Scenario& scenario, float traffic) = 0;
    virtual void SetScenarioInfo(const Scenario& scenario, SummaryChange change, bool withAnimation = false,
                                 Action onSet = {}) = 0;
    virtual void SetCarrierRaceInfo(const std::string& mainText, const std::string& priceText, const std::string& price,
                                    const std::string& bonusText, const std::string& bonus, bool isOnlineCredit) = 0;
    virtual void SetOtherModesRaeInfo() = 0;
    virtual void SetTrackEnabled(const PerRoadVariant<bool>& enabled) = 0;
    virtual void SetTrackPrices(const PerRoadVariant<int>& prices) = 0;
    /// The garage is the current page, and no pop-up lies over it.
    virtual bool IsInGarageMenuState() const = 0;
    /// The main page is the current page, and no pop-up lies over it.
    virtual bool IsInMainMenuState() const = 0;
    /// The garage's panels are up, or moving.
    virtual bool IsGarageEnabled() const = 0;
    virtual void SetCash(int cash, bool withEffect, bool withSound, float animationTime = 1) = 0;
    virtual void SetGold(int gold, bool withEffect, bool withSound, float animationTime = 1) = 0;
    virtual void SetCredits(int credits, bool withEffect, bool withSound, float animationTime = 1) = 0;
    /// No picture, or an empty name, leaves the old one.
    virtual void SetPlayerInfo(std::shared_ptr<Texture> avatar, const std::string& playerName) = 0;
    virtual void SetNitroUsage(bool enabled) = 0;
    /// A figure of 0 or less shows as a dash.
    virtual void SetHighScores(int oneWay, int twoWay, int randomMultiplayer, int inviteMultiplayer) = 0;
    virtual void OnGarageButtonClicked() = 0;
    virtual void SetInitialState(EMenuState state) = 0;
    virtual void SetDailyBonusAnimationEnabled(bool enabled) = 0;
    virtual void CancelMultiplayerGame() = 0;
    virtual void SetMultiplayerSearching(const std::string& text, bool searching) = 0;
    /// In seconds; 0 or less hides it.
    virtual void SetMultiplayerSearchingTime(int time) = 0;
    virtual void LoadGame() = 0;
    /// Undoes LoadGame: the overlay goes, and the page takes clicks again.
    virtual void OnLoadGameRefused() = 0;
    virtual void CloseSettingsThenGoHome() = 0;
    virtual void SetNextPrevChangeVehicleButtonsState(bool prevEnabled, bool nextEnabled) = 0;
    virtual void LocalizeWatchVideoLabel() = 0;
    virtual void OnGameServiceAuthenticated(bool ok) = 0;
    /// A FormulaEventMenu::FormulaEventPeriod.
    virtual void SetFormula1EventPeriod(int period) = 0;
    virtual EMenuState MenuState() const = 0;
};

} // namespace vx
