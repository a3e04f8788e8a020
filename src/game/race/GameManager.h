// The race manager: one in each race scene. It obtains the cars, wires the road, traffic, input, HUD and camera, and
// takes the race through its states to the result and the way out. Each group below has a source file of its own.
#pragma once

#include "contracts/IGameManagerInterface.h"
#include "foundation/Singletons.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "foundation/timers/QIVTimer.h"
#include "game/race/RaceAnalytics.h"
#include "game/race/RaceScore.h"

namespace vx {

class AdvertingDrone;
class CameraController;
class CarrierInfo;
class CarrierModeManager;
class IVehicleControlInterface;
class ISettingsMenuManager;
class MultiplayerModeManager;
class OpponentVehicleController;
class RoadManager;
class UIManager;
class VehicleManager;

class GameManager final : public QIVSingleManager<GameManager>, public IGameManagerInterface {
public:
    /// After the player's car has moved, and before the road and the traffic follow it.
    static constexpr int Order = 8;

    enum class EGameState { eNothing, eCountingForStart, eRacing, ePaused, eBeforeGameOver, eGameOverStart, eGameOver };

    /// What a HUD must take over from the one that it replaces when the device turns.
    struct GameplayOrientationUIState {
        int ControllerMode = 0;
        bool AutomaticTransmission = true;
        bool ShowFPS = false;
        int CameraMode = 0;
    };

    Ref<AdvertingDrone> Drone;
    Ref<Object> PlayerVehicle;
    Ref<Object> OpponentVehicle;
    Ref<Object> PlayCamera;
    /// For tuning: forces the traffic's density in every frame.
    bool AdjustTrafficDensity = false;
    int TrafficDensity = 16;

    Event<bool> OnAutoThrottleStateChanged;

    EGameState GameState() const { return mGameState; }
    bool Initialized() const { return mInitialized; }
    /// Null until the race is set up.
    IVehicleControlInterface* Vehicle() const { return mVehicleControlInterface.Get(); }
    UIManager* Hud() const { return mUIManager.Get(); }
    /// True from the payment on, which an interstitial may part from the result.
    bool HasEnded() const { return mRaceEnded; }
    int NumOfCrash() const { return mNumOfCrash; }

    bool IsInitialRace() const override { return mIsInitialRace; }
    float RemainingRaceTime() const override { return mRemainingRaceTimer.Value(); }
    float RaceTime() const override { return mRaceTimer.Elapsed(); }
    int RaceMode() const override { return 0; }
    int Score() const override { return int(mScore.Points()); }
    int OvertakeCombo() const override { return mScore.Combo(); }

    // Starting and pausing.
    void StartRace(bool showCounter = true);
    /// With multiplayerModePause an online race runs on, and the car rolls along in a safe lane.
    void PauseRace(bool multiplayerModePause = false);
    void SetPausedState(bool paused) { mGameState = paused ? EGameState::ePaused : EGameState::eRacing; }
    /// False from a fatal crash on: a pause there would restart the race behind its menu.
    bool CanPause() const;
    void ForcedPause();

    // Crashes and offers.
    void ContinueGame(bool resetVehicle = true);
    void OnWathcAdNitroButtonClicked();

    // The result.
    void OnGameOverWatchVideoButtonClicked();

    // Online races.
    void EndMultiplayerGame(bool quitRoom, bool penalty = false, bool cancelled = false);
    void OnRaceAgainButtonClicked();

    // Leaving. Only the first of these calls counts.
    void ReloadGame();
    void ReloadGameFromPause();
    /// Also marks the tutorial as shown.
    void LoadMainMenu();
    void LoadMainMenu(bool loadCarrierMenu);
    void LoadMainMenuImmediate();

    // The view.
    void ChangeCamera() override;
    void SetCameraMode(int cameraMode);
    static void ShowBanner();
    static void HideBanner();

    // Turning the device.
    GameplayOrientationUIState CaptureGameplayOrientationUIState() const;
    bool CanApplyGameplayOrientationChange() const;
    void ResetGameplayInputForOrientationChange(bool portrait);
    /// False, with the old HUD still in charge, when the race cannot move to this one now.
    bool TryRebindGameplayUIForOrientation(UIManager* replacement, bool portrait,
                                           const GameplayOrientationUIState& state);

    /// The race's frame time for this frame; RaceClockWriter calls it before anything steps with it.
    void WriteRaceClock() const;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // GameManagerSetUp.cpp
    void OnSceneLoaded(const std::string& scene);
    void LoadCar(const std::string& key, int lane, std::function<void(Object&)> onArrival);
    static void SeedPicks(int seed);
    void LoadTraffic(float initDelay);
    void Init();
    void RetreiveDependicies();
    void LoadCarRecord();
    void WireRoadAndTraffic();
    void WireCar();
    void BeginRace();

    // GameManagerStart.cpp
    void OfferStartNitro();
    void BuyNitro();
    void WatchStartNitroVideo();
    void WatchVideo(const std::string& placement, std::function<void(bool watched)> then);
    void OnRaceStarted();
    void PlaceGates();
    void TutorialStart();
    void OfferManualGearbox();
    static void SetInputsEnabled(bool enabled);
    void PauseTimers();
    void StopCountdown();

