/*
 * Takes the player from the splash to the first playable scene through a chain of callbacks and
 * short delays. The connection test, the ad consent and the start of the ad network can each
 * succeed or fail, and their branches meet in InitalizeThirdParty, whose body runs once. That step
 * reads the invitation into the shared GameScenario, and LoadNextScene then uses it, with the
 * stored tutorial flag, to choose between the menu and a first career race. BeforeSceneLoadMethod
 * stands outside the chain and has to run ahead of it.
 */
#include "game/entry/Entrence.h"

#include "contracts/IPrivacyDialog.h"
#include "engine/core/Random.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "foundation/QIVAnalytics.h"
#include "foundation/config/Game.h"
#include "foundation/config/Switches.h"
#include "foundation/web/URLLoader.h"
#include "game/GameLoader.h"
#include "game/entry/QIVStringKeys.h"
#include "localisation/UILocalizationManager.h"
#include "multiplayer/invitation/QIVInviteLinkManager.h"
#include "player/CarrierInfo.h"
#include "player/GameScenario.h"
#include "player/OrientationCohort.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "player/RemoteConfig.h"
#include "services/ads/QIVAdmobConsent.h"
#include "services/ads/ingame/ServiceHooks.h"
#include "services/ads/network/QIVAdmob.h"
#include "ui/dialogs/UILoadingScene.h"
#include "ui/dialogs/UIMessageBox.h"
#include "ui/screen/ScreenSizeManager.h"

#include <cstdio>

