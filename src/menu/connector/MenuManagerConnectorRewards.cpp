// Pays out the daily gifts, the free rewards and the wheel's prizes, and fills the small pages.
#include "engine/core/CallIfSet.h"
#include "foundation/PerRun.h"
#include "foundation/config/Game.h"
#include "foundation/config/Switches.h"
#include "localisation/LocalizedStringBuilder.h"
#include "menu/connector/MenuManagerConnector.h"
#include "menu/dialogs/NickNameInput.h"
#include "menu/dialogs/UISaveLoad.h"
#include "menu/garage/GarageManager.h"
#include "menu/pages/StatsMenuManager.h"
#include "menu/rewards/DailyGiftsControllerNoAds.h"
#include "menu/rewards/FormulaEventMenu.h"
#include "menu/rewards/GiftsController.h"
#include "menu/rewards/UILuckyWheel.h"
#include "menu/view/WidgetSetters.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"
#include "player/RemoteConfig.h"
#include "services/ads/QIVAdManager.h"
#include "services/games/GameServiceInterface.h"
#include "services/reminders/NotificationManager.h"
#include "ui/dialogs/UIMessageBox.h"

namespace vx {

namespace {

// Seconds.
constexpr int RemoteConfigTimeout = 3;
// Counted from the moment the bonus is reported ready with a video already loaded.
constexpr float DailyGiftsDelay = 1;
constexpr float CountDelay = 0.75f; ///< From a payout to the top bar's counting it.
constexpr float ComeTomorrowDelay = 1.2f;
constexpr float WheelSetUpDelay = 0.4f;
// Scales the reward for a video down to the wheel's cash price: a reward of 4000 gives 100.
constexpr int WheelPriceDivisor = 40;

/// The page opens by itself once a run.
PerRun<bool> DailyBonusShowed;

PlayerData& Player() { return PlayerData::Instance(); }

// Changes the lifetime statistics and the balance together, but not the top bar; the callers
// update that after CountDelay. The statistics must be added before the score is reported, because
// the score is computed from them.
void Earn(int cash, int gold) {
    PlayerData::GameStat().MoneyEarned.Add(cash);
    PlayerData::GameStat().GoldEarned.Add(gold);
    Player().Cash.Add(cash);
    Player().Gold.Add(gold);
    // What is earned counts for driver points, so the leaderboard has the figure that the statistics page shows.
    GameServiceInterface::Instance().ReportScore("DRIVER", PlayerData::GameStat().StoreDriverScore());
}

// Called once the gifts are initialised and again when their page is due, so the reminders follow
// the current time to the next bonus.
void ScheduleReminders(const DailyGiftsControllerNoAds& gifts) {
    NotificationManager::Instance().ScheduleNotifications(double(gifts.GetNextDailyBonusSeconds()));
}

} // namespace

void MenuManagerConnector::WireRewards() {
    WireSmallPages();
    WireDailyGifts();
    WireLuckyWheel();
    // A scene may lack any of these pages, so each is wired only if it is found.
    if (auto* hub = Find<GiftsController>()) {
        hub->OnCashAdded.Subscribe(this, [this](int money) { AddCash(money); });
        hub->OnGoldAdded.Subscribe(this, [this](int gold) { AddGold(gold); });
    }
    if (auto* event = Find<FormulaEventMenu>()) {
        event->OnPeriodChange.Subscribe(&View(), &IMenuManager::SetFormula1EventPeriod);
    }
}

void MenuManagerConnector::WireSmallPages() {
    View().OnStatsOpened.Subscribe(this, &MenuManagerConnector::ShowStats);
    if (auto* nameInput = Find<NickNameInput>()) {
        nameInput->OnClosedEvent.Subscribe(this, &MenuManagerConnector::ShowPlayer);
    }
    if (auto* cloud = Find<UISaveLoad>()) {
        cloud->SetTexture(GameIcon);
    }
}

void MenuManagerConnector::ShowStats() const {
    if (auto* page = Find<StatsMenuManager>()) {
        // Runs at each opening, so the figures are current even if they changed since the last
        // visit.
        page->Initialize();
        IfPresent::SetActive(page->EditPlayerNameWidget, !GameServiceInterface::Instance().IsAuthenticated() &&
                                                             !Config::Game::IsRunningOnMobileWebGL());
        ShowNameOnStats();
    }
}

// Finds the page by itself, so it can be called apart from ShowStats and does nothing in a scene
// without that page.
void MenuManagerConnector::ShowNameOnStats() const {
    if (const auto* page = Find<StatsMenuManager>()) {
        IfPresent::SetText(page->PlayerNameLabel, PlayerName());
    }
}

void MenuManagerConnector::WireDailyGifts() {
    if (auto* gifts = Find<DailyGiftsControllerNoAds>()) {
        // Subscribed before the configuration is asked for, because its answer initialises the
        // gifts, and that may raise these events.
        gifts->OnDailyBonusReadyEvent.Subscribe(this, &MenuManagerConnector::OnDailyBonusReady);
        gifts->OnDailyGiftEvent.Subscribe(this, &MenuManagerConnector::OnDailyGift);
    }
    RemoteConfig& remote = RemoteConfig::Instance();
    remote.OnRetreivedEvent.Subscribe(this, &MenuManagerConnector::OnRemoteConfigRetreived);
    // On YouTube nothing is fetched and the handler is called directly. Elsewhere the subscription
    // above must come first, or an answer that arrives at once would be missed.
    Config::Game::IsYoutube() ? OnRemoteConfigRetreived(false) : remote.Retreive(RemoteConfigTimeout);
}

// The result is ignored on purpose of the flow: with or without a fresh configuration, the gifts
// start with the values that RemoteConfig holds.
void MenuManagerConnector::OnRemoteConfigRetreived(bool) {
    auto* gifts = Find<DailyGiftsControllerNoAds>();
    if (!gifts) {
        return;
    }
    GameScenario& scenario = GameScenario::Instance();
    // The base also feeds the daily increment below, so both have to come from the same
    // calculation.
    const int base = scenario.CalculateDaiyBonusBaseMoney();
    gifts->Initialize(RemoteConfig::Instance().UseServerTime(), base, scenario.CalculateDaiyIncrementBaseMoney(base),
                      {{5, "MazdaMx5"}, {10, "NissanSkylineR34"}}, [gifts] {
                          // Notifications are initialised before the first reminder is scheduled,
                          // and both wait for this callback because the reminder's time is read
                          // from the gifts.
                          NotificationManager::Instance().Init();
                          ScheduleReminders(*gifts);
                      });
}

void MenuManagerConnector::OnDailyBonusReady(bool ready) {
    View().SetDailyBonusAnimationEnabled(ready);
    if (!ready) {
        return;
    }
    // The page waits for a video, so that the gift can be tripled.
    QIVAdManager& ads = QIVAdManager::Instance();
    if (ads.IsRewardedAdReady()) {
        DelayedInvoke(this, DailyGiftsDelay, [this] { OpenDailyGifts(); });
    } else {
        // No video yet: the page opens when one is ready, and OpenDailyGifts then removes this
        // subscription.
        ads.OnVideoReadyEvent.Subscribe(this, &MenuManagerConnector::OpenDailyGifts);
    }
}

void MenuManagerConnector::OpenDailyGifts() {
    // Without this, each later video would bring the player back here.
    QIVAdManager::Instance().OnVideoReadyEvent.Unsubscribe(this);
    // The page is known to exist, as only its own ready event leads here.
    ScheduleReminders(*Find<DailyGiftsControllerNoAds>());
    if (!DailyBonusShowed) {
        StartRoutine(OpenDailyGiftsOnMainPage());
    }
}

Routine MenuManagerConnector::OpenDailyGiftsOnMainPage() {
    // Over another page or a pop-up it would hide what the player is doing, so the gift waits on the main page.
    DailyGiftsControllerNoAds& gifts = *Find<DailyGiftsControllerNoAds>();
    // Tested again on each frame, so the page opens only when the start is complete, nothing has
    // paused the game and the main page is showing, all at once.
    while (!mStartCompleted || Config::Game::ExternalPause || !View().IsInMainMenuState()) {
        // The player found it by its button meanwhile.
        DailyBonusShowed = DailyBonusShowed || gifts.IsOpen();
        co_await NextFrame{};
    }
    // The wait can be long, so both conditions are checked afresh: the player may have opened the
    // page or taken the bonus meanwhile.
    if (!DailyBonusShowed && gifts.HasBonus()) {
        DailyBonusShowed = true;
        gifts.FadeInUI(IMenuManager::MenuConfig::MenuTranstitionTime, 0);
    }
}

void MenuManagerConnector::OnDailyGift(int money, int gold, const std::string& vehicleName) {
    // Paid before any delay, so the gift is kept even if the menu closes before the top bar counts
    // it.
    Earn(money, gold);
    // An empty name means a gift without a car.
    if (!vehicleName.empty()) {
        GarageManager::Instance().LoadGiftVahicle(vehicleName);
    }
    DelayedInvoke(this, CountDelay, [this, money] {
        View().SetDailyBonusAnimationEnabled(false);
        if (money <= 0) {
            return;
        }
        // Shows the balance as it is now rather than adding the gift to an older figure, so other
        // payouts in the meantime are included.
        View().SetCash(Player().Cash.Get(), true, true, 0.3f);
        View().SetGold(Player().Gold.Get(), true, false, 0.3f);
        // Starts only after the first delay has run out, so the message comes 0.75 + 1.2 = 1.95
        // seconds after the payout.
        DelayedInvoke(this, ComeTomorrowDelay, [] {
            using Say = LocalizedStringBuilder;
            UIMessageBox::Instance().ShowWithOneButton({}, Say::ComeTomarrowDailyBonus(), Say::Done());
        });
    });
}

// The balance grows at once and the bar follows 0.75 seconds later, then onShown runs; it may be
// empty. If two payouts fall within that delay, the first update already shows the sum of both.
void MenuManagerConnector::AddCash(int money, const Action& onShown) {
    Earn(money, 0);
    DelayedInvoke(this, CountDelay, [this, onShown] {
        View().SetCash(Player().Cash.Get(), true, true, 0.6f);
        CallIfSet(onShown);
    });
}

// Follows the same order as AddCash: pay, wait, show, then report back.
void MenuManagerConnector::AddGold(int gold, const Action& onShown) {
    Earn(0, gold);
    DelayedInvoke(this, CountDelay, [this, onShown] {
        View().SetGold(Player().Gold.Get(), true, true, 0.11f);
        CallIfSet(onShown);
    });
}

UILuckyWheel* MenuManagerConnector::LuckyWheelController() const { return Find<UILuckyWheel>(); }

void MenuManagerConnector::WireLuckyWheel() {
    auto* wheel = LuckyWheelController();
    if (!wheel) {
        return;
    }
    // Passed to the payouts as onShown, so the wheel's prices are recalculated only after the top
    // bar has been updated.
    const Action reprice = [this] { SetWheelPrices(); };
    wheel->OnCashAdded.Subscribe(this, [this, reprice](int money) { AddCash(money, reprice); });
    wheel->OnGoldAdded.Subscribe(this, [this, reprice](int gold) { AddGold(gold, reprice); });
    wheel->OnVehicleAdded.Subscribe(this, [this](const std::string& car) {
        // The spin is spent already, so the car must be the player's even if the game ends before it rolls in.
        if (VehicleInfo* prize = VehicleInfo::GetVehicleInfoByName(car)) {
            prize->Owned.Set(true);
        }
        // Only the car's appearance in the garage waits; ownership is already stored. The prices
        // follow, because the car on offer may have to change once this one is owned.
        DelayedInvoke(this, CountDelay, [this, car] {
            GarageManager::Instance().LoadGiftVahicle(car);
            SetWheelPrices();
        });
    });
    // The handlers above are in place before the wheel is initialised, so no prize it reports can
    // be missed.
    DelayedInvoke(this, WheelSetUpDelay,
                  [wheel, reprice] { wheel->Initialize(RemoteConfig::Instance().UseServerTime(), reprice); });
}

// Needs a wheel in the scene. The calls here come from handlers that WireLuckyWheel sets up only
// after finding one.
void MenuManagerConnector::SetWheelPrices() const {
    const GameScenario& scenario = GameScenario::Instance();
    LuckyWheelController()->SetPrices(scenario.CalculateCashRewardForVideoAd() / WheelPriceDivisor,
                                      scenario.GetDesirableVehicle());
}

} // namespace vx
