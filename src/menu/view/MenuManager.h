// The view of the menu: it slides the pages in and out, keeps the menu's state, and reports the player's choices.
// Every page change passes through eMenuTranstiton, in which the buttons do nothing.
#pragma once

#include "contracts/IMenuManager.h"
#include "engine/scene/Component.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "menu/view/MenuSlides.h"
#include "menu/view/MenuWidgets.h"
#include "ui/animation/FadeAnimatedEnable.h"
#include "ui/sound/ButtonSound.h"

namespace vx {

class MenuManager final : public Component, public IMenuManager, public MenuWidgets, public ButtonSound {
public:
    /// After the pop-ups, the garage and the controller, in every phase.
    static constexpr int Order = 20;

    // Navigation (MenuManagerNavigation.cpp).
    void OnNextButtonClicked();
    void OnBackButtonClicked();
    void OnGarageButtonClicked() override;
    void SetNextButtonState(bool enabled, Action overrideFunction = {}) override;
    void LoadGame() override;
    void OnLoadGameRefused() override;

    // Overlay pages and links (MenuManagerOverlays.cpp).
    void OnSettingsButtonClicked();
    void OnCloseSettingsButtonClicked();
    void OnGameServicesButtonClicked();
    void OnCloseGameServicesButtonClicked();
    void OnStatsButtonClicked();
    void OnCloseStatsButtonClicked();
    void OnGiftsButtonClicked();
    void OnCloseGiftsButtonClicked();
    void CloseSettingsThenGoHome() override;
    void OnCrazyLoginButtonClicked() { OnCrazyGamesLoginClick.Fire(); }
    void OnMoreGamesButtonClicked();
    void OnShareButtonClicked();
    bool IsInGarageMenuState() const override;
    bool IsInMainMenuState() const override;

    // Pop-ups (MenuManagerPopUps.cpp).
    void EditNickNameButtonClicked();
    void OnDailyBonusButtonCliced();
    void OnWatchVideoButtonClicked();
    void OnWheelSpinButtonClicked();
    void OnFormulaEventModeButtonClicked();
    void OnRateUsButtonClicked();
    void SetFormula1EventPeriod(int period) override;
    MultiplayerInviteFriendsInput* MultiplayerInviteInput() const;
    /// The friend-code keypad.
    MultiplayerFriendsInput* MultiFriendInputDialog() const { return mMultiplayerFilterInput.Get(); }

    // The buttons of the modes, the roads and the options (MenuManagerRaceSetUp.cpp).
    void OnCarrierModeClicked();
    void OnInfiniteModeClicked();
    void OnAgainstTimeModeClicked();
    void OnFreeDriveModeClicked();
    void OnMultiplayerModeClicked();
    void OnHighwayClicked();
    void OnDesertClicked();
    void OnCityClicked();
    void OnMorningClicked();
    void OnEveningClicked();
    void OnMidnightClicked();
    void OnOneWayClicked();
    void OnTwoWayClicked();
    void OnRandomMultiplayerRaceClicked();
    void OnInviteMultiplayerRaceClicked();     ///< With a friend's code.
    void OnInviteLinkMultiplayerRaceClicked(); ///< With a link to send.
    // What those share, each choice named by its sprite: see Choices.h. An empty mode or road keeps the one chosen, as
    // Next does.
    void OnCommonRaceModeClicked(const std::string& spriteName = {}, float delay = 0,
                                 bool disableNavigateToScenatioPage = false);
    void OnCommonLevelClicked(const std::string& spriteName = {}, float delay = 0);
    void OnCommonTimeOfDayClicked(const std::string& spriteName = {});
    void OnCommonWayTypeClicked(const std::string& spriteName = {});
    void OnCommonMultiplayerTypeClicked(const std::string& spriteName = {});
    /// A car on test, and the event's car, may not race in the career.
    bool IsCarrierBlockedForCurrentVehicle() const;
    void InitializeToggles(const std::string& selectedVehicle, const Scenario& scenario, float traffic) override;
    void SetTrackEnabled(const PerRoadVariant<bool>& enabled) override;
    void SetTrackPrices(const PerRoadVariant<int>& prices) override { mTrackPrices = prices; }
    void SetNitroUsage(bool enabled) override;
    void SetHighScores(int oneWay, int twoWay, int randomMultiplayer, int inviteMultiplayer) override;

