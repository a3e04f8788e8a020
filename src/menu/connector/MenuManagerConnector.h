// The controller of the menu: it answers the view's events, stores the player's choices for the next race, finds an
// online opponent, pays rewards out and moves the camera. It shares its object with the view and the pages.
#pragma once

#include "contracts/IMenuManager.h"
#include "engine/scene/Object.h"
#include "foundation/config/Multiplayer.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "foundation/timers/QIVTimer.h"

namespace vx {

class Camera;
class CarrierInfo;
class ISettingsMenuManager;
class PortraitBannerAnchor;
class RTSCam;
class UILuckyWheel;

class MenuManagerConnector final : public Component {
public:
    /// After the pages that it fills, and before the view, whose start already raises events.
    static constexpr int Order = 10;

    enum class Zoom { eGarage, eTurningGarage, eMenu };

    Ref<Camera> MainCamera;
    Ref<RTSCam> mRTSCam;
    Ref<PortraitBannerAnchor> BannerAnchor; ///< Portrait only.
    std::shared_ptr<Texture> AvatarGuestTexture;
    std::shared_ptr<Texture> GameIcon; ///< The cover of a cloud save.
    // The camera's place relative to its pivot, in metres.
    float GarageCameraDistance = -5;
    float MenuCameraDistance = -5.8f;
    float GarageCameraStrafe = -0.5f;
    float GarageCameraUp = 0.1f;

    // The next race (MenuManagerConnectorRace.cpp).
    void SelectCarrierMode();
    void SelectInfiniteMode();
    void SelectTimeMode();
    void SelectFreeMode();
    void SelectMultiplayerMode();
    void SelectHiwghay();
    void SelectDesert();
    void SelectCity();
    void SelectOneWay();
    void SelectTwoWay();
    void SelectRandomRace();
    void SelectFriendRace();
    void SelectInviteFriendRace();
    void SelectMorning();
    void SelectEvening();
    void SelectMidnightg();
    /// A button of the mode or the road page: the choice counts only if the view takes the click and turns the
    /// page, and not while a page is already turning. True when it counted.
    bool ChooseOnPage(const Action& viewPress, void (MenuManagerConnector::*select)());
    /// From the slider: 0 to 1.
    void SetTraffic(float value);
    /// Buys nitro for the next race with one gold.
    void SetNitro();

    /// Takes an online race coin, which a search that fails gives back (MenuManagerConnectorOnline.cpp).
    void TakeCredits();

    // The camera, the banner and the orientation (MenuManagerConnectorScreen.cpp).
    static float GarageCameraFOV();
    static float MenuCameraFov();
    void ZoomCamera(Zoom mode, Action onComplete = {}, float time = 0.1f);
    void ShowBanner();
    void HideBanner();
    /// True when the menu is going to be loaded again, in that layout.
    bool RequestAutomaticOrientation(bool targetPortrait);

    // The start, and the player's account (MenuManagerConnector.cpp).
    void OnGameServicesLoginFromButton();
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    enum class LoadGameFlag { eNotWired, eReady, eRequested };

    static constexpr float FirstTierSeconds = 8;

    IMenuManager& View() const;
    /// A page, on this object or anywhere else under its root; null where the scene lacks it.
    template <class T> T* Find() const { return Owner().Root().GetInChildren<T>(); }
    ISettingsMenuManager* SettingsMenuManagerInterface() const;
    UILuckyWheel* LuckyWheelController() const;
    static std::string PlayerName();
    void ShowPlayer() const;
    void LogIn();
    void GameServiceLoginFirstScene();
    void OnProfilePhotoReady(const std::shared_ptr<Texture>& photo) const;
    void ShowFirstSceneLoginPrompt();
    void ShowVersionNotice();
    /// Once a run, from the first frame on which a change is known to stay in memory only.
    void TellOfUnsavedProgress();
    void OnGameServiceAuthenticated(bool ok);
    void OnGameLoadedToPlayerPrefs(bool success);

    static void RepairSavedChoices();
    void InitMenuManager();
    /// Answers the view's events.
    void MenuManagerInterfaceEvents();
    void WireCarrierList();
    void PushScenario(IMenuManager::SummaryChange change, bool animate) const;
    void SetMenuHighScores() const;
    void OnStageSelected(const CarrierInfo& stage);
    void SetCarrierRaceInfo() const;
    void OnLoadGame(const std::function<void(float)>& onProgress);
    void LoadRace(const std::function<void(float)>& onProgress);

    // MenuManagerConnectorSettings.cpp.
    void WireSettings();
    void OnLanguageChanged(int language);

    void WireOnline();
    void ListenToRoom();
    void StartSearch(const std::string& roomCode);
    void JoinRoom(int kind, const std::string& roomName) const;
    void SearchTier(int tier, float seconds);
    void EndSearch();
    void FailSearch();
    void CancelSearch();
    void GiveCreditsBack();
    void OnRoomSetUp();
    void OnInvitationReceived(const std::string& inviter, bool shouldAccept);

    // MenuManagerConnectorRewards.cpp.
    void WireRewards();
    void WireDailyGifts();
    void WireLuckyWheel();
    void WireSmallPages();
    void OnRemoteConfigRetreived(bool);
    void OnDailyBonusReady(bool ready);
    void OpenDailyGifts();
    Routine OpenDailyGiftsOnMainPage();
    void OnDailyGift(int money, int gold, const std::string& vehicleName);
    void AddCash(int money, const Action& onShown = {});
    void AddGold(int gold, const Action& onShown = {});
    void SetWheelPrices() const;
    void ShowStats() const;
    void ShowNameOnStats() const;

    void InitializeAds();
    void WireCamera();
    void ScheduleBannerMargin(int heightPixels);
    void ScheduleCurrentBannerMargin();
    static void PersistOrientationPreference(bool portrait);
    void StartOrientation() const;
    bool CanReloadForOrientation() const;
    bool TryReloadForOrientation();
    Routine ReloadForOrientation();

    QIVTimer mMatchMakingCarTierTimer{FirstTierSeconds, "MatchMakingCarTier"};
    QIVTimer mMatchMakingTimer{Config::Game::Multiplayer::SearchSeconds, "MatchMakingTimer"};
    DelayedInvoke mSearchOutcome; ///< The failure's report, or the race's start.
    DelayedInvoke mBannerMarginApply;
    RoutineId mAutomaticOrientationReloadRoutine;
    LoadGameFlag mLoadGameFlag = LoadGameFlag::eNotWired;
    int mMatchMakingCarTier = 0;
    bool mIsSearching = false;
    bool mCreditsTaken = false;
    bool mStartCompleted = false;
    bool mRootLoadedAsPortrait = false;
    bool mAutomaticOrientationTarget = false;
};

} // namespace vx
