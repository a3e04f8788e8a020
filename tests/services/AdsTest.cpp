/*
 * Drives the ad managers, the network beneath them, the consent flow and the in-game boards
 * through simulated time, with faults injected into platform calls. The fixture supplies stepping,
 * card lookup and a common network start; the parameterized fixture derived from it adds one way
 * to prepare an ending and one way to request an ad through either manager. Answers are gathered
 * in vectors, so a test catches a missing or repeated callback as well as a wrong value. Settings
 * and injected faults go in before the step they are meant to affect.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "foundation/config/Game.h"
#include "foundation/timers/GameSpeed.h"
#include "platform/PlatformCalls.h"
#include "platform/consent/ConsentForm.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "services/ads/QIVAdManager.h"
#include "services/ads/QIVAdManagerWithWatchdogs.h"
#include "services/ads/QIVAdmobConsent.h"
#include "services/ads/ingame/AdBoards.h"
#include "services/ads/network/QIVAdmob.h"
#include "services/ads/network/QIVDummyAds.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using testing::ElementsAre;

// Differs from the 0 expected while a card is up, so a volume that was never restored shows.
constexpr float Volume = 0.6f;

class Ads : public EngineTest {
protected:
    // Moves in ticks of 0.1 s, so 7.5 becomes 75 steps; anything finer than a tenth is cut off by
    // the int conversion.
    void Pass(float seconds) { Step(int(seconds * 10), 0.1f); }
    static ads::AdCard* Card() { return Scenes::FindComponent<ads::AdCard>(); }
    static void StartNetwork() {
        PlayerData::Instance().SessionCount.Set(5);
        AudioListener::SetVolume(Volume);
        QIVAdmob::Instance().Initialize();
    }
};

enum class Ending { eWatched, eClosedEarly, eNoFill, eFailsToOpen, eNeverOpens, eNeverCloses, eOverlapping };

// With watchdogs, rewarded, and on the simulated network.
class AdRequest : public Ads, public testing::WithParamInterface<std::tuple<bool, bool, bool>> {
protected:
    // Faults are injected before the network starts, because the loads they must affect happen
    // during the long wait at the end.
    void Prepare(Ending ending) {
        Restart({"ads.interstitial_id=house"});
        PlatformCalls::Inject(PlatformCall::eAdLoad, {.Fails = ending == Ending::eNoFill});
        PlatformCalls::Inject(PlatformCall::eAdOpen,
                              {.Fails = ending == Ending::eFailsToOpen, .Stalls = ending == Ending::eNeverOpens});
        PlatformCalls::Inject(PlatformCall::eAdClose, {.Stalls = ending == Ending::eNeverCloses});
        StartNetwork();
        GameSpeed::Play(Config::Game::TimeScale);
        // The cast gives both branches the common interface type, which the conditional operator
        // needs.
        Manager().SetAdsInterface(Simulated ? static_cast<QIVAdsInterface&>(QIVDummyAds::Instance())
                                            : QIVAdmob::Instance());
        Pass(400);
    }
    AdManagerBase& Manager() const {
        return Watchdogs ? static_cast<AdManagerBase&>(QIVAdManagerWithWatchdogs::Instance())
                         : QIVAdManager::Instance();
    }
    // Reduces both kinds of ad to one bool: a rewarded ad reports whether it was watched, an
    // interstitial whether onShow ran before onDismiss. The vector is captured by reference and
    // must outlive the show.
    void Request(std::vector<bool>& answers) const {
        // Shared by both callbacks, since they can run after this function has returned.
        const auto shown = std::make_shared<bool>();
        const Action onShow = [shown] { *shown = true; };
        const Action onDismiss = [shown, &answers] { answers.push_back(*shown); };
        if (Rewarded) {
            Manager().ShowRewardedAd("Test", [&answers](bool watched) { answers.push_back(watched); });
        } else if (Watchdogs) {
            QIVAdManagerWithWatchdogs::Instance().ShowInterstitial(onShow, onDismiss);
        } else {
            QIVAdManager::Instance().ShowInterstitial("Test", onShow, onDismiss);
        }
    }

    const bool Watchdogs = std::get<0>(GetParam()), Rewarded = std::get<1>(GetParam()),
               Simulated = std::get<2>(GetParam());
};

TEST_P(AdRequest, EndsInExactlyOneAnswerWithTheVolumeBack) {
    const struct {
        Ending How;
        bool Shown, Watched;
    } cases[] = {{Ending::eWatched, true, true},      {Ending::eClosedEarly, true, false},
                 {Ending::eNoFill, false, false},     {Ending::eFailsToOpen, false, false},
                 {Ending::eNeverOpens, false, false}, {Ending::eNeverCloses, true, false},
                 {Ending::eOverlapping, true, true}};
    for (const auto& [ending, shown, watched] : cases) {
        SCOPED_TRACE(int(ending));
        Prepare(ending);
        std::vector<bool> answers, second;
        Request(answers);
        if (ending == Ending::eOverlapping) {
            Request(second);
            EXPECT_THAT(second, ElementsAre(false));
        }
        Pass(1);
        // The simulated network puts up no card, so the checks on mute and held frames apply to
        // the other one only.
        ASSERT_EQ(Card() != nullptr, shown && !Simulated);
        if (Card()) {
            EXPECT_EQ(AudioListener::Volume(), 0);
            EXPECT_TRUE(Engine::AreFramesHeld());
            if (ending == Ending::eClosedEarly) {
                Send(KeyEvent{Key::eEscape, true});
            }
        }
        // Long enough for a show that never closes to be ended by the silence limit.
        Pass(QIVAdmob::SilentShowSeconds + 10);
        // Closing early separates the two kinds: the rewarded answer is false, the interstitial's
        // is true because it was shown. The simulated network answers true for every ending, even
        // those with injected faults.
        EXPECT_THAT(answers, ElementsAre(Simulated || (Rewarded ? watched : shown)));
        // Empty except in the overlapping case, where the refused request must not be answered
        // again later.
        EXPECT_LE(second.size(), 1U);
        EXPECT_EQ(AudioListener::Volume(), Volume);
        EXPECT_EQ(Time::Scale(), 1.2f);
        EXPECT_FALSE(Engine::AreFramesHeld());
        EXPECT_EQ(TakeErrors().size(), size_t(ending == Ending::eFailsToOpen && Rewarded && !Simulated));
    }
}

// Three bools give 8 combinations, each running all seven endings.
INSTANTIATE_TEST_SUITE_P(All, AdRequest, testing::Combine(testing::Bool(), testing::Bool(), testing::Bool()));

TEST_F(Ads, AnInterstitialThatOpensTooLateIsGivenUpAfterEightSeconds) {
    Settings::Override("ads.interstitial_id=house");
    StartNetwork();
    QIVAdManager& manager = QIVAdManager::Instance();
    Pass(400);
    // Injected after the ad has had time to load, so only the opening is late.
    PlatformCalls::Inject(PlatformCall::eAdOpen, {.LateSeconds = 9});
    int dismissed = 0;
    manager.ShowInterstitial(
        "Test", [] { ADD_FAILURE(); }, [&] { ++dismissed; });
    Pass(7.5f);
    EXPECT_EQ(dismissed, 0);
    Pass(1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(AudioListener::Volume(), Volume);
    // Reaches 10.5 s after the request, past the late opening at 9 s, to show that no card turns
    // up once the show was given up.
    Pass(2);
    EXPECT_FALSE(Card());
}

TEST_F(Ads, AShowThatNeverLoweredTheVolumeLeavesItAlone) {
    StartNetwork();
    Pass(1);
    std::vector<bool> answers;
    // Goes straight to the network, one second after its start, without a manager in between.
    QIVAdmob::Instance().ShowRewardedVideoAd("Test", {}, [&](bool watched) { answers.push_back(watched); });
    Pass(1);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(AudioListener::Volume(), Volume);
}

// No interstitial or banner id is set here, so those two stay unavailable and the banner height
// stays 0.
TEST_F(Ads, ByDefaultOnlyRewardedAdsFill) {
    StartNetwork();
    QIVAdManager& manager = QIVAdManager::Instance();
    manager.ShowBanner();
    Pass(400);
    EXPECT_TRUE(manager.IsRewardedAdReady());
    EXPECT_FALSE(manager.CanShowInterstital());
    EXPECT_EQ(manager.CurrentBannerHeightPixels(), 0);
}

TEST_F(Ads, FailedLoadsBackOffAndASuccessStartsOver) {
    Component& owner = Object::Create("Owner").Add<Component>();
    std::vector<int> askedAt;
    AdLoader loader(owner, {.IsWanted = [] { return true; },
                            .Request =
                                [&](const std::function<void(bool)>& answer) {
                                    askedAt.push_back(int(Time::RealNow()));
                                    // The time is pushed first, so the sixth request is the one
                                    // that succeeds.
                                    answer(askedAt.size() == 6);
                                },
                            .MayRetry = [] { return true; }});
    loader.Load();
    Pass(400);
    loader.Load();
    Pass(20);
    // The gaps double from 16 to 128 seconds and stay there: 16, 32, 64, 128, 128. The success at
    // 368 stops the retries; the second Load asks at 400, fails, and waits 16 again.
    EXPECT_THAT(askedAt, ElementsAre(0, 16, 48, 112, 240, 368, 400, 416));
}

TEST_F(Ads, TheBannerReportsItsHeightAndTheAppOpenAdAnswersFalseFirst) {
    Restart({"ads.banner_id=house", "ads.app_open_id=house"});
    StartNetwork();
    Pass(1);
    QIVAdmob& network = QIVAdmob::Instance();
    std::vector<int> heights;
    network.OnBannerHeightPixelsChanged.Subscribe([&](int pixels) { heights.push_back(pixels); });
    for (const char* position : {"top", "nowhere", "anchored"}) {
        network.ShowBanner(position);
        Pass(1);
    }
    // The same height can be reported twice in a row, so subscribers can't take each report as a
    // change.
    EXPECT_THAT(heights, ElementsAre(0, 64, 64, 0, 0, 64));
    EXPECT_EQ(Scenes::FindComponents<ads::AdBanner>().size(), 1U);

    std::vector<bool> answers;
    network.LoadAppOpenAd([&](bool loaded) { answers.push_back(loaded); });
    Pass(1);
    // One load call runs its callback twice, first with false and then with the result.
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_TRUE(network.IsAppOpenAdReady());
    // A loaded app open ad no longer counts as ready four hours later.
    Clock::Set(Clock::UtcNow().AddSeconds(4 * 3600));
    EXPECT_FALSE(network.IsAppOpenAdReady());
}

TEST_F(Ads, ConsentIsAskedForOnceAndOnlyWhenRequired) {
    // An empty press means that no form may appear; otherwise it is the button to press. The
    // callback writes to a local vector, so the answer has to arrive within these two seconds.
    const auto request = [this](std::optional<bool> press) {
        std::vector<bool> answers;
        QIVAdmobConsent::Instance().RequestConsent(false, [&](bool allowed) { answers.push_back(allowed); });
        Pass(1);
        auto* form = Scenes::FindComponent<consent::ConsentForm>();
        EXPECT_EQ(form != nullptr, press.has_value());
        if (form) {
            // The fallback matters only if a form appears unexpectedly, as the failed expectation
            // above doesn't stop the test.
            form->Answer(press.value_or(false));
        }
        Pass(1);
        return answers;
    };
    EXPECT_THAT(request({}), ElementsAre(true));
    Restart({"consent.required=true"});
    PlatformCalls::Inject(PlatformCall::eConsentForm, {.Fails = true});
    EXPECT_THAT(request({}), ElementsAre(false));
    Restart({"consent.required=true"});
    EXPECT_THAT(request(true), ElementsAre(true));
    Restart({"consent.required=true"});
    // The consent given before the restart is remembered, so no form appears; it also holds when
    // the update fails next.
    EXPECT_THAT(request({}), ElementsAre(true));
    PlatformCalls::Inject(PlatformCall::eConsentUpdate, {.Fails = true});
    EXPECT_THAT(request({}), ElementsAre(true));
    EXPECT_EQ(TakeWarnings().size(), 2U);
}

TEST_F(Ads, BoardsAreLentFirstInFirstOut) {
    auto& pool = QIVAdvertyItemCollection::Instance();
    auto& first = Object::Create("First").Add<QIVAdvertyItem>();
    auto& second = Object::Create("Second").Add<QIVAdvertyItem>();
    pool.SetItem(first, true);
    pool.SetItem(second, true);
    Object& mount = Object::Create("Mount");
    mount.Add<QIVAdvertyInPlayUnitSpawner>();
    Pass(0.5f);
    EXPECT_EQ(first.Owner().Parent(), &mount);
    EXPECT_EQ(first.Owner().LocalPosition().y, 3000) << "a board without an ad is out of sight";
    mount.SetActive(false);
    Pass(0.5f);
    // The first board was lent to the mount and came back behind the second, so the second is
    // handed out first. GetItem removes what it returns, and an empty pool gives null.
    EXPECT_EQ(pool.GetItem(0), &second);
    EXPECT_EQ(pool.GetItem(0), &first);
    EXPECT_EQ(pool.GetItem(0), nullptr);
}

} // namespace
} // namespace vx
