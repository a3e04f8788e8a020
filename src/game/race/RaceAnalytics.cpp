/*
 * Sends a race's start, completion or failure to analytics, along with milestones that follow a
 * new player through the tutorial and the first races. Flags kept per object stop repeats and also
 * let the report on returning to the menu depend on what was sent earlier.
 */
#include "game/race/RaceAnalytics.h"

#include "foundation/QIVAnalytics.h"
#include "game/race/RaceMode.h"
#include "player/CarrierInfo.h"
#include "player/PlayerData.h"

namespace vx {

namespace {

std::string_view ModeName() {
    switch (CurrentMode()) {
    case Mode::eCARRIER: return "CarrierMode";
    case Mode::eTIME: return "TimeMode";
    case Mode::eFREE: return "FreeMode";
    case Mode::eMULTIPLAYER: return "MultiplayerMode";
    default: return "InfiniteMode";
    }
}

void SendMilestone(std::string_view name) { QIVAnalytics::Instance().SendKeyValueEvent(name, 1); }

bool IsFirstSession() { return PlayerData::Instance().SessionCount.Get() == 1; }

} // namespace

void RaceAnalytics::SendLevelStartEvent() {
    if (std::exchange(mLevelStartSent, true)) {
        return;
    }
    QIVAnalytics::Instance().SendLevelStart(ModeName(), Level(), GameScenario::Instance().Vehicle());
    if (mIsInitialRace) {
        SendMilestone("tutorial_started");
    }
}

void RaceAnalytics::SendFirstRaceStartedEventIfNeeded() {
    // The flag is set only once the race qualifies, so a call that comes too early doesn't use up
    // the event. The menu report reads the same flag.
    if (IsFirstSessionUnfinishedRace() && !std::exchange(mFirstRaceStartedEventSent, true)) {
        SendMilestone("first_race_started");
    }
}

void RaceAnalytics::SendMenuReturnFunnelEventIfNeeded(bool goalWasMet) {
    if (std::exchange(mMenuReturnFunnelEventSent, true)) {
        return;
    }
    // A tutorial that already reported its timeout isn't counted as quit as well.
    if (mIsInitialRace && !goalWasMet && !mTutorialFailedTimeoutEventSent) {
        SendMilestone("tutorial_quit_to_menu");
    } else if (mFirstRaceStartedEventSent && IsFirstSessionUnfinishedRace()) {
        // Once UpdateStats has counted the race as played, this no longer holds, so leaving after
        // a finished race isn't a quit.
        SendMilestone("first_race_quit_to_menu");
    }
}

void RaceAnalytics::SendLevelComplete(int value) const {
    QIVAnalytics::Instance().SendLevelComplete(ModeName(), Level(), value, GameScenario::Instance().Vehicle());
    if (mIsInitialRace) {
        SendMilestone("tutorial_completed");
    }
}

void RaceAnalytics::SendLevelFail(std::string_view reason) {
    QIVAnalytics::Instance().SendLevelFail(ModeName(), Level(), 0, reason);
    if (mIsInitialRace) {
        mTutorialFailedTimeoutEventSent = true;
        SendMilestone("tutorial_failed_timeout");
    }
}

void RaceAnalytics::SendRacesPlayed() {
    constexpr std::string_view Milestones[] = {"first_race", "second_race", "third_race", "forth_race"};
    const int played = PlayerData::GameStat().NumberOfGamesPlayed.Get();
    // Two games played pick index 1, "second_race"; zero and counts beyond the table send nothing.
    if (IsFirstSession() && played >= 1 && played <= std::ssize(Milestones)) {
        SendMilestone(Milestones[played - 1]);
    }
}

bool RaceAnalytics::IsFirstSessionUnfinishedRace() const {
    return !mIsInitialRace && CurrentMode() != Mode::eFREE && IsFirstSession() &&
           PlayerData::GameStat().NumberOfGamesPlayed.Get() == 0;
}

std::string RaceAnalytics::Level() const {
    // A career race needs the stage given to the constructor, since it is dereferenced here.
    return IsCareer() ? "LEVEL " + std::to_string(mStage->Index) : GameScenario::Instance().Level();
}

} // namespace vx