    // The summary (MenuManagerSummary.cpp).
    void SetScenarioInfo(const Scenario& scenario, SummaryChange change, bool withAnimation = false,
                         Action onSet = {}) override;
    void SetCarrierRaceInfo(const std::string& mainText, const std::string& priceText, const std::string& price,
                            const std::string& bonusText, const std::string& bonus, bool isOnlineCredit) override;
    void SetOtherModesRaeInfo() override;

    // The search for an opponent (MenuManagerOnline.cpp).
    void CancelMultiplayerGame() override;
    void SetMultiplayerSearching(const std::string& text, bool searching) override;
    void SetMultiplayerSearchingTime(int time) override;

    // The garage's panels, and the buttons of the video and the timed event (MenuManagerGarage.cpp).
    void SetLoadedVehicleInfo(VehicleInfo* info, bool opened, Action onHide = {}, bool fromStart = false) override;
    void SetNextPrevChangeVehicleButtonsState(bool prevEnabled, bool nextEnabled) override;
    bool IsGarageEnabled() const override { return mGarageEnabled; }
    void LocalizeWatchVideoLabel() override;

    // The start, and the top bar (MenuManager.cpp).
    void OnPressAnyKeyToContinueClicked();
    void SetInitialState(EMenuState state) override { mInitialMenuState = state; }
    void SetAuthenticatedAndInternetConnectionOK(bool ok) override { mIsAuthenticatedAndInternetConnectionOk = ok; }
    void OnGameServiceAuthenticated(bool ok) override { mGameServiceAuthenticated = ok; }
    void SetCash(int cash, bool withEffect, bool withSound, float animationTime = 1) override;
    void SetGold(int gold, bool withEffect, bool withSound, float animationTime = 1) override;
    /// The top bar has no place for online credits.
    void SetCredits(int, bool, bool, float = 1) override {}
    void SetPlayerInfo(std::shared_ptr<Texture> avatar, const std::string& playerName) override;
    void SetDailyBonusAnimationEnabled(bool enabled) override;
    EMenuState MenuState() const override { return mMenuState; }

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    using enum EMenuState;
    static constexpr float Beat = MenuConfig::MenuTranstitionTime;
    static constexpr float Pause = MenuConfig::MenuDelayTime;

    static constexpr float OverlayFade = 0.1f;

    /// How far the summary has come in, in tiles. At first only the car's shows.
    struct SummaryPlace {
        static constexpr float Modes = 0, Roads = -1, Options = -6.9f, Long = -7.9f;
        static constexpr float BeforeTime = -2.035f, BeforeWay = -3.035f, BeforeOpponent = -4.035f;
        /// The lengths of the descriptions.
        static constexpr float StageDescription = 3.9f, ModeDescription = 2.9f;
    };

    /// The steps of a race's set-up; the career's stages take the road's place.
    enum class Step { eMode, eRoad, eStage, eOptions };

    void InitializeAnimationEnablers();
    void HidePanelsAtStart();
    bool Init();
    void CoverSceneAtStart();
    void OpenCarrierMenuFromStart();

    /// A completion that ends a transition in that state.
    Action Enter(EMenuState state);
    void EnableNext(bool enabled);
    void ShowRightMenu(float duration, float delay);
    void HideRightMenu(float duration, float delay, Action onComplete = {});
    void ShowLeftBackground(float duration, float delay, Action onComplete = {});
    void HideLeftBackground(float duration, float delay, Action onComplete = {});
    void ShowRaceLabel(bool race);
    void ShowExitEventLabel(bool exitEvent);
    void LeaveMainMenuForModes();
    void LeaveGarageForModes();
    void LeaveModesForMainMenu();
    void LeaveGarageForMainMenu();
    void ArriveAtMainMenu();
    void ReturnToModes(const Ref<Widget>& page, Action onArrival);
    void ReturnToRoads();
    void EnterGarage();
    void GoToMainMenu();

