// The garage's page: the shown car's figures, and everything that can be bought or tuned on it. Each change goes at
// once to the car, its reflection and its saved record. It shares its object with the menu view.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "ui/animation/FadeAnimatedEnable.h"
#include "ui/animation/ScaleAnimatedEnable.h"
#include "ui/sound/ButtonSound.h"

#include <string>

namespace vx {

class Button;
class IMenuManager;
class IMenuSoundInterface;
class IVehicleControlInterface;
class IVehicleSetupInterface;
class Label;
class ProgressBar;
class QIVColorPicker;
class ReflectionVehicleSetup;
class TextInput;
class UISliderMinMax;
class VehicleInfo;

class UIGarage final : public Component, public ButtonSound {
public:
    enum class Upgrade { eEngine, eBrake, eHandling };
    /// The widgets of one kind of upgrade, as the page's own fields.
    struct UpgradeWidgets {
        Ref<UISliderMinMax>& LevelSlider;
        Ref<Label>& UpgradeLevel; ///< What the next step adds.
        Ref<Label>& UpgradePrice;
        Ref<Button>& UpgradeButton;
        Ref<Widget>& UpgratedSprite; ///< Shown when there is no step left.
        Ref<ProgressBar>& StepsBought;
    };

    /// With the car's key.
    Event<const std::string&> OnVehiclePurchasedEvent;
    /// A car may have changed hands or colour.
    Event<> OnCarsChangedEvent;
    /// The player asks for a video towards a test drive. The answer goes to TestCarVideoWathced.
    Event<> OnTestVideoWantedEvent;
    /// The player wants a car that only the daily gifts give.
    Event<> OnDailyGiftsWantedEvent;

    // The performance bars.
    Ref<UISliderMinMax> EngineLevelSlider, BrakeLevelSlider, HandlingLevelSlider;
    // The upgrades on offer.
    Ref<Label> EngineUpgradeLevel, EngineUpgradePrice;
    Ref<Button> EngineUpgradeButton;
    Ref<Widget> EngineUpgratedSprite;
    Ref<ProgressBar> EngineStepsBought;
    Ref<Label> BrakeUpgradeLevel, BrakeUpgradePrice;
    Ref<Button> BrakeUpgradeButton;
    Ref<Widget> BrakeUpgratedSprite;
    Ref<ProgressBar> BrakeStepsBought;
    Ref<Label> HandlingUpgradeLevel, HandlingUpgradePrice;
    Ref<Button> HandlingUpgradeButton;
    Ref<Widget> HandlingUpgratedSprite;
    Ref<ProgressBar> HandlingStepsBought;
    // Paint, each with its accept and reject buttons.
    Ref<QIVColorPicker> RimColorPicker, BodyColorPicker;
    Ref<Widget> RimColorChangeButtons, BodyColorChangeButtons;
    Ref<Label> BodyPaintPrice, RimPaintPrice;
    // The data sheet.
    Ref<Label> EngineCylinderLabel, EngineSizeLabel, EngineTypelabel;
    Ref<Label> PowerLabel, PowerRPM, TorqueLabel, TorqueRPM;
    Ref<Label> DriveTerrainLabel, MassLabel, TransmissionLabel;
    // The measured performance: three captions, then the values.
    Ref<Label> AccLabel, BrakingLabel, TopSpeedLabelPF;
    Ref<Label> PerfAccTimeLabel, PerfBrakeTimeLabel, PerfHandlingLabel, PerfTopSpeedLabel;
    Ref<Label> PerformanceRatingValueLabel;
    // Tuning.
    Ref<ProgressBar> GearRatioTuneSlider;
    Ref<Label> RideHeightTuneLabel, FrontCamberTuneLabel, RearCamberTuneLabel;
    Ref<TextInput> PlateLabelInput;
    // Buying the car.
    Ref<Widget> StoreInitiatedUnlock; ///< The price and its button.
    Ref<Widget> NotForSaleMark;       ///< In their place, for a car that cannot be had.
    Ref<Label> VehiclePriceLabel;
    Ref<Label> DailyGiftsLabel; ///< In place of the price, for a car that is won.
    Ref<Widget> VehiceIsLoadingWidget;

