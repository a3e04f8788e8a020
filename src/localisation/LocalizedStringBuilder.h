// The messages that code shows to the player, one method each, in the language saved at the moment of the call.
// The texts are the rows of assets/texts/messages.toml, under the methods' names. An unknown language gives "".
#pragma once

#include "foundation/Singletons.h"

#include <string>
#include <string_view>

namespace vx {

/// It has no state, so its methods can also be called without the instance.
class LocalizedStringBuilder final : public QIVSingleManager<LocalizedStringBuilder> {
public:
    // Messages with arguments. A `user` is shown in capitals.
    static std::string FinishLevelBonus(int bonusTime);
    /// `km` is the unit with its leading blank.
    static std::string DriveDistanceInTime(std::string_view distance, std::string_view km, std::string_view time);
    // Both arguments are text that the caller has already formatted; they are only read during the
    // call, and the result owns its characters.
    static std::string OvertakeVehiclesInTime(std::string_view count, std::string_view time);
    // Takes the same placeholders as the overtaking message, {count} and {time}, but from a row of
    // its own.
    static std::string MakePointsInTime(std::string_view count, std::string_view time);
    // The row can also use {red}, which is filled with the colour tag from Config::Menu, so the
    // translation decides where the colour begins.
    static std::string GetVehiclePerformanceNotEnough(int performanceRating);
    /// `type` is 0 for inline, 1 for V and 2 for boxer; any other gives "".
    static std::string EngineCylinder(int count, int type);
    // Reads the row "EngineType-Turbo" or "EngineType-Plain"; the method's bare name is not used
    // as a row here.
    static std::string EngineType(bool isTurbo);
    // One row serves every number, so its wording has to fit a count of 1 as well as 6.
    static std::string GearCount(int count);
    // The sentence follows the game's language but the capitals follow the device's, so on a
    // Turkish device an i in the name becomes İ even in an English sentence.
    static std::string YouHaveBeenInvited(std::string_view user);
    // The name is capitalised in the same way as in the invitation.
    static std::string PleaseWaitForConnection(std::string_view user);
    // The version is inserted exactly as passed, so any prefix has to come from the row or the
    // caller.
    static std::string WhatIsNew(std::string_view version);
    /// `color` is a markup tag such as "[ff0000]".
    static std::string NotEnoughMultiplayerRaceCoin(std::string_view color);
    // True reads the row that ends in "-Cash" and false the one that ends in "-Gold".
    static std::string WatchAdvertisementForFreeCash(bool isCash);
    // The row carries the same spelling as the method, so correcting one without the other makes
    // the call throw.
    static std::string NumAdsRequiered(int num);

    // The career and the garage.
    static std::string UpdateNeeded() { return Text(__func__); }
    // The methods without arguments all work like this one: __func__ names the row, and the text
    // is returned as a copy that later changes of language do not touch. A misspelt row still
    // compiles and fails only when the method is called.
    static std::string Upgrade() { return Text(__func__); }
    static std::string Cancel() { return Text(__func__); }
    // Rows are found by their full name, so this one and "FinishLevelBonus" are independent.
    static std::string FinishLevel() { return Text(__func__); }
    // Unlike the other goals it takes no time, and its text is not formatted, so a placeholder in
    // the row would be shown literally.
    static std::string ReachCheckpointsInTime() { return Text(__func__); }
    static std::string Acceleration() { return Text(__func__); }
    static std::string Braking() { return Text(__func__); }
    static std::string Level() { return Text(__func__); }

    // Answers, race headings and stage captions.
    static std::string Ok() { return Text(__func__); }
    static std::string No() { return Text(__func__); }
    // The settings page puts this on the first button of its confirmations, the one that carries
    // the action, and No on the second.
    static std::string Yes() { return Text(__func__); }
    static std::string Done() { return Text(__func__); }
    static std::string ComeTomarrowDailyBonus() { return Text(__func__); }
    static std::string ManualTransmission() { return Text(__func__); }
    static std::string Sunset() { return Text(__func__); }
    static std::string Night() { return Text(__func__); }
    static std::string TimeIsUp() { return Text(__func__); }
    // The spelling is part of the row's name.
    static std::string Crahsed() { return Text(__func__); }
    static std::string Completed() { return Text(__func__); }
    static std::string PerformanceRatingRequierd() { return Text(__func__); }
    static std::string HighScore() { return Text(__func__); }