    // GameManagerFrame.cpp
    bool IsRunningFrames() const;
    void AdaptQuality();
    void ShiftWorld();
    bool IsRacingForPoints() const;
    void UpdateScore();
    void OnOvertake(bool isRight);
    void TickMode();
    void HandleBackKey();
    void AfterButtonSound(Action action);
    void OnApplicationPauseInner();
    void HandleHudKey();

    // GameManagerCrash.cpp
    void OnPlayerVehicleCrashed(Vec3 impact, bool gameOver);
    void DimThen(const Action& then);
    void RecoverFromCrash();
    void FlyPastWreck(Action then);
    void OnRaceTimerTicked();
    void HandleExtraLife();
    void BeforeGameOver(bool forceResetVehicle = false);
    void OfferContinue(float seconds, const std::string& placement, const Action& onContinue);
    Vec3 SafePoint() const;
    void PutCarOnSafeLane(const std::vector<int>& clearedLanes, int ahead, int behind);
    bool CanShowNitroWithWathcVideo(bool showOnStart = false) const;
    void OnRewardedAdReady();

    // GameManagerResult.cpp
    /// The career's goal is reached, or missed.
    void OnCarrierModeCompleted(bool withBonus);
    void GameOverInterstitials();
    static bool MayShowInterstitial();
    void WaitForInterstitial(const std::string& placement, float delay, const Action& then);
    void FillGameOverInfo();
    std::string ResultTitle() const;
    void GameOver();
    void PresentCareerWin();
    bool HasEarnedTimeBonus() const;
    void ShowResult(float delay, bool offersVideo, bool withEffect);

    // GameManagerOnline.cpp
    void LoadOnlineCars();
    void OpponentVehicleSetup(Object& vehicle);
    void BeginOnlineRace();
    void FillStartMenu();
    void OnOpponentReadyToRace();
    void StartMultiplayerRace();
    void OnMultiplayerGameFinish();
    void OnOpponentFinished();
    /// Each frame of an online race: takes the opponent's finish once its car could have reached the line, and
    /// concedes when beaten.
    void TickOnline();
    /// Still racing past the opponent's finish time: the race is lost, and the opponent is told so.
    void ConcedeIfBeaten();
    void OnPeerDisconnected();
    void OnConnectionLost();
    void OnOppenentRaceAgain();
    static void RaceAgainMultiplayer();
    void ReloadGameMultiplayer();
    void ShowBothInRace();
    void WithdrawRematch();
    bool HasWonOnline() const;
    void FinishOnlineRace();

    // GameManagerExit.cpp
    bool BeginExit();
    void ClosePauseMenuThen(Action then);
    void ShowAdsAndLoadGame();
    void ShowAdsAndLoadMainMenu(bool loadCarrierMenu);
    void LoadGame();
    void LoadMenu(bool loadCarrierMenu);
    void TearDown(std::function<void(const std::function<void(float)>& onProgress)> load);

    // GameManagerView.cpp
    void PresentHud(const GameplayOrientationUIState& state);
    /// The in-race settings page of the HUD in use, if it has one.
    ISettingsMenuManager* SettingsMenuManagerInterface() const;
    void SettingsMenuManagerStuff();
    void AdoptHud(UIManager& hud, bool portrait, const GameplayOrientationUIState& state);

    /// The quality is not judged for this many frames after the start, a pause or a crash.
    static constexpr int QualityGraceFrames = 60;
    /// Where a race starts, and where a car is put back: the inner lane of our own side.
    static constexpr int SafeLane = 2;
    static constexpr int PickSeedCount = 22;
    static constexpr float FullNitro = 100;

    Ref<CarrierModeManager> mCarrierModeManager;
    Ref<MultiplayerModeManager> mMultiplayerModeManager;
    Ref<CameraController> mCameraControl;
    Ref<IVehicleControlInterface> mVehicleControlInterface;
    Ref<OpponentVehicleController> mOpponentVehicleController;
    Ref<RoadManager> mRoadManager;
    Ref<VehicleManager> mVehicleManager;
    Ref<UIManager> mUIManager;
    std::vector<Ref<ISettingsMenuManager>> mInitializedSettingsMenus;
    CarrierInfo* mSelectedCarrierInfo = nullptr; ///< The records last for the whole run.

    EGameState mGameState = EGameState::eNothing;
    QIVTimer mRemainingRaceTimer{100, "RemainingRaceTimer", false};
    QIVTimer mRaceTimer{43200, "RaceTimer", false};
    DelayedInvoke mGearboxOffer;     ///< Counts from the latest start of the initial race.
    DelayedInvoke mOpponentTimeWait; ///< From the own finish until the opponent's time arrives.
    RaceScore mScore;
    RaceAnalytics mAnalytics;
    double mSceneLoadTime = 0;
    int mNumOfCrash = 0;
    int mGameOverContinueCount = 1;
    int mFPSCheckTimer = -QualityGraceFrames;

    bool mIsInitialRace = false;
    bool mInitialized = false;
    bool mCancelGamePause = false; ///< A rewarded video is showing, so the back key must not pause.
    bool mPlayerVehicleCrashedNonInfiniteMode = false;
    bool mExtraLifeUsed = false;
    bool mIWinMultiplayer = false;
    /// The link was lost after the own finish had gone out: the race is decided as if still in the room.
    bool mFinishOutlivedLink = false;
    bool mRaceEnded = false; ///< The money is paid; an interstitial may still stand before the result.
    bool mIsLeaving = false;
    bool mIsUnLoading = false;
};

} // namespace vx
