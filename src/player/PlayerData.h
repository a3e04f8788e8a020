// The player's saved settings and progress. Every member reads and writes its key of the store at once.
#pragma once

#include "foundation/PerRun.h"
#include "player/CarrierInfo.h"
#include "player/GameStats.h"
#include "player/VehicleInfo.h"
#include "player/store/Saved.h"

namespace vx {

class PlayerData : public QIVSingletone<PlayerData> {
public:
    static constexpr int DEFAULT_LANDSCAPE_CONTROLLER_MODE = 4;
    static constexpr int DEFAULT_CAMERA_MODE = 2;

    /// A setting that one-handed portrait play fixes: it then reads as `forced`, and ignores writes.
    template <class T> class UnlessOneHanded {
    public:
        using Value = T;

        UnlessOneHanded(Saved<T>& raw, T forced) : mRaw(raw), mForced(forced) {}

        T Get() const { return PortraitOneHandControlsActive() ? mForced : mRaw.Get(); }
        void Set(T value) {
            if (!PortraitOneHandControlsActive()) {
                mRaw.Set(value);
            }
        }

    private:
        Saved<T>& mRaw;
        T mForced;
    };

    /// Stored before the first scene of every start, the first start's too, so every save holds it.
    static constexpr std::string_view PortraitModeKey = "prtrtmd2";

    PlayerData() = default;
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // Settings.
    Saved<bool> MirrorsEnabled{"68eq7114", true};
    Saved<bool> FloatingDashboardEnabled{"123xj6fcbr", false};
    Saved<bool> SoundEnabled{"cbf15x", true};
    Saved<bool> MusicEnabled{"ux76xhs", true};
    Saved<float> SoundLevel{"ccfx10", 1};
    Saved<float> MusicLevel{"ln05oemv", 1};
    Saved<int> Language{"shb91hxv", 0};
    /// Twice the controller type, plus 1 for automatic throttle.
    Saved<int> RawControllerMode{
        "hst6xcs", DEFAULT_LANDSCAPE_CONTROLLER_MODE, {.Repair = &UsableControllerMode, .Admit = &KnownControllerMode}};
    Saved<bool> RawAutomaticThrottle{"83h1g6z", false};
    Saved<bool> RawAutomaticTransmission{"123hty3zmv", true};
    UnlessOneHanded<int> ControllerMode{RawControllerMode, DEFAULT_LANDSCAPE_CONTROLLER_MODE};
    UnlessOneHanded<bool> AutomaticThrottle{RawAutomaticThrottle, false};
    UnlessOneHanded<bool> AutomaticTransmission{RawAutomaticTransmission, true};
    Saved<float> ControllerSensitivity{"hsgag6gxx", 0.5f};
    Saved<bool> GearAssist{"m4h13az", true};
    Saved<float> InputCalibration{"52ftg9x", 0};
    Saved<bool> DriveOnLeft{"651wkitrv", false};
    Saved<bool> ShowFPS{"122awthbd", false};
    Saved<bool> ShowBlood{"13491asdqwe", false};
    Saved<int> Units{"72bze27", 0}; ///< 0 for kilometres, 1 for miles.
    Saved<int> CameraMode{"yqf024", DEFAULT_CAMERA_MODE};
    Saved<int> LastQualityLevel{"23423hcvzx1", -1};
    Saved<bool> PortraitModeEnabled{std::string(PortraitModeKey), false};
    Saved<bool> PrivacyPolicyAccepted{"34gi5rsp61", false};

    // Money and extras.
    /// The penalty for quitting an online race may take it below 0.
    Saved<int> Cash{"ukzbyt16", 1000, Counted(-MostCounted)};
    Saved<int> Gold{"4tffr2a", 50, Counted<int>()};
    Saved<bool> CashDoubler{"0xg2", false};
    Saved<bool> AdsEnabled{"t2xgfr", true};
    Saved<bool> ExtraLife{"5qwe7hvc", false};
    Saved<int> MultiPlayerRaceCoin{"23hx8ppp571", 0, {.Default = &StartingRaceCoins, .Least = 0, .Most = MostCounted}};
    Saved<bool> FreeCashTwitter{"sdf3x34", false};
    Saved<bool> FreeCashFacebook{"g53hxy9", false};
    Saved<bool> FreeCashYoutube{"x4v69xh", false};

    // Roads that have been bought.
    Saved<bool> DesertTrackEnabled{"42d91xc", false};
    Saved<bool> CityTrackEnabled{"2182scx", false};
    Saved<bool> HighwayEveningEnabled{"48xtg1g", false};
    Saved<bool> HighwayNightEnabled{"28x6ssg", false};
    Saved<bool> DesertEveningEnabled{"48xag1d", false};
    Saved<bool> DesertNightEnabled{"23x6lju", false};
    Saved<bool> CityEveningEnabled{"42xhh1o", false};
    Saved<bool> CityNightEnabled{"21x6gsp", false};

