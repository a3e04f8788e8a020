/*
 * Turns each purchase click into the number of a road variant, which Buy uses to check, unlock and
 * charge. The saved flags and the prices are parallel tables, so one number picks both. Evening
 * and night clicks first ask the game scenario which road is chosen, and after a sale the view
 * receives the new cash and the full set of unlocked variants.
 */
#include "menu/connector/MenuPurchaseManager.h"

#include "foundation/config/Game.h"
#include "menu/view/Choices.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"
#include "ui/sound/SoundController.h"

namespace vx {

namespace {

using namespace Config::Game::Prices;

// The order must match Prices and the numbers from Choices: entry 2 is the highway evening in both
// tables.
constexpr IMenuManager::PerRoadVariant<Saved<bool> PlayerData::*> Flags{
    &PlayerData::DesertTrackEnabled,  &PlayerData::CityTrackEnabled,     &PlayerData::HighwayEveningEnabled,
    &PlayerData::HighwayNightEnabled, &PlayerData::DesertEveningEnabled, &PlayerData::DesertNightEnabled,
    &PlayerData::CityEveningEnabled,  &PlayerData::CityNightEnabled};

// The callers take a negative result as no road to sell for, and do nothing.
int ChosenRoad() { return GameScenario::Instance().GetLevelIndex(GameScenario::Instance().Level()); }

} // namespace

const IMenuManager::PerRoadVariant<int> MenuPurchaseManager::Prices{
    DesertTrackPrice,   CityTrackPrice,   HighwayEveningPrice, HighwayNightPrice,
    DesertEveningPrice, DesertNightPrice, CityEveningPrice,    CityNightPrice};

IMenuManager::PerRoadVariant<bool> MenuPurchaseManager::Unlocked() {
    IMenuManager::PerRoadVariant<bool> unlocked{};
    std::ranges::transform(Flags, unlocked.begin(), [](auto flag) { return (PlayerData::Instance().*flag).Get(); });
    return unlocked;
}

void MenuPurchaseManager::OnPurchaseDesertClicked() { Buy(Choices::DesertRoad); }

void MenuPurchaseManager::OnPurchaseCityClicked() { Buy(Choices::CityRoad); }

void MenuPurchaseManager::OnPurchaseEvenningClicked() {
    if (ChosenRoad() >= 0) {
        Buy(Choices::EveningOf(ChosenRoad()));
    }
}

void MenuPurchaseManager::OnPurchaseNightClicked() {
    if (ChosenRoad() >= 0) {
        Buy(Choices::NightOf(ChosenRoad()));
    }
}

void MenuPurchaseManager::Buy(size_t variant) {
    PlayerData& player = PlayerData::Instance();
    Saved<bool>& unlocked = player.*Flags[variant];
    const int price = Prices[variant];
    // A variant already owned is not charged again. Cash equal to the price is enough: 500 for a
    // price of 500 leaves 0.
    if (unlocked.Get() || player.Cash.Get() < price) {
        return;
    }
    unlocked.Set(true);
    player.Cash.Add(-price);
    PlayerData::GameStat().MoneySpend.Add(price);
    SoundController::Instance().PlayCashRegisterSound();
    IMenuManager& view = *Owner().Get<IMenuManager>();
    view.SetCash(player.Cash.Get(), false, false);
    view.SetTrackEnabled(Unlocked());
}

} // namespace vx