    UpgradeWidgets WidgetsOf(Upgrade kind);

    // For the garage's and the menu's controllers.
    void SetVehicle(IVehicleControlInterface& vehicle, VehicleInfo& vehicleInfo, ReflectionVehicleSetup* reflection,
                    bool fistVehicleOnSceneLoad);
    /// The shown car's reflection has arrived.
    void SetReflection(ReflectionVehicleSetup* reflection);
    void RefreshUIData(bool fistVehicleOnSceneLoad = false);
    void RefreshVehicleTunningUIData();
    void RefreshLocalizedUIData();
    /// Whatever depends on kilometres or miles, for a change of units while the page stands.
    void RefreshUnits();
    void OnGarageEnter();
    void OnGarageExit();
    /// Drops paint that has not been paid for.
    void OnPageClosed();

    // Buying: UIGarageShop.cpp.
    void OnEngineUpgradeButtonClicked() { BuyUpgrade(Upgrade::eEngine); }
    void OnBrakeUpgradeButtonClicked() { BuyUpgrade(Upgrade::eBrake); }
    void OnHandlingUpgradeButtonClicked() { BuyUpgrade(Upgrade::eHandling); }
    void OnPurchaseVehicleButtonClicked();
    void OnTestVehicleButtonClicked() const { OnTestVideoWantedEvent.Fire(); }
    void TestCarVideoWathced(bool wathced);

    // Tuning and looks: UIGarageTuning.cpp.
    void OnDecreaseGearRatioButtonClicked() { StepGearRatio(-1); }
    void OnIncreaseGearRatioButtonClicked() { StepGearRatio(1); }
    void OnDecreaseRideHeightButtonClicked() { StepRideHeight(-1); }
    void OnIncreaseRideHeightButtonClicked() { StepRideHeight(1); }
    void OnDecreaseFrontCamberButtonClicked() { StepFrontCamber(-1); }
    void OnIncreaseFrontCamberButtonClicked() { StepFrontCamber(1); }
    void OnDecreaseRearCamberButtonClicked() { StepRearCamber(-1); }
    void OnIncreaseRearCamberButtonClicked() { StepRearCamber(1); }
    void OnBodyColorChanged(bool changed, Color color);
    void OnRimColorChanged(bool changed, Color color);
    void OnAcceptBodyColorButtonClicked();
    void OnAcceptRimColorButtonClicked();
    void OnRejectBodyColorButtonClicked();
    void OnRejectRimColorButtonClicked();
    void OnPlateChanged(const std::string& text);
    void OnPlateSumbited(const std::string& text);

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    IMenuManager& MenuManagerInterface() const;
    void RefreshVehiclePropertiesUIData(bool fistVehicleOnSceneLoad);
    void UpdateReflection();
    void RefreshPerformance();
    /// Null without a sound controller.
    IMenuSoundInterface* Sound() const;
    void OnVehicleLoadingStateChanged(bool isLoading);

    // UIGarageShop.cpp
    void RefreshUpgradeBars();
    void RefreshUpgradeOffers();
    void RefreshVehiclePrice();
    void BuyUpgrade(Upgrade kind);
    /// False, and nothing is taken, when the cash is short.
    bool Pay(int price);
    void OpenVehicle();

    // UIGarageTuning.cpp. A direction is -1 or 1.
    void StepGearRatio(int direction);
    void StepRideHeight(int direction);
    void StepFrontCamber(int direction);
    void StepRearCamber(int direction);
    void OnTuned();
    void RefreshTuningValues();
    void RejectBodyColor();
    void RejectRimColor();
    void RejectPaint();

    Ref<IVehicleControlInterface> mVehicle;
    Ref<IVehicleSetupInterface> mVehicleSetup;
    Ref<ReflectionVehicleSetup> mReflectionVehicleSetup;
    VehicleInfo* mVehicleInfo = nullptr; ///< Records last for the run.
    ScaleAnimatedEnable mBodyColorChangeButtonsAE;
    ScaleAnimatedEnable mRimColorChangeButtonsAE;
    FadeAnimatedEnable mVehiceIsLoadingWidgetAE;
};

} // namespace vx