    // Settings and signing in.
    static std::string CalibrationText() { return Text(__func__); }
    // The settings page shows this for a second and then compares the box's label with it, to see
    // whether the box still belongs to the calibration.
    static std::string CalibrationDone() { return Text(__func__); }
    // Replaces the box's text after the calibration has been set to 0, and is compared in the same
    // way.
    static std::string ResetDone() { return Text(__func__); }
    // The caption of the calibration box's second button, next to Calibrate on the first.
    static std::string Reset() { return Text(__func__); }
    static std::string Calibrate() { return Text(__func__); }
    // The heading of the calibration box, while CalibrationText is its body.
    static std::string Calibration() { return Text(__func__); }
    static std::string SignIn() { return Text(__func__); }
    static std::string LogIn() { return Text(__func__); }
    static std::string SignOut() { return Text(__func__); }
    static std::string Guest() { return Text(__func__); }

    // Online races and results.
    static std::string WaitingOpponent() { return Text(__func__); }
    static std::string SearchingOpponent() { return Text(__func__); }
    static std::string FailedTryAgain() { return Text(__func__); }
    static std::string Accept() { return Text(__func__); }
    static std::string Decline() { return Text(__func__); }
    static std::string Invitation() { return Text(__func__); }
    static std::string MultiPlayerRace() { return Text(__func__); }
    static std::string InRace() { return Text(__func__); }
    static std::string RaceAgain() { return Text(__func__); }
    static std::string LeftRace() { return Text(__func__); }
    static std::string Winner() { return Text(__func__); }
    static std::string Loser() { return Text(__func__); }
    static std::string Cancelled() { return Text(__func__); }
    static std::string YouWin() { return Text(__func__); }
    static std::string YouLost() { return Text(__func__); }
    static std::string MissionCompleted() { return Text(__func__); }
    static std::string RaceWon() { return Text(__func__); }
    static std::string QuitPenalty() { return Text(__func__); }
    static std::string Ready() { return Text(__func__); }
    static std::string Waiting() { return Text(__func__); }

    // Cloud saves.
    static std::string CloudToLocal() { return Text(__func__); }
    static std::string LocalToCloud() { return Text(__func__); }
    static std::string PressContinueToConfirm() { return Text(__func__); }
    static std::string ReadingDataFromCloud() { return Text(__func__); }
    static std::string YouCanLoadSave() { return Text(__func__); }
    static std::string SavedSuccessfulyToCloud() { return Text(__func__); }
    static std::string SavingFailedToCloud() { return Text(__func__); }
    static std::string LoadedSuccessfulyToCloud() { return Text(__func__); }
    static std::string LoadingFailedToCloud() { return Text(__func__); }
    static std::string ProgressCannotBeSaved() { return Text(__func__); }
    static std::string ProgressIsLostOnClosing() { return Text(__func__); }

    // News, sharing and leaving the game.
    static std::string NewVehicleAdded() { return Text(__func__); }
    static std::string VehiclePriceDecrease() { return Text(__func__); }
    static std::string BugsFixed() { return Text(__func__); }
    // The fifth letter is the Turkish dotless ı, in the method's name and so in the row's. An
    // ordinary i looks much the same but is a different character, and the row would not be found.
    static std::string MultıplayerIsNowFree() { return Text(__func__); }
    static std::string NewTrackAdded() { return Text(__func__); }
    static std::string NewCareerLevelsAdded() { return Text(__func__); }
    static std::string ThankYouForPlayingVortaxa() { return Text(__func__); }
    static std::string Share() { return Text(__func__); }
    static std::string TakeLookAtThis() { return Text(__func__); }
    static std::string NoConnection() { return Text(__func__); }
    static std::string YouNeedToBeConnected() { return Text(__func__); }
    static std::string WinTheRace() { return Text(__func__); }
    // The settings page adds a blank line and DoYouWantToContinue to this text, so the row should
    // hold only the warning and not ask the question itself.
    static std::string LeaveToReadPrivacy() { return Text(__func__); }
    static std::string LeaveToMoreGames() { return Text(__func__); }
    static std::string LeaveToAnotherGame() { return Text(__func__); }
    // Shown with the same question added; a Yes then withdraws the acceptance and quits the game.
    static std::string WitdhdrawAndQuit() { return Text(__func__); }
    // Follows another message in the settings page's boxes, so it has to make sense after
    // different warnings.
    static std::string DoYouWantToContinue() { return Text(__func__); }
    // The 4 is not an argument, so a different minimum would mean editing the text in each
    // language.
    static std::string EnterMin4Digits() { return Text(__func__); }

