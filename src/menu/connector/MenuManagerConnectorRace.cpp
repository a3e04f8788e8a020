// The player's choices for the next race, and its start.
#include "foundation/config/Game.h"
#include "game/GameLoader.h"
#include "localisation/LocalizedStringBuilder.h"
#include "menu/career/MenuCarrierManager.h"
#include "menu/connector/MenuManagerConnector.h"
#include "menu/connector/MenuPurchaseManager.h"
#include "multiplayer/MultiplayerManager.h"
#include "player/CarrierInfo.h"
#include "player/GameScenario.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "player/VehicleInfo.h"
#include "services/ads/QIVAdManager.h"
#include "ui/dialogs/UIMessageBox.h"
#include "ui/sound/SoundController.h"
#include "world/RaceRules.h"

namespace vx {

namespace {

using Config::Game::MaxTrafficDensity;
using Config::Game::MinTrafficDensity;
using Change = IMenuManager::SummaryChange;
using Mode = GameScenario::EModeType;
using Say = LocalizedStringBuilder;

// Fills the places in SetHighScores that the chosen mode has no figure for. It is not 0, because 0
// is a real score or number of wins.
constexpr int NoScore = -1;

GameScenario& Race() { return GameScenario::Instance(); }
PlayerData& Player() { return PlayerData::Instance(); }

// Turns the stored choices into the view's indices. The enumerations count from 1 and the view
// from 0, so a stored 1 becomes 0. The level is kept by name and is looked up instead, and
// GetLevelIndex answers an unknown name with a negative index.
IMenuManager::Scenario ChosenScenario() {
    return {.TimeOfDay = int(Race().TimeOfDayType()) - 1,
            .WayType = int(Race().WayType()) - 1,
            .RaceMode = int(Race().ModeType()) - 1,
            .MultiplayerType = int(Race().MultiRaceType()) - 1,
            .Level = Race().GetLevelIndex(Race().Level())};
}

/// The enumerations count from 1.
template <class Enum> bool IsUpTo(Enum last, int value) { return value >= 1 && value <= int(last); }

// Writes only when the value is out of range: a saved 0 fails the lower bound and is replaced by
// the default, while a valid choice is left alone.
template <class Enum> void ResetUnlessUpTo(Enum last, Saved<int>& saved) {
    if (!IsUpTo(last, saved.Get())) {
        saved.Set(saved.Default());
    }
}

} // namespace

// A car marked for tests or events keeps the mode as it was, so a caller can't take for granted
// that the mode has changed. A car name without a VehicleInfo doesn't block the choice.
void MenuManagerConnector::SelectCarrierMode() {
    const VehicleInfo* car = VehicleInfo::GetVehicleInfoByName(Race().Vehicle());
    if (!car || !(car->TestMode || car->EventMode)) {
        Race().SetModeType(Mode::eCARRIER);
    }
}

void MenuManagerConnector::SelectInfiniteMode() { Race().SetModeType(Mode::eINFINITE); }

void MenuManagerConnector::SelectTimeMode() { Race().SetModeType(Mode::eTIME); }

void MenuManagerConnector::SelectFreeMode() {
    Race().SetModeType(Mode::eFREE);
    // This replaces whatever density the slider stored, so a SetTraffic meant to count has to come
    // after the choice of the mode.
    Race().SetTrafficDensity(GameLoader::Densities::FreeRide);
}

// OnRoomSetUp calls this as well, one second before it asks the view to load the race, so the
// loader's preparation is done by the time LoadRace runs.
void MenuManagerConnector::SelectMultiplayerMode() { GameLoader::PrepareMultiplayerRace(); }

// Levels are stored by name. ChosenScenario looks the name up again when the view needs an index.
void MenuManagerConnector::SelectHiwghay() { Race().SetLevel("Highway"); }

void MenuManagerConnector::SelectDesert() { Race().SetLevel("Desert"); }

void MenuManagerConnector::SelectCity() { Race().SetLevel("City"); }

void MenuManagerConnector::SelectOneWay() { Race().SetWayType(GameScenario::EWayType::eONE_WAY); }

void MenuManagerConnector::SelectTwoWay() { Race().SetWayType(GameScenario::EWayType::eTWO_WAY); }

// StartSearch branches on this type: a random race searches by car tier without a countdown, while
// the friend and the invite types both join a room by its code.
void MenuManagerConnector::SelectRandomRace() { Race().SetMultiRaceType(GameScenario::EMultiRaceType::eRANDOM); }

void MenuManagerConnector::SelectFriendRace() { Race().SetMultiRaceType(GameScenario::EMultiRaceType::eFRIEND); }

void MenuManagerConnector::SelectInviteFriendRace() { Race().SetMultiRaceType(GameScenario::EMultiRaceType::eINVITE); }

void MenuManagerConnector::SelectMorning() { Race().SetTimeOfDayType(GameScenario::ETimeOfDayType::eMORNING); }

void MenuManagerConnector::SelectEvening() { Race().SetTimeOfDayType(GameScenario::ETimeOfDayType::eEVENING); }

void MenuManagerConnector::SelectMidnightg() { Race().SetTimeOfDayType(GameScenario::ETimeOfDayType::eMIDNIGHT); }

bool MenuManagerConnector::ChooseOnPage(const Action& viewPress, void (MenuManagerConnector::*select)()) {
    // The press returns nothing, so a changed menu state is the only sign that the view took it.
    // The state has to be read before the press.
    const IMenuManager::EMenuState before = View().MenuState();
    viewPress();
    const bool taken = View().MenuState() != before;
    // The choice is stored after the press, so whatever the press sets off still sees the previous
    // one.
    if (taken) {
        (this->*select)();
    }
    return taken;
}

void MenuManagerConnector::SetTraffic(float value) {
    // A linear scale: 0 gives the minimum density, 1 the maximum and 0.5 the middle. The value
    // isn't clamped here. InitMenuManager applies the inverse to place the slider.
    Race().SetTrafficDensity(MinTrafficDensity + value * (MaxTrafficDensity - MinTrafficDensity));
}

void MenuManagerConnector::SetNitro() {
    // One purchase for each race: once UseNitro is set, another press costs nothing and changes
    // nothing. Without a whole gold the press is ignored as well.
    if (Race().UseNitro || Player().Gold.Get() < 1) {
        return;
    }
    Race().UseNitro = true;
    Player().Gold.Add(-1);
    View().SetGold(Player().Gold.Get(), false, false);
    View().SetNitroUsage(true);
    SoundController::Instance().PlayCashRegisterSound();
}

// Each bound is the last member of its enumeration. A member added with a higher value would be
// treated as damaged and reset until the bound here is moved to it.
void MenuManagerConnector::RepairSavedChoices() {
    PlayerData& player = Player();
    ResetUnlessUpTo(Mode::eMULTIPLAYER, player.LastModeType);
    ResetUnlessUpTo(GameScenario::EWayType::eTWO_WAY, player.LastWayType);
    ResetUnlessUpTo(GameScenario::ETimeOfDayType::eMIDNIGHT, player.LastTimeOfDay);
    ResetUnlessUpTo(GameScenario::EMultiRaceType::eINVITE, player.LastMultiRaceType);
    // A level is a name, so no numeric range fits it; a negative index marks a name that the game
    // doesn't know.
    if (Race().GetLevelIndex(player.LastLevel.Get()) < 0) {
        player.LastLevel.Set(player.LastLevel.Default());
    }
}

void MenuManagerConnector::InitMenuManager() {
    // The repair comes before the toggles are set, since they are placed by indices made from the
    // choices.
    RepairSavedChoices();
    IMenuManager& view = View();
    view.SetTrackPrices(MenuPurchaseManager::Prices);
    view.SetTrackEnabled(MenuPurchaseManager::Unlocked());
    view.InitializeToggles(Race().Vehicle(), ChosenScenario(),
                           Math::InverseLerp(MinTrafficDensity, MaxTrafficDensity, Player().TrafficDensity.Get()));
    view.SetCash(Player().Cash.Get(), false, false);
    view.SetGold(Player().Gold.Get(), false, false);
    view.SetCredits(Player().MultiPlayerRaceCoin.Get(), false, false);
}

// The whole scenario is sent even when one option has changed; the change argument tells the view
// which part the update is about.
void MenuManagerConnector::PushScenario(Change change, bool animate) const {
    View().SetScenarioInfo(ChosenScenario(), change, animate);
}

void MenuManagerConnector::MenuManagerInterfaceEvents() {
    IMenuManager& view = View();
    // Until this point LoadRace drops any request, because the flag is still eNotWired.
    mLoadGameFlag = LoadGameFlag::eReady;
    view.OnLoadGameEvent.Subscribe(this, &MenuManagerConnector::OnLoadGame);

    // The view's indices count the options of a group from 0; any other index chooses nothing.
    using Select = void (MenuManagerConnector::*)();
    // Ties a group's event to its list of choices, where the position in the list is the view's
    // index. With the two road types, 0 selects one way, 1 selects two way and 2 selects nothing.
    const auto wire = [this](Event<int, bool>& changed, std::vector<Select> selects, Change change) {
        changed.Subscribe(this, [this, selects = std::move(selects), change](int index, bool animate) {
            if (index >= 0 && size_t(index) < selects.size()) {
                (this->*selects[size_t(index)])();
            }
            // Sent even when the index chose nothing, so the view gets the choice that is really
            // stored.
            PushScenario(change, animate);
        });
    };
    // The order in these lists must match the indices that ChosenScenario produces, or the view
    // would show another option than the one just selected.
    wire(view.OnTimeOfDayChanged,
         {&MenuManagerConnector::SelectMorning, &MenuManagerConnector::SelectEvening,
          &MenuManagerConnector::SelectMidnightg},
         Change::eTimeOfDay);
    wire(view.OnWayTypeChanged, {&MenuManagerConnector::SelectOneWay, &MenuManagerConnector::SelectTwoWay},
         Change::eWayType);
    wire(view.OnMultiplayerTypeChanged,
         {&MenuManagerConnector::SelectRandomRace, &MenuManagerConnector::SelectFriendRace,
          &MenuManagerConnector::SelectInviteFriendRace},
         Change::eMultiplayerType);

    // An online race connects already here, while the player still has the road to choose. If that
    // connection fails, FailSearch ignores it, since no search is running yet.
    view.OnModeSelected.Subscribe(this, [this] {
        if (RaceRules::IsOnline()) {
            MultiplayerManager::Instance().Connect();
        }
        PushScenario(Change::eModeSelection, true);
    });
    // Undoes the connection made on leaving the mode page. The mode is still the one chosen there,
    // so the same test applies.
    view.OnTrackSelectionBackToModeSelection.Subscribe(this, [] {
        if (RaceRules::IsOnline()) {
            MultiplayerManager::Instance().Disconnect();
        }
    });
    view.OnTrackSelected.Subscribe(this, &MenuManagerConnector::SetMenuHighScores);
}

// The first two figures are the one-way and two-way records, the last two the wins against random
// opponents and against friends.
void MenuManagerConnector::SetMenuHighScores() const {
    const PlayerData& player = Player();
    const int friendWins = player.FriendMultiplayerRaceWins.Get();
    switch (Race().ModeType()) {
    case Mode::eINFINITE:
        return View().SetHighScores(player.MaxInfiniteScoreOneWay.Get(), player.MaxInfiniteScoreTwoWay.Get(), NoScore,
                                    NoScore);
    case Mode::eTIME:
        return View().SetHighScores(player.MaxTimeScoreOneWay.Get(), player.MaxTimeScoreTwoWay.Get(), NoScore, NoScore);
    case Mode::eMULTIPLAYER:
        // The total includes the wins against friends, so they are taken off for the random
        // column: 10 wins, 4 of them against friends, are shown as 6 and 4.
        return View().SetHighScores(NoScore, NoScore, player.MultiplayerRaceWins.Get() - friendWins, friendWins);
    default: return View().SetHighScores(NoScore, NoScore, NoScore, NoScore);
    }
}

void MenuManagerConnector::WireCarrierList() {
    // Looked up on this object only, unlike the pages that Find searches for under the root.
    auto* list = Owner().Get<MenuCarrierManager>();
    if (!list) {
        return;
    }
    list->CarrierRaceInfoEvent.Subscribe(this, &MenuManagerConnector::OnStageSelected);
    list->SetLevelNames();
    View().OnCarrierModeSelected.Subscribe(list, [list] {
        list->AdjustCarrierModeUI();
        // The stage is read when the event comes, not when it is wired, so progress made in
        // between is respected.
        list->OnCarrierModeScrollClickedProcess(Player().CurrentCarrierStage.Get());
    });
}

void MenuManagerConnector::OnStageSelected(const CarrierInfo& stage) {
    // Works on a copy: the stage's road, time and level are shown to the view, but the player's
    // stored choices stay as they are.
    IMenuManager::Scenario scenario = ChosenScenario();
    scenario.TimeOfDay = stage.TimeOfDayType - 1;
    scenario.WayType = stage.WayType - 1;
    scenario.Level = Race().GetLevelIndex(stage.LevelType);
    // SetCarrierRaceInfo asks the list for its selected stage when the view calls back, so it
    // describes the stage selected at that moment.
    View().SetScenarioInfo(scenario, Change::eCarrierLevel, true, [this] { SetCarrierRaceInfo(); });

    // Dereferenced without a check because WireCarrierList subscribes this handler only after it
    // has found the list.
    const MenuCarrierManager& list = *Owner().Get<MenuCarrierManager>();
    const Action askForUpgrade = [this, rating = stage.PerformanceRating] {
        UIMessageBox::Instance().ShowWithTwoButton(Say::UpdateNeeded(), Say::GetVehiclePerformanceNotEnough(rating),
                                                   Say::Upgrade(), Say::Cancel(),
                                                   [this] { View().OnGarageButtonClicked(); });
    };
    // An available stage keeps the button enabled even if the car is too weak; the press then gets
    // the upgrade question, which leads to the garage. An empty action means that nothing stands
    // in the way.
    View().SetNextButtonState(list.SelectedCarrierAvailable(),
                              list.VehiclePerformanceRatingOK() ? Action() : askForUpgrade);
}

void MenuManagerConnector::SetCarrierRaceInfo() const {
    const auto* list = Owner().Get<MenuCarrierManager>();
    if (list && list->SelectedCarrierInfo()) {
        const auto texts = Config::GameUtils::GetCarrierModeStrings(*list->SelectedCarrierInfo());
        View().SetCarrierRaceInfo(texts.RaceInfo, texts.PriceText, texts.Price, texts.BonusText, texts.Bonus,
                                  texts.BonusIsOnlineCredit);
    }
}

void MenuManagerConnector::OnLoadGame(const std::function<void(float)>& onProgress) {
    if (Config::Game::ExternalPause) {
        return View().OnLoadGameRefused();
    }
    QIVAdManager& ads = QIVAdManager::Instance();
    // An online race never waits for an advertisement, since an opponent is already in the room.
    if (!ads.CanShowInterstital() || !Player().AdsEnabled.Get() || RaceRules::IsOnline()) {
        return LoadRace(onProgress);
    }
    // The menu may be gone by the time the advertisement ends, so the callback holds a Ref and
    // tests it before use.
    ads.ShowInterstitial("MenuToGameInterstitial", {}, [self = Ref(this), onProgress] {
        if (self) {
            self->LoadRace(onProgress);
        }
    });
}

void MenuManagerConnector::LoadRace(const std::function<void(float)>& onProgress) {
    // Only the first request gets through. One that arrives while a load is under way is dropped
    // without telling the view.
    if (mLoadGameFlag != LoadGameFlag::eReady) {
        return;
    }
    // Set before the loader is called, so a request raised during that call is dropped too.
    mLoadGameFlag = LoadGameFlag::eRequested;
    if (!GameLoader::Instance().LoadGame(onProgress)) {
        // The loader refused, so the player may try again. After a successful call the flag stays
        // at eRequested.
        mLoadGameFlag = LoadGameFlag::eReady;
        View().OnLoadGameRefused();
    }
}

} // namespace vx
