// Asking for ads and game services directly, and seeing what they answered.
#include "drive/Session.h"
#include "engine/Engine.h"
#include "foundation/PerRun.h"
#include "multiplayer/invitation/QIVInviteLinkManager.h"
#include "platform/PlatformCalls.h"
#include "services/ads/QIVAdManager.h"
#include "services/ads/QIVAdmobConsent.h"
#include "services/ads/network/QIVAdmob.h"
#include "services/games/AchievementTable.h"
#include "services/games/GameServiceInterface.h"

#include <fmt/core.h>

namespace vx::Drive {

namespace {

// One slot for all requests, read by `service.answer`. An answer that comes late overwrites
// whatever a newer request has left here.
PerRun<std::string> lastAnswer;

void Note(bool answer) { lastAnswer = fmt::format("{}", answer); }

GameServiceInterface& Games() { return GameServiceInterface::Instance(); }

// Runs as the callback of the consent request. Ads are initialized only on a yes, and before the
// answer is noted, so a script that reads "true" knows that the call has been made.
void StartAds(bool consented) {
    if (consented) {
        QIVAdmob::Instance().Initialize();
    }
    Note(consented);
}

// The command demands only the name, so further words are read with at(), which throws
// out_of_range when the script gave too few. Requests without a callback, such as "banner" and
// "score", leave the answer at "none".
const std::map<std::string, void (*)(const Words&)> Requests{
    {"consent", [](const Words&) { QIVAdmobConsent::Instance().RequestConsent(false, StartAds); }},
    {"rewarded", [](const Words&) { QIVAdManager::Instance().ShowRewardedAd("Script", Note); }},
    {"banner", [](const Words& words) { QIVAdManager::Instance().ShowBanner(words.at(1)); }},
    {"sign-in", [](const Words&) { Games().PromptSignIn(Note); }},
    {"restore", [](const Words&) { Games().TryRestoreSession(Note); }},
    {"score", [](const Words& words) { Games().ReportScore(words.at(1), ToInt(words.at(2))); }},
    {"unlock",
     [](const Words& words) { Games().UnlockAchievement(AchievementId(EACHIEVEMENTINDEX(ToInt(words.at(1)))), Note); }},
    {"leaderboards", [](const Words&) { Games().ShowLeaderboardUI(); }},
    {"achievements", [](const Words&) { Games().ShowAchievementsUI(); }},
    {"slots",
     [](const Words&) {
         // The one request whose answer is a status text instead of "true" or "false".
         Games().LoadGameDatasWithGMS_UI([](const auto&, const std::string& status) { lastAnswer = status; });
     }},
    {"save", [](const Words&) { Games().SaveGame(nullptr, Note, true); }},
    {"load", [](const Words&) { Games().LoadGameDatas(Note, true); }},
};

void Ask(Session& /*session*/, const Words& words) {
    const auto request = Requests.find(words[0]);
    if (request == Requests.end()) {
        throw ScriptError(fmt::format("there is no service \"{}\"", words[0]));
    }
    // Reset before the request, not after: a service may answer within the call itself, and a
    // later reset would wipe that answer. It also keeps the previous request's answer from being
    // taken for this one's.
    lastAnswer = "none";
    request->second(words);
}

const Topic Services([](Vocabulary& words) {
    words.SetUps.emplace_back([](Session& session) {
        // A scene with nothing in it, for scripts that need services and no game around them.
        Scenes::Add("Empty", [] {});
        // Waiting after each frame keeps the speed of the disk from deciding in which frame an
        // answer arrives.
        session.OnAfterFrame.Subscribe([] { PlatformCalls::WaitForDisk(); });
    });
    // The count includes the name, so "service score BOARD 50" uses all three words.
    words.Commands["service"] = {1, 3, "service NAME [WORD [WORD]]", Ask};
    words.Keys["service.answer"] = [](Session&) { return lastAnswer.Get(); };
    words.Keys["ads.ready"] = [](Session&) { return fmt::format("{}", QIVAdManager::Instance().IsRewardedAdReady()); };
    words.Keys["frames.held"] = [](Session&) { return fmt::format("{}", Engine::AreFramesHeld()); };
    words.Keys["invite.room"] = [](Session&) {
        return QIVInviteLinkManager::Instance().GetInviteLinkParameter(InviteLinkParameters::RoomId);
    };
});

} // namespace
} // namespace vx::Drive
