// What the menu view knows of its scene. The screens fill these in; a panel that is left empty is skipped.
#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace vx {

class Button;
class Component;
class DailyBonusController;
class DailyGiftsControllerNoAds;
class ExitGameManager;
class FormulaEventMenu;
class Label;
class MultiplayerFriendsInput;
class MultiplayerInviteFriendsInput;
class NickNameInput;
class Picture;
class PropertyTween;
class RateUsMenuManager;
class Slider;
class Sprite;
class ToggleAnimation;
class ToggleOnOff;
class UILoadingScene;
class UILuckyWheel;
class Widget;

struct MenuWidgets {
    // Pop-ups.
    Ref<DailyBonusController> mDailyBonusController;
    Ref<DailyGiftsControllerNoAds> mDailyGiftsController;
    Ref<FormulaEventMenu> mFormula1EventMenu;
    Ref<RateUsMenuManager> mRateUsMenu;
    Ref<ExitGameManager> mExitGameMenu;
    Ref<MultiplayerFriendsInput> mMultiplayerFilterInput;
    Ref<MultiplayerInviteFriendsInput> mMultiplayerInviteInput, mMultiplayerInviteInputMobile;
    Ref<NickNameInput> mNickNameInput;
    Ref<UILuckyWheel> mUILuckyWheel;
    Ref<UILoadingScene> LoadingScene;

    // The pages that slide in from the top, and the dimming layer behind them.
    Ref<Widget> SettingsMenu, GameServicesMenu, StatsMenu, GiftsMenu, FilterSprite;

    // The bars at the top and at the bottom.
    Ref<Widget> TopLeftMenu, MoneyGroup, MainDownMenu, MainDownMenuButtons, NextButton, BackButton;
    Ref<Button> SettingsButton; ///< Shown disabled while an online search holds the menu, when it does nothing.
    Ref<Label> CashLabel, CoinLabel, PlayerNameLabel;
    Ref<Picture> AvatarTexture;
    Ref<Widget> NextButtonNextLabel, NextButtonRaceLabel, BackButtonBackLabel, BackButtonExitEventLabel;

    // The main page.
    Ref<Widget> MainLeftMenu, MainRightMenu, LeftMenuBackGround, PressAnyKeyToContinueWidget;
    Ref<Widget> RateUsButton, LuckyWheelButton, FormulaEventButton, WatchVideoButton;
    Ref<Component> DailyBonusButtonAnimation; ///< Runs while it is enabled.
    Ref<Label> WatchVideoLabel, WatchVideoPriceLabel;
    Ref<Widget> WatchVideoGoldIcon, WatchVideoDolarIcon;

    // The garage.
    Ref<Widget> GarageUpMenu;                            ///< Leaves upwards; in portrait, to the left.
    Ref<Widget> GarageDownMenu, GarageChangeCarButtons;  ///< Leave downwards.
    Ref<Widget> GarageLeftMenu, GaragePerformanceRating; ///< Leave to the left. Portrait has no rating panel.
    Ref<Widget> GarageTuningMainMenu, GarageUnlockMenu, GarageTestVehicleMenu; ///< Leave to the right.
    Ref<Button> GarageChangePrevButton, GarageChangeNextButton, GarageTestVehicleButton;
    Ref<Label> GarageTestVehicleExplanation, GarageTestVehicleAdCount;
    Ref<Widget> GarageTestVehicleLoadingAdWidget, GarageTestVehicleAdReadyWidget;

    // The pages that set a race up.
    Ref<Widget> ModeSelectionMenu, TrackSelectionMenu, CarrierSelectionMenu, ScenerioOptionsMenu;
    std::vector<Ref<ToggleAnimation>> RaceModes, Levels, TimeOfDays, WayTypes, MultiplayerRaceTypes;
    Ref<Widget> TrafficDensityWidget, WayTypeWidget, UseNitroWidget, MultiplayerRaceTypeWidget;
    std::vector<Ref<Picture>> TimeOfDayPictures; ///< They show the chosen road.
    Ref<Slider> TrafficDensitySlider;
    Ref<ToggleOnOff> CarrierNitroOnOff, OptionsNitroOnOff;
    Ref<Widget> DesertPurchaseWidget, CityPurchaseWidget, EveningPurchaseWidget, NightPurchaseWidget;
    Ref<Label> DesertPriceLabel, CityPriceLabel, EveningPriceLabel, NightPriceLabel;
    Ref<Label> OneWayHighScore, TwoWayHighScore;
    Ref<Label> RandomMultiplayerHighScore, InviteMultiplayerHighScore, InviteFriendMultiplayerHighScore;

    // The search for an opponent.
    Ref<Widget> MultiplayerSearchingMenu;
    Ref<Label> MultiplayerSearchingLabel, MultiplayerSearchingTimeLabel;
    /// They turn the search's rings while it searches, and stand still at rest after.
    std::vector<Ref<PropertyTween>> MultiplayerSearchingAnimations;

    // The summary of what has been chosen: a strip of tiles that comes in from the right, then a description.
    Ref<Widget> ScenarioSelectionBackGround, ScenarioSelectionInfo;
    Ref<Widget> ScenarioSelectionInfo2; ///< In portrait, the description, on a line of its own.
    Ref<Sprite> SeletedVehicleSprite, SeletedModeSprite, SeletedLevelSprite;
    Ref<Sprite> SeletedOptions1Sprite, SeletedOptions2Sprite, SeletedOptions3Sprite;
    Ref<Widget> CarrierModeInfoMainWidget, MultiplayerModeInfoMainWidget, OtherModeInfoMainWidget;
    Ref<Label> CarrierModeMainLabel, CarrierModePriceTextLabel, CarrierModePriceLabel;
    Ref<Label> CarrierModeBonusTextLabel, CarrierModeBonusLabel;
    Ref<Sprite> CarrierModeBonusSprite, CarrierModeBonusArrowSprite;
    Ref<Label> OthersModeMainLabel, OthersModeInfoLabel1, OthersModeInfoLabel2, MultiplayerWinAward;

    // The names of the steps, and the mark on the current one.
    Ref<Widget> ScenarioLabel, ScenarioLine;
    Ref<Label> ModeLabel, TrackLabel, LevelLabel, OptionsLabel;
    Ref<Widget> SelectedScenarioModeHighlightWidget, SelectedScenarioModeHighlightSubWidget;
    Ref<Widget> SelectedScenarioModeWidget; ///< With one, this frame moves from step to step in place of the highlight.
};

} // namespace vx
