/*
 * Shapes the game's reports into named events with JSON members and passes them to
 * Analytics::Send. Races go through SendProgression and advertisements through SendAd, so events
 * of one kind share their member names; errors and key values are sent directly. The one state
 * held here is whether Initialize has run.
 */
#include "foundation/QIVAnalytics.h"

#include "engine/text/Utf8.h"
#include "platform/analytics/Analytics.h"

namespace vx {

namespace {

// The detail is the car for a start or a completion and the reason for a failure. Empty details
// and absent scores are left out of the event.
void SendProgression(std::string_view status, std::string_view gameMode, std::string_view level,
                     std::string_view detail, std::optional<int> score) {
    std::vector<Json::Member> details{
        {"status", std::string(status)}, {"mode", std::string(gameMode)}, {"level", std::string(level)}};
    if (!detail.empty()) {
        details.push_back({"detail", std::string(detail)});
    }
    // Tests for presence, not value, so a score of 0 is still sent.
    if (score) {
        details.push_back({"score", int64_t{*score}});
    }
    Analytics::Send("progression", std::move(details));
}

void SendAd(std::string action, std::string format, std::string_view network, std::string_view placement) {
    Analytics::Send("ad", {{"action", std::move(action)},
                           {"format", std::move(format)},
                           {"network", std::string(network)},
                           {"placement", std::string(placement)}});
}

} // namespace

// The senders need no test of their own: the journal drops what comes before its start.
void QIVAnalytics::Initialize(std::string_view cohort, const std::function<void(bool)>& onReady) {
    // The flag goes up before the start, so a repeated call neither starts the journal again nor
    // calls its onReady.
    if (!std::exchange(mInitialized, true)) {
        Analytics::Start(cohort);
        if (onReady) {
            onReady(true);
        }
    }
}

void QIVAnalytics::NewErrorEvent(std::string_view message, LogLevel severity) const {
    // Info has no name of its own and is sent as debug, like Debug itself.
    switch (severity) {
    case LogLevel::Critical: return NewErrorEvent(message, "critical");
    case LogLevel::Error: return NewErrorEvent(message, "error");
    case LogLevel::Warning: return NewErrorEvent(message, "warning");
    default: return NewErrorEvent(message, "debug");
    }
}

void QIVAnalytics::NewErrorEvent(std::string_view message, std::string_view severity) const {
    // Lower case comes first, so "Critical" matches "critical", while a name outside the three,
    // such as "info", becomes "debug". The event thus carries one of four severities.
    std::string name = Utf8::ToLower(severity);
    if (name != "warning" && name != "error" && name != "critical") {
        name = "debug";
    }
    Analytics::Send("error", {{"severity", name}, {"message", std::string(message)}});
}

void QIVAnalytics::SendLevelStart(std::string_view gameMode, std::string_view level,
                                  std::string_view vehicleKey) const {
    SendProgression("start", gameMode, level, vehicleKey, std::nullopt);
}

void QIVAnalytics::SendLevelComplete(std::string_view gameMode, std::string_view level, int score,
                                     std::string_view vehicleKey) const {
    SendProgression("complete", gameMode, level, vehicleKey, score);
}

void QIVAnalytics::SendLevelFail(std::string_view gameMode, std::string_view level, int score,
                                 std::string_view reason) const {
    // A missing reason is named here, since SendProgression would otherwise drop the detail.
    SendProgression("fail", gameMode, level, reason.empty() ? "unknown" : reason, score);
}

void QIVAnalytics::SendInterstitialAdShown(std::string_view network, std::string_view placement) const {
    SendAd("shown", "interstitial", network, placement);
}

void QIVAnalytics::SendRewardedVideoAdShown(std::string_view network, std::string_view placement) const {
    SendAd("shown", "rewarded video", network, placement);
}

void QIVAnalytics::SendRewardedVideoGetReward(std::string_view network, std::string_view placement) const {
    // Differs from the shown event only in its action, so both can be matched by format, network
    // and placement.
    SendAd("reward received", "rewarded video", network, placement);
}

void QIVAnalytics::SendKeyValueEvent(std::string_view key, float value) const {
    Analytics::Send("design", {{"name", std::string(key)}, {"value", double{value}}});
}

} // namespace vx
