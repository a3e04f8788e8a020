/*
 * Fills the garage page with one car's figures and keeps them current as the car, the units or the
 * loading state change. SetVehicle takes the car, loads its saved record into the setup and fills
 * the data sheet, while RefreshUIData also redraws prices, offers and tuning. The performance
 * figures come later: a delayed call measures the car, publishes the result in Config::Game, and
 * RefreshUnits writes it out from there. That shared result lets a change of units redraw the
 * labels without measuring again. Entering and leaving the page start and end the listening for
 * slow loads.
 */
#include "menu/garage/UIGarage.h"

#include "contracts/IMenuManager.h"
#include "contracts/IVehicleControlInterface.h"
#include "contracts/IVehicleSetupInterface.h"
#include "engine/widgets/controls/TextInput.h"
#include "foundation/NumberText.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "localisation/LocalizedStringBuilder.h"
#include "menu/garage/GarageManager.h"
#include "menu/garage/QIVColorPicker.h"
#include "player/PlayerData.h"
#include "ui/sound/IMenuSoundInterface.h"
#include "vehicle/Units.h"
#include "vehicle/setup/ReflectionVehicleSetup.h"

namespace vx {

namespace {

// Only y goes to zero, so the paint buttons fold flat and keep their width.
constexpr Vec3 FoldedScale{1, 0, 1};
constexpr float IndicatorFadeSeconds = 0.1f;
/// Measuring takes thousands of steps, so the car and the page appear first. Real seconds.
constexpr float MeasureDelay = 0.3f;
constexpr float FirstMeasureDelay = 0.5f;

// A saved value of 1 means miles; every other value falls back to kilometres.
bool UsesMiles() { return PlayerData::Instance().Units.Get() == 1; }

} // namespace

IMenuManager& UIGarage::MenuManagerInterface() const { return *Ref(Owner().Get<IMenuManager>()); }

IMenuSoundInterface* UIGarage::Sound() const {
    return SoundController ? SoundController->Get<IMenuSoundInterface>() : nullptr;
}

void UIGarage::OnCreate() {
    BodyColorPicker->OnColorChangeEvent.Subscribe(this, &UIGarage::OnBodyColorChanged);
    RimColorPicker->OnColorChangeEvent.Subscribe(this, &UIGarage::OnRimColorChanged);
    mBodyColorChangeButtonsAE = ScaleAnimatedEnable(BodyColorChangeButtons, FoldedScale);
    mRimColorChangeButtonsAE = ScaleAnimatedEnable(RimColorChangeButtons, FoldedScale);
    mVehiceIsLoadingWidgetAE = FadeAnimatedEnable(VehiceIsLoadingWidget);
}

void UIGarage::OnFirstFrame() {
    RejectPaint();
    mVehiceIsLoadingWidgetAE.Cancel(false);
}

void UIGarage::SetVehicle(IVehicleControlInterface& vehicle, VehicleInfo& vehicleInfo,
                          ReflectionVehicleSetup* reflection, bool fistVehicleOnSceneLoad) {
    mVehicle = vehicle;
    mVehicleInfo = &vehicleInfo;
    mVehicleSetup = vehicle.VehicleSetup();
    // Must come before the refresh below, which reads power, mass and upgrades from the setup.
    mVehicleSetup->Load(vehicleInfo, false);
    SetReflection(reflection);
    // The car must not wait for the panels to get its colours.
    RejectPaint();
    RefreshVehiclePropertiesUIData(fistVehicleOnSceneLoad);
}

void UIGarage::SetReflection(ReflectionVehicleSetup* reflection) {
    mReflectionVehicleSetup = reflection;
    UpdateReflection();
}

void UIGarage::UpdateReflection() {
    // The reflection may be null when the car is set; SetReflection then brings it later and loads
    // the same record. Before the first car there is no record to load.
    if (mReflectionVehicleSetup && mVehicleInfo) {
        mReflectionVehicleSetup->Load(*mVehicleInfo);
    }
}

void UIGarage::RefreshUIData(bool fistVehicleOnSceneLoad) {
    if (mVehicleSetup) {
        RefreshVehicleTunningUIData();
        RefreshVehiclePropertiesUIData(fistVehicleOnSceneLoad);
    }
}

void UIGarage::RefreshVehicleTunningUIData() {
    if (mVehicleSetup) {
        RefreshVehiclePrice();
        RefreshUpgradeOffers();
        RefreshTuningValues();
        RejectPaint();
        OnCarsChangedEvent.Fire();
    }
}

// Needs both the setup and the record, and checks neither: SetVehicle has just set them, and
// RefreshUIData calls this only once a setup exists.
void UIGarage::RefreshVehiclePropertiesUIData(bool fistVehicleOnSceneLoad) {
    const IVehicleSetupInterface& car = *mVehicleSetup;
    PlateLabelInput->SetText(mVehicleInfo->Plate.Get());
    RefreshUpgradeBars();
    PowerLabel->SetText(FormatNumber(car.StandartPower(), "0") + " HP");
    PowerRPM->SetText("@  " + car.PowerRPM());
    TorqueLabel->SetText(FormatNumber(car.StandartTorque(), "0") + " NM");
    TorqueRPM->SetText("@  " + car.TorqueRPM());
    EngineSizeLabel->SetText(car.EngineSize());
    DriveTerrainLabel->SetText(car.DriveTerrain());
    MassLabel->SetText(FormatNumber(car.VehicleMass(), "0") + " KG");
    RefreshLocalizedUIData();
    // The call looks up the car when it runs, not now, so it measures whichever car is set by
    // then.
    DelayedInvoke(this, fistVehicleOnSceneLoad ? FirstMeasureDelay : MeasureDelay, [this] { RefreshPerformance(); });
}

void UIGarage::RefreshLocalizedUIData() {
    RefreshUnits();
    if (const IVehicleSetupInterface* car = mVehicleSetup.Get()) {
        using Texts = LocalizedStringBuilder;
        EngineCylinderLabel->SetText(Texts::EngineCylinder(car->EngineCylinderCount(), car->EngineCylinderType()));
        EngineTypelabel->SetText(Texts::EngineType(car->IsTurbo()));
        TransmissionLabel->SetText(Texts::GearCount(car->TransmissionSpeedCount()));
    }
}

void UIGarage::RefreshPerformance() {
    if (!mVehicle) {
        return;
    }
    // The rating is filled in before the object is published, so no reader gets this measurement
    // without it. Each run makes a new object instead of changing the one already published.
    auto measured = std::make_shared<VehiclePerformanceData>(mVehicle->PerformanceSimulation());
    measured->PerformanceRating = measured->Rating(mVehicleSetup->Handling());
    Config::Game::PlayerVehiclePerformancedata = measured;
    PerfHandlingLabel->SetText(FormatNumber(mVehicleSetup->Handling(), "0.00"));
    PerformanceRatingValueLabel->SetText(std::to_string(measured->PerformanceRating));
    RefreshUnits();
}

void UIGarage::RefreshUnits() {
    const bool miles = UsesMiles();
    AccLabel->SetText(LocalizedStringBuilder::Acceleration() + (miles ? ".\n(30 - 95) :" : ".\n(50 - 150) :"));
    BrakingLabel->SetText(LocalizedStringBuilder::Braking() + (miles ? "\n(95 - 30) :" : "\n(150 - 50) :"));
    TopSpeedLabelPF->SetText(miles ? "MPH" : "KMH");
    if (const auto& measured = Config::Game::PlayerVehiclePerformancedata.Get()) {
        // Times are not converted, as each unit has its own measured speed range. Only the top
        // speed is, so 250 km/h reads 155 MPH.
        PerfAccTimeLabel->SetText(FormatNumber(miles ? measured->AccTimeMil : measured->AccTime, "0.0"));
        PerfBrakeTimeLabel->SetText(FormatNumber(miles ? measured->BrakingTimeMil : measured->BrakingTime, "0.00"));
        PerfTopSpeedLabel->SetText(
            std::to_string(Math::RoundToInt(miles ? measured->TopSpeed / KilometresPerMile : measured->TopSpeed)));
    }
}

void UIGarage::OnGarageEnter() {
    RefreshUnits();
    GarageManager& garage = GarageManager::Instance();
    // Dropping an earlier subscription first keeps it to one if the page is entered twice without
    // an exit.
    garage.OnVehicleLoadingStateChangedEvent.Unsubscribe(this);
    garage.OnVehicleLoadingStateChangedEvent.Subscribe(this, &UIGarage::OnVehicleLoadingStateChanged);
    // A load too short for a notice would never take the indicator down again.
    OnVehicleLoadingStateChanged(garage.IsLoadingSlowly());
}

void UIGarage::OnGarageExit() {
    // Unsubscribing first means no later loading notice can bring the indicator back after it is
    // cancelled.
    GarageManager::Instance().OnVehicleLoadingStateChangedEvent.Unsubscribe(this);
    mVehiceIsLoadingWidgetAE.Cancel(false);
    OnPageClosed();
}

void UIGarage::OnPageClosed() { RejectPaint(); }

void UIGarage::OnVehicleLoadingStateChanged(bool isLoading) {
    if (isLoading) {
        mVehiceIsLoadingWidgetAE.Show(IndicatorFadeSeconds, 0);
    } else {
        mVehiceIsLoadingWidgetAE.Hide(IndicatorFadeSeconds, 0);
    }
}

} // namespace vx
