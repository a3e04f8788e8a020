// What the garage sells: upgrades and cars, and the test drive that videos pay for.
#include "contracts/IMenuManager.h"
#include "contracts/IVehicleSetupInterface.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "foundation/NumberText.h"
#include "foundation/QIVAnalytics.h"
#include "menu/garage/GarageManager.h"
#include "menu/garage/UIGarage.h"
#include "player/PlayerData.h"
#include "ui/controls/UISliderMinMax.h"
#include "ui/sound/IMenuSoundInterface.h"

namespace vx {

namespace {

using Upgrade = UIGarage::Upgrade;
// The bars and offers are filled by walking this list, so a new kind of upgrade must be added here
// to appear.
constexpr std::array AllUpgrades{Upgrade::eEngine, Upgrade::eBrake, Upgrade::eHandling};

/// One kind of upgrade on one car.
struct Ladder {
    int Level; ///< The steps that have been bought.
    int Count;
    int Cost;
    float Gain;
    float Standard;
    float Present;
    float BarRange;
    const char* GainFormat;
    const char* Unit;

    // At or above the count, so a record with more steps than the car offers still counts as
    // finished.
    bool IsClimbed() const { return Level >= Count; }
    // Each step costs one Cost more than the last: with a Cost of 500, three steps cost 500, 1000
    // and 1500.
    int NextPrice() const { return Cost * (Level + 1); }
};

Ladder LadderOf(const IVehicleSetupInterface& car, Upgrade kind) {
    if (kind == Upgrade::eEngine) {
        // The car keeps the total gained, not the steps: 40 gained at 20 a step is level 2. This
        // is an integer division, so the gain must not be zero.
        return {.Level = car.EngineUpgrade() / car.EngineUpgradeGain_(),
                .Count = car.EngineUpgradeCount_(),
                .Cost = car.EngineUpgradeCost_(),
                .Gain = float(car.EngineUpgradeGain_()),
                .Standard = car.StandartPower(),
                .Present = car.Power(),
                .BarRange = 700,
                .GainFormat = "0",
                .Unit = " HP"};
    }
    if (kind == Upgrade::eBrake) {
        return {.Level = car.BrakeUpgrade() / car.BrakeUpgradeGain_(),
                .Count = car.BrakeUpgradeCount_(),
                .Cost = car.BrakeUpgradeCost_(),
                .Gain = float(car.BrakeUpgradeGain_()),
                .Standard = car.StandartBrake(),
                .Present = car.BrakeWithUpgrade(),
                .BarRange = 250,
                .GainFormat = "0",
                .Unit = " KN"};
    }
    // Handling gains are fractions, so the quotient is rounded: 2.9999 must count as 3 steps,
    // where cutting it off would give 2 and sell the third step again.
    return {.Level = Math::RoundToInt(car.HandlingUpgrade() / car.HandlingUpgradeGain_()),
            .Count = car.HandlingUpgradeCount_(),
            .Cost = car.HandlingUpgradeCost_(),
            .Gain = car.HandlingUpgradeGain_(),
            .Standard = car.StandartHandling(),
            .Present = car.HandlingWithUpgrade(),
            .BarRange = 1.5f,
            .GainFormat = "0.00",
            .Unit = " G"};
}

// Adds one step without asking about price or limit; BuyUpgrade settles both first. The record
// saves the total read back from the car, so the two agree.
void Fit(IVehicleSetupInterface& car, VehicleInfo& record, Upgrade kind) {
    if (kind == Upgrade::eEngine) {
        car.SetEngineUpgrade(car.EngineUpgrade() + car.EngineUpgradeGain_());
        record.EngineUpgrade.Set(car.EngineUpgrade());
    } else if (kind == Upgrade::eBrake) {
        car.SetBrakeUpgrade(car.BrakeUpgrade() + car.BrakeUpgradeGain_());
        record.BrakeUpgrade.Set(car.BrakeUpgrade());
    } else {
        car.SetHandlingUpgrade(car.HandlingUpgrade() + car.HandlingUpgradeGain_());
        record.HandlingUpgrade.Set(car.HandlingUpgrade());
    }
}

} // namespace

// The result holds references to the page's own fields, so it must not outlive the page.
UIGarage::UpgradeWidgets UIGarage::WidgetsOf(Upgrade kind) {
    switch (kind) {
    case Upgrade::eEngine:
        return {EngineLevelSlider,   EngineUpgradeLevel,   EngineUpgradePrice,
                EngineUpgradeButton, EngineUpgratedSprite, EngineStepsBought};
    case Upgrade::eBrake:
        return {BrakeLevelSlider,   BrakeUpgradeLevel,   BrakeUpgradePrice,
                BrakeUpgradeButton, BrakeUpgratedSprite, BrakeStepsBought};
    case Upgrade::eHandling: break;
    }
    return {HandlingLevelSlider,   HandlingUpgradeLevel,   HandlingUpgradePrice,
            HandlingUpgradeButton, HandlingUpgratedSprite, HandlingStepsBought};
}

void UIGarage::RefreshUpgradeBars() {
    for (const Upgrade kind : AllUpgrades) {
        const Ladder ladder = LadderOf(*mVehicleSetup, kind);
        UISliderMinMax& bar = *WidgetsOf(kind).LevelSlider;
        bar.SetRange(ladder.BarRange);
        // The top of the ladder: a standard of 300 with three steps of 20 ends at 360.
        bar.SetMaxValue(ladder.Standard + float(ladder.Count) * ladder.Gain);
        bar.SetMinValue(ladder.Standard);
        bar.SetValue(ladder.Present);
    }
}

void UIGarage::RefreshUpgradeOffers() {
    for (const Upgrade kind : AllUpgrades) {
        const Ladder ladder = LadderOf(*mVehicleSetup, kind);
        const UpgradeWidgets offer = WidgetsOf(kind);
        offer.UpgradeLevel->SetText("+" + FormatNumber(ladder.Gain, ladder.GainFormat) + ladder.Unit);
        offer.UpgradePrice->SetText(std::to_string(ladder.NextPrice()));
        offer.UpgradeLevel->Owner().SetActive(!ladder.IsClimbed());
        offer.UpgradePrice->Owner().SetActive(!ladder.IsClimbed());
        offer.UpgradeButton->SetInteractable(!ladder.IsClimbed());
        offer.UpgratedSprite->Owner().SetActive(ladder.IsClimbed());
        // Converted to float before dividing, since 2 of 3 steps as integers would give 0 instead
        // of 0.67.
        offer.StepsBought->SetValue(float(ladder.Level) / float(ladder.Count));
    }
}

void UIGarage::RefreshVehiclePrice() {
    const int price = mVehicleInfo->Price.Get();
    // The gift price is a marker, not an amount, so it is tested apart from the sign. Any other
    // negative price means the car cannot be had, while 0 is a valid price.
    const bool isGift = price == VehicleInfo::DailyGift;
    const bool canBeHad = isGift || price >= 0;
    StoreInitiatedUnlock->Owner().SetActive(canBeHad);
    NotForSaleMark->Owner().SetActive(!canBeHad);
    DailyGiftsLabel->Owner().SetActive(isGift);
    VehiclePriceLabel->Owner().SetActive(!isGift);
    VehiclePriceLabel->SetText(std::to_string(price));
}

bool UIGarage::Pay(int price) {
    Saved<int>& cash = PlayerData::Instance().Cash;
    // Checked before anything changes, so a refusal leaves cash, statistics and sound alone. Cash
    // equal to the price is enough.
    if (cash.Get() < price) {
        return false;
    }
    cash.Add(-price);
    PlayerData::GameStat().MoneySpend.Add(price);
    MenuManagerInterface().SetCash(cash.Get(), false, false);
    if (IMenuSoundInterface* sound = Sound()) {
        sound->PlayCashRegisterSound();
    }
    return true;
}

void UIGarage::BuyUpgrade(Upgrade kind) {
    const Ladder ladder = LadderOf(*mVehicleSetup, kind);
    // The buttons are still there while they slide away from a car that the player does not have.
    if (mVehicleInfo->IsOpened() && !ladder.IsClimbed() && Pay(ladder.NextPrice())) {
        // Pay stands last in the condition because it takes the cash as soon as it is called; by
        // here the step is paid for and must be fitted.
        Fit(*mVehicleSetup, *mVehicleInfo, kind);
        RefreshUIData();
    }
}

void UIGarage::OnPurchaseVehicleButtonClicked() {
    const int price = mVehicleInfo->Price.Get();
    // The button is still there while its panel slides away.
    if (mVehicleInfo->Owned.Get()) {
        return;
    }
    // Must come before the price test, so that a gift is not charged for, whatever number marks
    // it.
    if (price == VehicleInfo::DailyGift) {
        OnDailyGiftsWantedEvent.Fire();
    } else if (price >= 0 && Pay(price)) {
        // Set before the calls below, so that the menu, the panels and the subscribers find the
        // car already owned.
        mVehicleInfo->Owned.Set(true);
        OpenVehicle();
        RefreshUIData();
        OnVehiclePurchasedEvent.Fire(mVehicleInfo->Name.Get());
        QIVAnalytics::Instance().SendKeyValueEvent("Vehicle Unlocked : " + mVehicleInfo->Name.Get(), 1);
    }
}

void UIGarage::TestCarVideoWathced(bool wathced) {
    if (!wathced || !mVehicleInfo) {
        return;
    }
    // With 3 videos remaining, the first two lower the count to 2 and 1, and the third opens the
    // car for testing. The count then stays at 1.
    if (mVehicleInfo->TestModeRemainingAd <= 1) {
        mVehicleInfo->TestMode = true;
        OpenVehicle();
        OnCarsChangedEvent.Fire();
    } else {
        --mVehicleInfo->TestModeRemainingAd;
        MenuManagerInterface().SetLoadedVehicleInfo(mVehicleInfo, false);
    }
}

// The common end of a purchase and a test drive. Callers set Owned or TestMode first, so the
// record already says why the car is open.
void UIGarage::OpenVehicle() {
    MenuManagerInterface().SetLoadedVehicleInfo(mVehicleInfo, true);
    GarageManager::Instance().SelectVehicle();
}

} // namespace vx