    // The career, the last choices and the records. A best score of -1 means none.
    Saved<std::string> CurrentCarrierStage{"34f6tjv", "LEVEL 1"};
    Saved<std::string> SelectedCarrierStage{"11tvgsv", "LEVEL 1"};
    Saved<std::string> SelectedVehicleName{"9hx57Ds", "FordFiesta", {.Admit = &UnlessEmpty}};
    Saved<int> LastModeType{"4z43a4eg", 1};
    Saved<std::string> LastLevel{"1xy172gd", "Highway"};
    Saved<int> LastWayType{"2fy374ed", 1};
    Saved<int> LastTimeOfDay{"3z43f4ee", 1};
    Saved<int> LastMultiRaceType{"17xgtqalf", 1};
    Saved<float> TrafficDensity{"4311swpg", 15};
    Saved<int> MaxInfiniteScoreOneWay{"123qwegc", -1, Counted(-1)};
    Saved<int> MaxInfiniteScoreTwoWay{"1q345ezf", -1, Counted(-1)};
    Saved<int> MaxTimeScoreOneWay{"16fqzpgx", -1, Counted(-1)};
    Saved<int> MaxTimeScoreTwoWay{"1f34zezj", -1, Counted(-1)};
    Saved<int> MultiplayerRaceWins{"sxwe243", 0, Counted<int>()};
    Saved<int> FriendMultiplayerRaceWins{"sfvxe29", 0, Counted<int>()};
    Saved<std::string> MultiplayerFriendVariant{"MultiplayerFriendVariant", "CODE:", {.IsPlain = true}};
    Saved<bool> TutorialShown{"TutorialShown", false};
    Saved<int> TotalRaceInstance{"h76xyoc", 0, Counted<int>()};
    Saved<bool> ShowTutorial{"76jxh5f", true};

    // The first run. The defaults of the three FirstPlayed values mean that it has not been recorded.
    Saved<int> SoftwareVersion{"wdxyrT", 100};
    Saved<int> FirstPlayedVersion{"98x78", 99999};
    Saved<int64_t> FirstPlayedVersionBuild{"48s77qdop", 9999999};
    Saved<int> FirstPlayedDate{"5s4v1", 2015010100};

    // Clocks, counters and prompts.
    Saved<int> SessionCount{"61cs1v", 0, Counted<int>()};
    Saved<int64_t> DailyBonusCurrentTime{"8hv2xbc", 0};
    Saved<int> DailyBonusCurrentDay{"65abuvbx", 1};
    Saved<int> DailyBonusBonusDay{"73z42fsga1", -1}; ///< The day whose gift waits, or -1.
    Saved<int64_t> LuckyWheelCurrentTime{"25w23a", 0};
    Saved<int> LuckyWheelSpinCount{"1zhu3jb7", 0, Counted<int>()};
    Saved<int> ThisIsNotLuckActualyIndex{"33k0ocsud", 0};
    Saved<int> ShowLuckyWheelCounter{"showLuckyWheelCounter", 0, Counted<int>()};
    Saved<int> RateUsStatus{"6ijio8llsc", 0}; ///< 0 never asked, 1 ask again later, -1 never again.
    Saved<int> LastRateUsWarnNumGamePlayed{"7362nejw7", 0, Counted<int>()};
    Saved<int> PortraitABGroup{"PORTRAIT_AB_GROUP", -1}; ///< -1 none, 0 landscape, 1 portrait.
    Saved<bool> AbOrientEventSent{"AB_ORIENT_EVENT_SENT", false};
    Saved<bool> LogInDialogShown{"PortalLoginDialogShown", false};
    Saved<std::string> PlayerName{"PlayerName", "", {.Default = &GuestName}};
    Saved<bool> PlayerNameInput{"PlayerNameInput", false};
    Saved<std::string> SavedToCloudDate{"76lmp5e5", "-"};
    Saved<int64_t> SaveRevision{"6am4s4kt", 0, Counted<int64_t>()};

    static GameStats& GameStat() { return GameStats::Instance(); }
    static bool PortraitOneHandControlsActive();
    bool HasPortraitModePreference() const;
    /// The stored controller mode; one that is unknown, or tilt where that is disabled, becomes buttons.
    int GetValidatedRawControllerMode(int defaultValue, bool tiltDisabled);

    static float GetAchievementPercentage(const std::string& achievementID);
    static void SetAchievementPercentage(const std::string& achievementID, float percentage);
    static int64_t GetEventIncrement(const std::string& eventID);
    static void SetEventIncrement(const std::string& eventID, int64_t increment);

    /// Takes back the cars, the career, the statistics, the money and most settings.
    void ResetPlayerData();

    /// Those that travel in a cloud save, in its order.
    std::vector<SavedField> CloudFields();
    /// Those that stay on this device.
    std::vector<SavedField> LocalFields();

private:
    static int UsableControllerMode(const int& mode);
    static std::optional<int> KnownControllerMode(const int& mode);
    static int StartingRaceCoins();
    static std::string GuestName();
};

} // namespace vx
