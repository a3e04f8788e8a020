/*
 * Sorts the player into an orientation cohort by first played version and drawn group, and starts
 * analytics under that name. Once analytics reports that it has started, a callback sends the
 * assignment event and marks it as sent in the saved records.
 */
#include "player/OrientationCohort.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "foundation/QIVAnalytics.h"
#include "player/PlayerData.h"

namespace vx::OrientationCohort {

namespace {

constexpr int FirstVersionInExperiment = 278;

// An unrecorded first version reads as 99999 and so counts as in the experiment; the first start
// should be recorded before this is asked.
bool IsInExperiment() { return PlayerData::Instance().FirstPlayedVersion.Get() >= FirstVersionInExperiment; }

/// Announces a new player's group, once analytics has started.
void OnAnalyticsInitializedForOrientationAB(bool analyticsStarted) {
    Saved<bool>& sent = PlayerData::Instance().AbOrientEventSent;
    if (!analyticsStarted || !IsInExperiment() || sent.Get()) {
        return;
    }
    // The cohort is read again here, so a group drawn since analytics was started is the one
    // announced.
    const std::string cohort = GetOrientationABCohort();
    if (cohort.empty()) {
        Log::Warning("Orientation A/B assignment event skipped because the cohort is invalid.");
        return;
    }
    QIVAnalytics::Instance().SendKeyValueEvent("ab_orient_" + cohort, 1);
    // Marked and saved straight after sending, so that the next start does not announce the group
    // again.
    sent.Set(true);
    Preferences::Save();
}

} // namespace

std::string GetOrientationABCohort() {
    if (!IsInExperiment()) {
        return "legacy_landscape";
    }
    const int group = PlayerData::Instance().PortraitABGroup.Get();
    // Any group other than 0 or 1, such as the -1 of a player without one, gives an empty name.
    return group == 1 ? "portrait" : (group == 0 ? "landscape" : "");
}

void InitializeAnalytics() {
    if (QIVAnalytics::Instance().IsInitialized()) {
        return;
    }
    const std::string cohort = GetOrientationABCohort();
    if (cohort.empty()) {
        Log::Warning("The orientation cohort was not assigned before analytics started.");
    }
    // Analytics starts even without a cohort. The event then stays unsent and unmarked, so a later
    // start can still announce it.
    QIVAnalytics::Instance().Initialize(cohort, OnAnalyticsInitializedForOrientationAB);
}

} // namespace vx::OrientationCohort
