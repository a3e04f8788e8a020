/*
 * Holds the rules behind the player's records: which controller modes are accepted, which defaults
 * are worked out, what a reset takes back, and which records travel in a cloud save. The records
 * in the header call the controller, coin and name functions as their repair, admission and
 * default rules. Reset and the two field lists name the records one by one, so a new record has to
 * be added to them by hand.
 */
#include "player/PlayerData.h"

#include "contracts/IPlayerTexts.h"
#include "engine/storage/Preferences.h"
#include "player/PlayerConfig.h"

namespace vx {

namespace {

// The controller modes below the buttons steer by tilt.
constexpr int ButtonsMode = 2;
constexpr int LastControllerMode = 5;
/// Those who began with a later version get fewer coins.
constexpr int LastVersionWithManyCoins = 125;

// Turns a mode outside the permitted range into buttons. With tilt disabled the range is 2 to 5,
// so 1 becomes 2; otherwise it is 0 to 5, so 1 stays while -1 and 6 become 2.
int ValidControllerMode(int mode, bool tiltDisabled) {
    return mode >= (tiltDisabled ? ButtonsMode : 0) && mode <= LastControllerMode ? mode : ButtonsMode;
}

// Takes references, so the records themselves are reset, and records of different types can share
// one call.
template <class... Values> void ResetAll(Values&... values) { (values.Reset(), ...); }

} // namespace

// The repair rule of RawControllerMode. It depends on the layout in force, so the same stored tilt
// mode can pass in landscape and become buttons in portrait.
int PlayerData::UsableControllerMode(const int& mode) { return ValidControllerMode(mode, Config::Game::IsPortrait()); }
// The admission rule of the same record. It ignores the layout, so tilt is accepted even in
// portrait, and an unknown mode is turned into buttons instead of being refused.
std::optional<int> PlayerData::KnownControllerMode(const int& mode) { return ValidControllerMode(mode, false); }

int PlayerData::StartingRaceCoins() {
    // Players who began with 125 or earlier get 1000, and from 126 on 50. Until the first version
    // is recorded it reads as 99999, which gives 50.
    return Instance().FirstPlayedVersion.Get() > LastVersionWithManyCoins ? 50 : 1000;
}

std::string PlayerData::GuestName() {
    // With no texts set, the default name is empty.
    const IPlayerTexts* texts = IPlayerTexts::Current;
    return texts ? texts->Guest() : "";
}

bool PlayerData::PortraitOneHandControlsActive() {
    // Both the layout and the setting are needed. While they hold, the UnlessOneHanded settings
    // read as their forced values and drop writes.
    return Config::Game::IsPortrait() && Config::Game::PortraitOneHandControlsEnabled();
}

// Asks the store for the key itself, because reading the value would give false both for a player
// who chose landscape and for one who never chose.
bool PlayerData::HasPortraitModePreference() const { return Preferences::Has(PortraitModeEnabled.Key()); }

int PlayerData::GetValidatedRawControllerMode(int defaultValue, bool tiltDisabled) {
    // A temporary record on the same key reads the number with the caller's default and without
    // the rules of RawControllerMode, so an unsuitable mode can be seen here before it is
    // corrected.
    const int stored = Saved<int>(RawControllerMode.Key(), defaultValue).Get();
    const int valid = ValidControllerMode(stored, tiltDisabled);
    if (valid != stored) {
        // Written to the raw record, since ControllerMode would ignore the write during one-handed
        // play. A stored 1 with tilt disabled is replaced by 2; a mode that is already valid
        // causes no write.
        RawControllerMode.Set(valid);
    }
    return valid;
}

float PlayerData::GetAchievementPercentage(const std::string& achievementID) {
    // The achievement's ID serves as the store key, so it must not match the key of any other
    // record. One never written reads as 0.
    return Saved<float>(achievementID, 0).Get();
}

void PlayerData::SetAchievementPercentage(const std::string& achievementID, float percentage) {
    Saved<float>(achievementID, 0).Set(percentage);
}

// Events use their IDs as keys in the same way, so an event and an achievement must not share one.
int64_t PlayerData::GetEventIncrement(const std::string& eventID) { return Saved<int64_t>(eventID, 0).Get(); }

void PlayerData::SetEventIncrement(const std::string& eventID, int64_t increment) {
    Saved<int64_t>(eventID, 0).Set(increment);
}

// The first played version and date, the portrait choice and group, the player's name, the online
// wins and race coins, and the session count are among the records left alone. A reset player
// therefore keeps the multiplayer award and the experiment cohort of the version they began with.
void PlayerData::ResetPlayerData() {
    VehicleInfo::Reset();
    CarrierInfo::Reset();
    GameStat().Reset();

    ResetAll(MirrorsEnabled, SoundEnabled, MusicEnabled, Language, RawControllerMode, ControllerSensitivity,
             RawAutomaticThrottle, RawAutomaticTransmission, InputCalibration, CameraMode, DriveOnLeft, ShowFPS,
             ShowBlood, Units);
    ResetAll(Cash, Gold, CashDoubler, AdsEnabled, ExtraLife, FreeCashTwitter, FreeCashFacebook, FreeCashYoutube);
    ResetAll(DesertTrackEnabled, CityTrackEnabled, HighwayEveningEnabled, HighwayNightEnabled, DesertEveningEnabled,
             DesertNightEnabled, CityEveningEnabled, CityNightEnabled);
    ResetAll(CurrentCarrierStage, SelectedCarrierStage, TotalRaceInstance, ShowTutorial, LastLevel, LastWayType,
             LastMultiRaceType, LastTimeOfDay, LastModeType, TrafficDensity, MaxInfiniteScoreOneWay,
             MaxInfiniteScoreTwoWay, MaxTimeScoreOneWay, MaxTimeScoreTwoWay);
    // The save revision starts again from 0 along with the daily bonus and the rating prompt.
    ResetAll(SaveRevision, DailyBonusCurrentTime, DailyBonusCurrentDay, DailyBonusBonusDay, RateUsStatus,
             LastRateUsWarnNumGamePlayed);

    // These differ from a first run's.
    FloatingDashboardEnabled.Set(true);
    // A plain Reset would put both levels at their default of 1, so they are set by hand.
    SoundLevel.Set(0.5f);
    MusicLevel.Set(0.5f);
    // The default here would be FordFiesta, which SavedVehicle still tries next if this car turns
    // out not to be owned.
    SelectedVehicleName.Set("smart_fortwo");
    SavedToCloudDate.Set("");
}

// Lists the raw controller, throttle and transmission records and not their UnlessOneHanded views,
// so the player's own choices travel and not the values that one-handed play forces. The order is
// part of the save's layout, so entries should not be rearranged.
std::vector<SavedField> PlayerData::CloudFields() {
    return {
        VX_FIELD(MirrorsEnabled),
        VX_FIELD(FloatingDashboardEnabled),
        VX_FIELD(SoundEnabled),
        VX_FIELD(MusicEnabled),
        VX_FIELD(SoundLevel),
        VX_FIELD(MusicLevel),
        VX_FIELD(AdsEnabled),
        VX_FIELD(ExtraLife),
        VX_FIELD(Language),
        VX_FIELD(FirstPlayedVersionBuild),
        VX_FIELD(FirstPlayedVersion),
        VX_FIELD(FirstPlayedDate),
        VX_FIELD(SelectedVehicleName),
        VX_FIELD(RawControllerMode),
        VX_FIELD(ControllerSensitivity),
        VX_FIELD(RawAutomaticThrottle),
        VX_FIELD(Cash),
        VX_FIELD(Gold),
        VX_FIELD(CashDoubler),
        VX_FIELD(DesertTrackEnabled),
        VX_FIELD(CityTrackEnabled),
        VX_FIELD(HighwayEveningEnabled),
        VX_FIELD(HighwayNightEnabled),
        VX_FIELD(DesertEveningEnabled),
        VX_FIELD(DesertNightEnabled),
        VX_FIELD(CityEveningEnabled),
        VX_FIELD(CityNightEnabled),
        VX_FIELD(CurrentCarrierStage),
        VX_FIELD(SelectedCarrierStage),
        VX_FIELD(CameraMode),
        VX_FIELD(FreeCashTwitter),
        VX_FIELD(FreeCashFacebook),
        VX_FIELD(FreeCashYoutube),
        VX_FIELD(TotalRaceInstance),
        VX_FIELD(ShowTutorial),
        VX_FIELD(MultiplayerRaceWins),
        VX_FIELD(FriendMultiplayerRaceWins),
        VX_FIELD(SaveRevision),
        VX_FIELD(SavedToCloudDate),
        VX_FIELD(LastLevel),
        VX_FIELD(LastWayType),
        VX_FIELD(LastMultiRaceType),
        VX_FIELD(LastTimeOfDay),
        VX_FIELD(LastModeType),
        VX_FIELD(RawAutomaticTransmission),
        VX_FIELD(DriveOnLeft),
        VX_FIELD(ShowFPS),
        VX_FIELD(ShowBlood),
        VX_FIELD(Units),
        VX_FIELD(DailyBonusCurrentDay),
        VX_FIELD(DailyBonusCurrentTime),
        VX_FIELD(DailyBonusBonusDay),
        VX_FIELD(MaxInfiniteScoreOneWay),
        VX_FIELD(MaxInfiniteScoreTwoWay),
        VX_FIELD(MaxTimeScoreOneWay),
        VX_FIELD(MaxTimeScoreTwoWay),
        VX_FIELD(RateUsStatus),
        VX_FIELD(LastRateUsWarnNumGamePlayed),
        VX_FIELD(MultiPlayerRaceCoin),
        VX_FIELD(SessionCount),
        VX_FIELD(LuckyWheelCurrentTime),
        VX_FIELD(LuckyWheelSpinCount),
        VX_FIELD(ThisIsNotLuckActualyIndex),
        VX_FIELD(TutorialShown),
        VX_FIELD(PlayerName),
        VX_FIELD(SoftwareVersion),
        VX_FIELD(GearAssist),
        VX_FIELD(TrafficDensity),
        VX_FIELD(InputCalibration),
        VX_FIELD(LastQualityLevel),
        VX_FIELD(PrivacyPolicyAccepted),
        VX_FIELD(MultiplayerFriendVariant),
        VX_FIELD(ShowLuckyWheelCounter),
        VX_FIELD(PlayerNameInput),
        VX_FIELD(LogInDialogShown),
    };
}

// The layout choice, the drawn group and the mark that it was announced are absent from the cloud
// list above. A record belongs in one list or the other, not in both.
std::vector<SavedField> PlayerData::LocalFields() {
    return {VX_FIELD(PortraitModeEnabled), VX_FIELD(PortraitABGroup), VX_FIELD(AbOrientEventSent)};
}

} // namespace vx