    // Reminders, in mixed case.
    static std::string YourDailyBonisIsReady() { return Text(__func__); }
    static std::string DontForgetFogetYourRewards() { return Text(__func__); }
    static std::string DontForgetFogetToPlayVortaxa() { return Text(__func__); }
    // The final 1 belongs to the row's name, which makes this a second, separate reminder.
    static std::string DontForgetFogetToPlayVortaxa1() { return Text(__func__); }
    static std::string RuinTheTraffic() { return Text(__func__); }

    // Gifts, the tutorial, trials and accounts.
    static std::string DailyGifts() { return Text(__func__); }
    // Used by the touch tutorial and the key tutorial alike, so the wording has to suit both a
    // button on the screen and a key.
    static std::string PressThrottleToAccelerate() { return Text(__func__); }
    static std::string PressBrakeToDeccelerate() { return Text(__func__); }
    // The third step of the touch tutorial but the fifth of the key tutorial, so the text should
    // not refer to its place in the order.
    static std::string PressNitroToMaxPower() { return Text(__func__); }
    // Only the key tutorial shows this. Its step listens to one event for both directions, and a
    // single press passes it.
    static std::string PressLeftOrRight() { return Text(__func__); }
    // Both tutorials show this beside the control they call the selector.
    static std::string PressHorn() { return Text(__func__); }
    // Stays on the screen through all four presses that the camera step asks for.
    static std::string PressCameraToChangeView() { return Text(__func__); }
    static std::string Cash() { return Text(__func__); }
    static std::string FreeTrial() { return Text(__func__); }
    static std::string YouCanNotRaceWithTestVehicle() { return Text(__func__); }
    static std::string DontLoseYOurProgress() { return Text(__func__); }
    static std::string LoginMessage() { return Text(__func__); }
    static std::string MicrosoftDontLoseProgress() { return Text(__func__); }
    static std::string MicrosoftLoginMessage() { return Text(__func__); }
    static std::string MicrosoftSignIn() { return Text(__func__); }

    // Race modes.
    static std::string InfiniteMode() { return Text(__func__); }
    static std::string AgainstTimeMode() { return Text(__func__); }
    static std::string FreeMode() { return Text(__func__); }
    static std::string DruveUntilYouCrash() { return Text(__func__); }
    static std::string ScorePointsEarnCash() { return Text(__func__); }
    // The duration is fixed in the text, so it does not follow a change to the length of the race.
    static std::string DriveFor100Seconds() { return Text(__func__); }
    static std::string ScoreAsMuchAsYouCan() { return Text(__func__); }
    static std::string DriveWithoutFear() { return Text(__func__); }
    static std::string CrashKeepGoing() { return Text(__func__); }

    // The timed event.
    static std::string FormulaEventIsLive() { return Text(__func__); }
    static std::string GetInTheFormulaCarNow() { return Text(__func__); }
    // Gives only the caption; the remaining time is not an argument, so the caller has to show it
    // separately.
    static std::string EventEndsIn() { return Text(__func__); }
    static std::string PlayNow() { return Text(__func__); }
    static std::string FormulaEventIsComing() { return Text(__func__); }
    static std::string RaceWithTheFormulaCarSoon() { return Text(__func__); }
    // Like EventEndsIn, it leaves the time itself to the caller.
    static std::string EventStartsIn() { return Text(__func__); }
    static std::string ViewEvent() { return Text(__func__); }

private:
    // Finds the row and reads the saved language anew on each call, so nothing has to be refreshed
    // after a change of language. It returns a reference to the table's own text or to a shared
    // empty string, which the public methods copy. A missing row throws std::out_of_range.
    static const std::string& Text(std::string_view row);
};

} // namespace vx
