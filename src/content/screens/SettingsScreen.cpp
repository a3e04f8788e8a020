/*
 * Builds the settings sheet as a tree of nodes whose controls are bound to the fields of a
 * SettingsMenuManager and report changes to its methods. SettingsPage registers the sprites, picks
 * the size, and fills the sheet with the controls section alone for a race or with four tabs for
 * the menu. Several fields are lists that widgets join one after another, so the order in which
 * nodes are written gives them their index.
 */
#include "content/screens/SettingsScreen.h"

#include "content/screens/Flags.h"
#include "content/screens/Loc.h"
#include "content/screens/hud/ControlArt.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/SpriteLibrary.h"
#include "foundation/config/Game.h"
#include "game/settings/SettingsMenuManager.h"
#include "localisation/TextTables.h"
#include "player/PlayerData.h"
#include "toolkit/screens/Kit.h"
#include "ui/controls/UITabControlType2.h"

namespace vx::screens {

namespace {

using Page = SettingsMenuManager;
using Kind = Config::Game::Controllers::EControllerType;

// Three kinds of controller, each with and without a throttle pedal.
constexpr int ModeCount = 6;
constexpr float ControlWidth = 232;

// clang-format off
Node Option(Page& page, const Words& caption, const char* name, Ref<Toggle>& field, void (Page::*handler)()) {
    // A switch has two click handlers, one for the setting and one for the sound. The page is held
    // by reference and must outlive the row.
    return SettingRow(caption, Switch().Named(name).Bind(field).OnClick(page, handler).OnClick(page, [&page] { page.PlayButtonSound(); }));
}

// The handler gets the slider's new value as a float, unlike that of a switch, which gets nothing
// and has to find out the state itself.
Node Level(Page& page, const Words& caption, const char* name, Ref<Slider>& field, void (Page::*handler)(float)) {
    return SettingRow(caption, SliderBar().Named(name).Width(ControlWidth).Bind(field).On(&Slider::OnChangeEvent, page, handler));
}

Node Rows(Nodes rows) { return Column({.Gap = 0, .Justify = 0}, std::move(rows)); }

/// A small screen with the controls of one mode on it.
Node ModePreview(int mode) {
    // A mode is twice the kind, plus one when there is no throttle pedal: mode 3 is kind 1 without
    // it. This needs the enum's values to run from 0 to 2, and the page must count its modes in
    // the same way.
    const Kind kind = Kind(mode / 2);
    const bool hasThrottle = mode % 2 == 0;
    const auto arrow = [](const char* icon) { return Art(Sprites::RingThin, {}, {Icon(icon).Size(28)}).Size(40).Bottom(); };
    Node brake = Art(ControlArt::Brake).Size(38).Bottom();
    // Steering by tilt leaves the left side free, so the brake goes there when the throttle has
    // the right. With a wheel or arrows at the left, the brake stays at the right and moves in by
    // 44, which clears the 36 wide throttle by 8. Without a throttle it takes the right edge
    // itself.
    Nodes parts{kind == Kind::eTilt && hasThrottle ? brake.Left() : brake.Right(hasThrottle ? 44 : 0)};
    if (hasThrottle) {
        parts.push_back(Art(ControlArt::Throttle).Size(36, 54).Right().Bottom());
    }
    // The tilt icon is given no side, while the wheel or the two arrows take the lower left
    // corner. The arrows are 40 wide and the second starts at 46, so 6 stay free between them.
    parts.push_back(kind == Kind::eTilt    ? Icon("screen-rotation", Theme::Yellow).Size(64)
                    : kind == Kind::eWheel ? Art(ControlArt::Wheel).Size(76).Left().Bottom()
                                           : Group({arrow("chevron-left").Left(), arrow("chevron-right").Left(46)}));
    return Group(std::move(parts));
}

// The road narrows from 232 at the foot to 12 at the top, around a middle line at x 152.
void DrawRoad(Canvas& canvas) {
    canvas.Polygon({{146, 0}, {158, 0}, {268, 112}, {36, 112}}).Fill(Colors::Black.WithAlpha(0.3f));
    // Each dash runs from y to 1.7 * y and widens with y, for the perspective: 6 to 10.2, 22 to
    // 37.4 and 58 to 98.6. Butt caps keep those ends exact.
    for (const float y : {6.0f, 22.0f, 58.0f}) {
        canvas.Line({152, y}, {152, y * 1.7f}).Stroke(Colors::White.WithAlpha(0.4f), 1 + y / 20, Canvas::Cap::eButt);
    }
}

Node Preview(Page& page) {
    // Registered before the node below asks for it by name.
    SpriteLibrary::Add("preview-road", {.Size = {304, 112}, .Draw = DrawRoad});
    // The six mode previews lie over one another in the same area and join page.Controllers in the
    // order of their modes, so the page can pick one by its index.
    return Art(Sprites::RoundedLarge, {.Tint = Color::Hex(0x41608F), .FootTint = Color::Hex(0x50505A)}, {
        Art("preview-road").Bottom().Size(304, 112),
        Art(Sprites::FrameLarge, {.Tint = Theme::White.WithAlpha(0.4f)}),
        Group(Repeat(ModeCount, [&page](int mode) { return ModePreview(mode).Bind(page.Controllers); })).Fill(12),
        Row({.Gap = 6}, {Icon("minus-circle-outline"), Icon("plus-circle-outline")}).Size(72, 32).Right(10).Bottom(76)
            .Bind(page.ManualGearButtons),
    });
}

Node ControlsSection(Page& page, const SettingsPageDesc& desc) {
    // A race has a text table of its own, with these same captions.
    const auto text = [&desc](MenuText::Id inMenu, GameText::Id inRace) { return desc.InRace ? Loc(inRace) : Loc(inMenu); };
    // Tilt is for landscape only, and for neither the mobile web version nor YouTube. This one
    // flag decides the list's entries, the field that the dropdown is bound to, and whether the
    // calibration button shows, so that the three agree.
    const bool hasTilt = !desc.Portrait && !Config::Game::IsRunningOnMobileWebGL() && !Config::Game::IsYoutube();
    const int language = PlayerData::Instance().Language.Get();
    // Without tilt the entries must come from the portrait menu's table. In a portrait menu Loc
    // picks that table itself, but in landscape or in a race it would not, so the row is read
    // directly. A stored language out of range falls back to column 0, which keeps the index
    // valid.
    const Words kinds = hasTilt || (desc.Portrait && !desc.InRace)
        ? text(MenuText::eControllerItems, GameText::eControllerItems)
        : Words(TextTables::Menu(true)[MenuText::eControllerItems][size_t(IsLanguage(language) ? language : 0)]);
    Node rows = Rows({
        SettingRow(text(MenuText::eController, GameText::eController),
                   Dropdown(kinds).Named("Controller").Width(ControlWidth).On(&PopupList::OnChangeEvent, page, &Page::OnControllerTypeChanged)
                       .Bind(hasTilt ? page.ControllerMode : page.ControllerModeNativePortrait)),
        Level(page, text(MenuText::eSensitivity, GameText::eSensitivity), "Sensitivity", page.ControllerSensitivity, &Page::OnSensitivityChanged),
        Option(page, text(MenuText::eAutoThrottle, GameText::eAutoThrottle), "AutoThrottle", page.AutomaticThrottle, &Page::OnAutomaticThrottleClicked),
        Option(page, text(MenuText::eManualGear, GameText::eManualGear), "ManualGear", page.AutomaticTransmission, &Page::OnAutomaticGearClicked),
        Option(page, text(MenuText::eGearAssist, GameText::eGearAssist), "GearAssist", page.GearAssist, &Page::OnGearAssistClicked),
    });
    // The preview ends at 44 + 176 = 220 and the button at 244 + 56 = 300, the height that the
    // portrait layout gives this part.
    Node side = Group({
        SectionTitle(text(MenuText::ePreview, GameText::ePreview)).Left().Right().Top(),
        Preview(page).Left().Right().Top(44).Height(176),
        SecondaryButton({.Text = text(MenuText::eCalibrate, GameText::eCalibrate), .Icon = "icon:screen-rotation", .TextSize = 24})
            .Named("Calibrate").Left(8).Right(8).Top(244).Height(56).Hidden(!hasTilt).OnClick(page, &Page::OnCalibrateButtonClicked),
    }).Width(304);
    // Portrait puts the preview under the rows. Landscape puts it beside them, where 336 is its
    // width of 304 and a gap of 32.
    return desc.Portrait ? Group({rows, side.Top(344).Height(300)}) : Group({rows.Left().Right(336), side.Right()});
}

// The captions here and in the next two sections come from the menu's table, so these sections are
// for the menu only. The flag is just a first picture: the page holds its sprite and can change it
// to another name from AddFlagSprites. The units are one string, split at the semicolon, and are
// not translated.
Node GeneralSection(Page& page) {
    return Rows({
        Level(page, Loc(MenuText::eMusic), "Music", page.MusicLevelSlider, &Page::OnMusicLevelChanged),
        Level(page, Loc(MenuText::eSoundFx), "SoundFx", page.SoundFxLevelSlider, &Page::OnSoundFXLevelChanged),
        SettingRow(Loc(MenuText::eLanguage), TileButton({}, {
            Art("english").Size(60, 40).Bind(page.LanguageSprite),
            Icon("chevron-right").Right(12),
        }).Named("Language").Size(ControlWidth, 56).OnClick(page, &Page::OnLanguageChanged)),
        SettingRow(Loc(MenuText::eUnits), Dropdown("KMH;MPH").Named("Units").Width(ControlWidth).Bind(page.Units)
            .On(&PopupList::OnChangeEvent, page, &Page::OnUnitTypeChanged)),
        SettingRow(Loc(MenuText::eCloud), SecondaryButton({.Text = Loc(MenuText::eSaveLoadButton), .Icon = "icon:cloud", .TextSize = 22})
            .Named("SaveLoad").Size(ControlWidth, 52).OnClick(page, &Page::OnSaveLoadButtonClicled)),
    });
}

Node AdvancedSection(Page& page) {
    return Rows({
        Option(page, Loc(MenuText::eRedCrashEffect), "Blood", page.ShowBlood, &Page::OnShowBloodClicked),
        Option(page, Loc(MenuText::eFpsCounter), "Fps", page.ShowFPS, &Page::OnShowFPSCounterClicked),
        Option(page, Loc(MenuText::eLeftSideTraffic), "LeftSideTraffic", page.LeftSideTraffic, &Page::OnLeftSideTrafficClicked),
        Option(page, Loc(MenuText::eMirrorsEnabled), "Mirrors", page.MirrorsEnabled, &Page::OnMirrorsEnabledClicked),
        Option(page, Loc(MenuText::eFloatingDashboard), "FloatingDashboard", page.FloatingDashboardEnabled, &Page::OnFloatingDahsboardClicked),
        Text(Loc(MenuText::ePerformanceWarning), Styles::Small.Fitted(Overflow::eWrap), Align::Left).Height(40),
    });
}

Node PrivacySection(Page& page) {
    return Column({.Justify = 0}, {
        Text(Loc(MenuText::eConsentGiven), Styles::Body.Sized(22)).Height(168),
        SecondaryButton({.Text = Loc(MenuText::eReadPrivacyPolicy), .TextSize = 24}).Named("ReadPrivacy").Width(480)
            .OnClick(page, &Page::OnReadPrivacyClicked),
        SecondaryButton({.Text = Loc(MenuText::eWithdrawConsent), .TextSize = 24}).Named("QuitWithoutConsent").Width(480)
            .OnClick(page, &Page::OnRejectPrivacyClicked),
    });
}

Nodes Tabs(Page& page, const SettingsPageDesc& desc) {
    // The tab control gets a child object of its own under the page's owner, and the page keeps a
    // reference to it.
    auto& tabs = page.Owner().AddChild("SettingsTabs").Add<UITabControlType2>();
    tabs.ActivatedColor = TabColors::Current;
    tabs.DisabledColor = TabColors::Other;
    page.SettingsTabControl = tabs;
    const auto tab = [&](int index, MenuText::Id text, const char* name) {
        // The click outlives this call, so the index is captured by value, while the tab control
        // and the page are components that must live as long as the button.
        return Tab({.Text = Loc(text)}).Named(name).Grow().Bind(tabs.Buttons).OnClick(tabs, [&tabs, &page, index] {
            tabs.Handle(index);
            page.PlayButtonSound();
        });
    };
    // Buttons and sections must stand in the same order, as Handle gets one index for both: 1 is
    // the controls in either list. That is why the controls tab is hidden and not left out when
    // one-hand controls are active, and why its section is still built. Leaving out one of them
    // would shift the indices after it.
    return {
        Row({.Gap = 8, .Reflows = true}, {
            tab(0, MenuText::eGeneral, "GeneralTab"),
            tab(1, MenuText::eControls, "ControlsTab").Hidden(PlayerData::PortraitOneHandControlsActive()),
            tab(2, MenuText::eAdvanced, "AdvancedTab"),
            tab(3, MenuText::ePrivacyPolicy, "PrivacyTab"),
        }).Left(4).Right(4).Top(-8).Height(56),
        Group({
            GeneralSection(page).Bind(tabs.Widgets),
            ControlsSection(page, desc).Bind(tabs.Widgets),
            AdvancedSection(page).Bind(tabs.Widgets),
            PrivacySection(page).Bind(tabs.Widgets),
        }).Fill().Top(64),
        Text("", Styles::Small.Sized(15), Align::Right).Right().Bottom(-14).Size(240, 20).Bind(page.VersionLabel),
    };
}
// clang-format on

} // namespace

Node SettingsPage(SettingsMenuManager& page, const SettingsPageDesc& desc) {
    // The sprites must be there before the sections below use them by name.
    AddFlagSprites();
    ControlArt::AddSprites();
    const DialogDesc sheet{.Title = desc.InRace ? Loc(GameText::eSettings) : Loc(MenuText::eSettings),
                           .OnClose = desc.OnClose};
    const float uprightHeight = Config::Game::PortraitOneHandControlsEnabled() ? 560 : 780;
    // A race in landscape has no row of tabs, so its sheet can be lower.
    const Vec2 size = desc.Portrait ? Vec2{672, uprightHeight} : Vec2{880, desc.InRace ? 456 : 560};
    // Only the chosen branch runs, so a race adds no tab control and leaves the page's
    // SettingsTabControl as it was.
    return Dialog(sheet, desc.InRace ? Nodes{ControlsSection(page, desc)} : Tabs(page, desc))
        .Named("SettingsPage")
        .Natural(size.x, size.y);
}

} // namespace vx::screens