    void OpenOverlay(const Ref<Widget>& page, EMenuState state);
    bool CloseOverlay(const Ref<Widget>& page);
    void OnBackKey();

    void ListenToPopUps();
    /// What closes the frontmost open pop-up; empty when none is open.
    Action PopUpCloser() const;
    bool OffersRating() const;
    void WarnForRateUs();
    void OpenWheelIfIdle();
    void OpenExitDialog();
    void AskForFriendCode();
    void OpenInvitation();
    void UpdateCashReward();

    void ShowModePage(float delay, Action onComplete);
    /// A car that may not race in the career moves the choice on to the infinite mode.
    void KeepBlockedCarOutOfCareer();
    void ChooseMode(const std::string& spriteName, float delay, bool disableNavigateToScenatioPage);
    void OpenPageOfMode(float delay, bool disableNavigateToScenatioPage);
    void ChooseLevel(const std::string& spriteName, float delay);
    void ShowRoadPage(Action onComplete);
    void ShowOptionsPage(Action onComplete);
    void ChooseOption(const Event<int, bool>& changed, int chosen, int index) const;
    /// The chosen time of day, or the latest before it that the road has open.
    int OpenTimeOfDay() const;
    void RefreshLocks();
    bool IsMode(std::string_view spriteName) const;

    void CoverScene(float duration, float delay);
    void ShowSummary(float duration, float delay, bool marksFirstStep = true);
    void HideSummary(float duration, Action onComplete = {});
    void ShowDescriptionOfMode();
    void ShowChoices();
    float FullSummary() const;
    void MoveScenarioInfo(float duration, float delay, float tiles, Action onComplete = {});
    void NavigateToScenarioPage(Step step, float duration, float delay, bool appears = false);
    Label& LabelOf(Step step) const;

    void LeaveOptionsForSearch();
    void StartMultiplayerRace();
    void ShowSearchFor(const std::string& roomCode);
    void SearchAgain();
    void OpenInvitationFromStart();

    void ShowGarage(Action onComplete);
    void HideGarage(Action onComplete);
    void ShowPanelsOfVehicle(Action onHide);
    void OfferTestDrive();
    void UpdateGarageTestVehicleUI(bool adAvailable);
    void AdjustWatchVideoButton(bool available, bool isGold);
    void ShowWatchVideoButton(float duration, float delay);
    void HandleFormulaEventMenuStates(float duration);
    void OnFormula1Event(int mode);
    void LeaveFormulaEvent();

    EMenuState mMenuState = eMainMenu;
    EMenuState mOldMenuState = eMainMenu;  ///< In the previous frame.
    EMenuState mLastMenuState = eMainMenu; ///< Under the open overlay page.
    EMenuState mInitialMenuState = eMainMenu;
    EMenuState mStateBeforeLoad = eMainMenu;
    MenuSlides mSlides;
    FadeAnimatedEnable mFilterFade, mHighlightFade, mWelcomeFade;
    Transition mBackGroundFade;
    DelayedInvoke mMarkMove, mInvitedSearch;
    Scenario mChosen;      ///< The summary's tiles follow it once they have moved out of sight.
    std::string mRoomCode; ///< Of the last search.
    Action mNextButtonOverrideFunction;
    VehicleInfo* mLoadedVehicleInfo = nullptr; ///< The car table's records last as long as the run.
    PerRoadVariant<bool> mTrackEnabled{};
    PerRoadVariant<int> mTrackPrices{};
    Vec3 mSummaryStart{0}, mDescriptionStart{0};
    std::map<Step, Vec3> mStepAnchors;
    bool mIsEventOn = false; ///< Announced, or running.
    bool mIsSceneUncovered = true;
    bool mOpenedVehicleLoaded = false;
    bool mGarageEnabled = false;
    bool mIsAuthenticatedAndInternetConnectionOk = false;
    bool mGameServiceAuthenticated = false;
    bool mVideoAvailable = false;
    bool mVideoPaysGold = false;
    // Whether the advertising manager has been told that the video is on offer.
    bool mFreeCashRewardedAnnounced = false;
    bool mVehicleTestRewardedAnnounced = false;
};

} // namespace vx