namespace vx {

namespace {

constexpr int RemoteConfigTimeOut = 3;
constexpr float AdNetworkTimeOut = 5;
/// Players who began with these versions or earlier are in no orientation test, and get no tutorial.
constexpr int LastVersionWithoutPortraitTest = 277;
constexpr int LastVersionWithoutTutorial = 141;

// Compares only the part before the first "-" or "_", so "pt-BR" and "pt" both give 6. Without a
// separator the search returns npos, and substr then keeps the whole tag. The comparison is
// case-sensitive, and a language that is not in the table gives 0.
int LanguageOf(std::string_view tag) {
    constexpr std::pair<std::string_view, int> Languages[] = {{"tr", 1}, {"de", 2}, {"fr", 3},
                                                              {"es", 4}, {"pt", 6}, {"ru", 7}};
    const auto* found =
        std::ranges::find(Languages, tag.substr(0, tag.find_first_of("-_")), &std::pair<std::string_view, int>::first);
    return found == std::end(Languages) ? 0 : found->second;
}

} // namespace

void Entrence::BeforeSceneLoadMethod() {
    using Config::Game::OrientationMode;
    PlayerData& player = PlayerData::Instance();
    // The group is drawn once, at even odds: -1 marks a player without one, and the stored 0 or 1
    // keeps later starts from drawing again.
    if (player.FirstPlayedVersion.Get() > LastVersionWithoutPortraitTest && player.PortraitABGroup.Get() == -1) {
        player.PortraitABGroup.Set(Random::Value() < 0.5f ? 0 : 1);
    }
    const OrientationMode mode = Config::Game::ActiveOrientationMode();
    // A fixed mode overwrites the stored choice at each start. With Both, an existing preference
    // stands; without one, false is stored, because Both is not Portrait.
    if (mode != OrientationMode::Both || !player.HasPortraitModePreference()) {
        player.PortraitModeEnabled.Set(mode == OrientationMode::Portrait);
    }
    Preferences::Save();
    Config::Game::SetRuntimeOrientationOverride(player.PortraitModeEnabled.Get());
    ScreenSizeManager::Initialize(player.PortraitModeEnabled.Get());
}

std::optional<DateTime> Entrence::TryParseLinkUtc(std::string_view value) {
    CalendarDate date;
    int used = 0;
    // %n is reached only after all six numbers have been read, so used stays 0 for a text that
    // breaks off early. Comparing it with the size refuses a tail: "1:2:3:4:5:6" reads 11 of 11
    // characters and passes, while "1:2:3:4:5:6x" reads 11 of 12 and gives nullopt. The numbers'
    // ranges are not tested here, so a month of 99 goes on to DateTime::From.
    std::sscanf(std::string(value).c_str(), " %4d:%2d:%2d:%2d:%2d:%2d %n", &date.Year, &date.Month, &date.Day,
                &date.Hour, &date.Minute, &date.Second, &used);
    return used > 0 && size_t(used) == value.size() ? DateTime::From(date) : std::nullopt;
}

void Entrence::OnCreate() {
    mSplashFade = FadeAnimatedEnable(Splash);
    mIndicatorFade = FadeAnimatedEnable(LoadingIndicator);
    // Hidden with no duration, so that neither shows before its own fade begins.
    mSplashFade.Hide(0, 0);
    mIndicatorFade.Hide(0, 0);
    QIVInviteLinkManager::Instance().Initialize();
    LoadingScene->HideWidget(0, 0);
}

void Entrence::OnFirstFrame() {
    if (!Config::Game::IsYoutube()) {
        // No callback is passed and the chain goes straight on. The later steps read whatever
        // values the configuration holds by then.
        RemoteConfig::Instance().Retreive(RemoteConfigTimeOut);
    }
    ShowKorvandeDialog([this] { ShowPrivacyPolicyDialog([this] { AfterPrivacyDialog(); }); });
}

void Entrence::OnUpdate() {
    if (!Input::WentDown(Key::eBack)) {
        return;
    }
    // One press reaches one window: the privacy dialog gets the key only when no message box is
    // open.
    if (UIMessageBox::Instance().IsOpen()) {
        UIMessageBox::Instance().OnCloseButtonClicked();
    } else if (PrivacyDialog && PrivacyDialog->IsOpen()) {
        PrivacyDialog->OnQuitButtonClicked();
    }
}

void Entrence::ShowKorvandeDialog(const Action& onComplete) {
    mSplashFade.Show(0.2f, 0.25f, [this, onComplete] { mSplashFade.Hide(0.2f, 0.3f, onComplete); });
}

void Entrence::ShowPrivacyPolicyDialog(const Action& onComplete) {
    PlayerData::Instance().PrivacyPolicyAccepted.Set(true);
    onComplete();
}

void Entrence::AfterPrivacyDialog() {
    mIndicatorFade.Show(0.1f, 0);
    CheckConnection(QIVStringKeys::Instance().CheckInternetConnectionLink, [this](bool isOnline) {
        if (isOnline) {
            InitilizeAdmob(true);
            return;
        }
        // A failed first test is followed by one more, at the second address after half a second.
        // That answer is final, and the chain goes on even when it is false.
        DelayedInvoke(this, 0.5f, [this] {
            CheckConnection(QIVStringKeys::Instance().SecondConnectionLink, [this](bool ok) { InitilizeAdmob(ok); });
        });
    });
}

void Entrence::CheckConnection(const std::string& address, std::function<void(bool)> answer) {
    URLLoader::Instance().CheckInternetConnection(address,
                                                  [self = Ref(this), answer = std::move(answer)](bool isOnline) {
                                                      // The answer captures a bare this, so it may run
                                                      // only while the component still exists, which the
                                                      // Ref tells.
                                                      if (self) {
                                                          answer(isOnline);
                                                      }
                                                  });
}

void Entrence::InitilizeAdmob(bool withInternet) {
    DelayedInvoke(this, 0.05f, [this, withInternet] {
        // The consent manager ends with this scene, so its answer cannot outlive this.
        QIVAdmobConsent::Instance().RequestConsent(
            withInternet, [this](bool obtained) { obtained ? StartAdNetwork() : InitalizeThirdParty(); });
    });
}

// The network's event and a five-second timer compete, and the first to come disarms the other:
// the timer unsubscribes from the event, and OnAdmobInitiated cancels the timer. Both are armed
// before Initialize, so an event raised inside that call is not missed.
void Entrence::StartAdNetwork() {
    mCancelInitWaitingDelayedInvoke.InvokeLater(this, AdNetworkTimeOut, [this] {
        QIVAdmob::Instance().OnInitializedEvent.Unsubscribe(this);
        InitalizeThirdParty();
    });
    QIVAdmob::Instance().OnInitializedEvent.Subscribe(this, &Entrence::OnAdmobInitiated);
    QIVAdmob::Instance().Initialize();
}

void Entrence::OnAdmobInitiated() {
    mCancelInitWaitingDelayedInvoke.Cancel();
    QIVAdmob::Instance().OnInitializedEvent.Unsubscribe(this);
    if (!Config::Game::Ads::CanShowAppOpenAds()) {
        InitalizeThirdParty();
        return;
    }
    QIVAdmob::Instance().LoadAppOpenAd([self = Ref(this)](bool loaded) {
        if (!self) {
            return;
        }
        // Asked a second time because the answer may have changed while the ad was loading. The
        // chain does not wait for the ad to close, and a failed load leads on in the same way.
        if (loaded && Config::Game::Ads::CanShowAppOpenAds()) {
            QIVAdmob::Instance().ShowAppOpenAd();
        }
        self->InitalizeThirdParty();
    });
}

void Entrence::InitalizeThirdParty() {
    // Refused consent, the time-out and the ad path all end here. Letting only the first through
    // keeps the next scene from being loaded twice and the session from being counted twice.
    if (std::exchange(mThirdPartyInitialized, true)) {
        return;
    }
    GameScenario& scenario = GameScenario::Instance();
    scenario.FormulaEventMode = -1;
    scenario.HasFormulaEventTimesOnLink = false;
    scenario.IsInstantJoin = false;
    HandleInviteLinks();
    if (Device::Current().MemoryMegabytes() >= RemoteConfig::Instance().InGameAdMinRamSize()) {
        QIVAdverty::Instance().Init();
        QIVAnzu::Instance().Initialize();
    }
    OrientationCohort::InitializeAnalytics();
    DelayedInvoke(this, 0.2f, [this] { LoadNextScene(); });
}

void Entrence::HandleInviteLinks() {
    const std::string room = QIVInviteLinkManager::Instance().GetInviteLinkParameter("ROOMID");
    GameScenario& scenario = GameScenario::Instance();
    scenario.MultiplayerInvitation = !room.empty();
    if (scenario.MultiplayerInvitation) {
        // Without a room the variant keeps its former value, so test MultiplayerInvitation before
        // reading it.
        scenario.InviteLinkVariant = room;
    }
}

void Entrence::HandleLanguage() {
    PlayerData& player = PlayerData::Instance();
    // A version still at its default marks the first start. The device's language is then taken,
    // as it is when the stored number is no known language; otherwise the player's own choice
    // stands.
    const bool isFirstStart = player.FirstPlayedVersion.Get() == player.FirstPlayedVersion.Default();
    if (isFirstStart || !IsLanguage(player.Language.Get())) {
        player.Language.Set(LanguageOf(Device::Current().SystemLanguage()));
    }
    UILocalizationManager::Instance().ApplyGUILocalization();
}

void Entrence::LoadNextScene() {
    PlayerData& player = PlayerData::Instance();
    GameScenario& scenario = GameScenario::Instance();
    // The count is raised at the end of this method, so it is still 0 throughout the first
    // session. Raising it earlier would lose this event.
    if (player.SessionCount.Get() == 0) {
        QIVAnalytics::Instance().SendKeyValueEvent("entrence_passed", 1);
    }
    HandleLanguage();
    // The tutorial flag must be settled before it is read below. This test and
    // PrepareInvitationRace can only set it, so an invited new player goes to the menu and not
    // into the first race.
    if (player.FirstPlayedVersion.Get() <= LastVersionWithoutTutorial || !RemoteConfig::Instance().TutorialEnabled()) {
        player.TutorialShown.Set(true);
    }
    if (scenario.MultiplayerInvitation || scenario.IsInstantJoin) {
        GameLoader::PrepareInvitationRace();
    }
    if (player.TutorialShown.Get()) {
        scenario.IsFirstMenuScene = scenario.IsFirstScene = true;
        GameLoader::Instance().LoadMenu(LoadingScene->LoadingAction(), false, true);
    } else {
        LoadFirstRace();
    }
    player.SessionCount.Add(1);
}

void Entrence::LoadFirstRace() {
    GameScenario& scenario = GameScenario::Instance();
    scenario.Init();
    scenario.SetModeType(GameScenario::EModeType::eCARRIER);
    scenario.UseNitro = true;
    // In career mode LoadGame copies the traffic, way, time of day and level from the selected
    // stage, so the selection has to be stored before the delayed call runs.
    PlayerData::Instance().SelectedCarrierStage.Set(CarrierInfo::InitialName);
    DelayedInvoke(this, 0.1f, [this] {
        GameScenario::Instance().IsFirstMenuScene = GameScenario::Instance().IsFirstScene = true;
        GameLoader::Instance().LoadGame(LoadingScene->LoadingAction());
    });
}

} // namespace vx
