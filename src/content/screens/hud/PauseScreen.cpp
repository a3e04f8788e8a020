// The pause menu, and the settings page that it opens.
#include "content/screens/Loc.h"
#include "content/screens/SettingsScreen.h"
#include "content/screens/hud/HudParts.h"
#include "game/race/RaceMode.h"
#include "game/settings/SettingsMenuManager.h"
#include "localisation/LocalizedStringBuilder.h"
#include "localisation/TextTables.h"
#include "player/PlayerData.h"

namespace vx::screens::hud {

Nodes PauseScreen(const Host& host) {
    using Events = UIEventForwarder;
    // The settings page's close callback captures this by reference and runs after the function
    // has returned. That works because it names the component on the root, not a local copy.
    UIManager& hud = host.Hud;
    auto& settings = host.Root.Add<SettingsMenuManager>();
    // The HUD must have its sound controller by now; BuildRoot assigns it before it builds the
    // first part.
    settings.SoundController = hud.SoundControllerObject;
    const int language = PlayerData::Instance().Language.Get();
    // A language number that IsLanguage rejects falls back to entry 0, so it never becomes an
    // index into the table.
    const std::string resume =
        TextTables::Menu(false)[MenuText::eContinue][size_t(IsLanguage(language) ? language : 0)];
    // Online there is one way out, and it has its price. One-hand play has no controls to choose.
    const bool isOnline = IsOnline();
    // Landscape always has the settings row; portrait has it only while one-hand controls are off.
    const bool hasSettings = !host.IsPortrait || !Config::Game::PortraitOneHandControlsEnabled();
    // Counts the rows that stay visible and must agree with the Hidden calls below: resume,
    // restart and quit offline, resume and abandon online, plus settings. The dialog gives each
    // row 80, its height of 64 and a gap of 16, and takes the last gap off: 4 rows make 304, 2
    // make 144.
    const float rows = (isOnline ? 2.0f : 3.0f) + (hasSettings ? 1.0f : 0.0f);
    // The height of 64 is part of the 80 per row in the dialog's size, so the two change together.
    const auto row = [](Node button, const char* name) { return button.Named(name).Left(12).Right(12).Height(64); };
    // clang-format off
    return {
        Dialog({.Title = Loc(GameText::ePaused)}, {
            Column({.Reflows = true}, {
                row(PrimaryButton({.Text = resume, .Icon = "icon:play"}), "Resume")
                    .OnClick(host.Events, &Events::OnPauseContinueButtonClicked),
                row(SecondaryButton({.Text = Loc(GameText::eRaceAgain), .Icon = "icon:reload"}), "Restart").Hidden(isOnline)
                    .OnClick(host.Events, &Events::OnPauseRestartButtonClicked),
                row(SecondaryButton({.Text = Loc(GameText::eSettings), .Icon = "icon:settings"}), "Settings").Hidden(!hasSettings)
                    .OnClick(hud, &UIManager::PlayButtonSound).OnClick(hud, &UIManager::OnPauseSettingsButtonClicked),
                row(SecondaryButton({.Text = Loc(GameText::eQuit), .Icon = "icon:home"}), "Menu").Hidden(isOnline)
                    .OnClick(host.Events, &Events::OnPauseMenuButtonClicked),
                row(SecondaryButton({.Text = Loc(GameText::eQuit), .Icon = "icon:flag", .Tint = Theme::Red}), "Abandon").Hidden(!isOnline)
                    .Bind(hud.AbandonRaceButton).OnClick(host.Events, &Events::OnPauseAbandonMultiplayerButtonClicked),
            }),
        }).Named("PauseMenu").Size(448, DialogChrome + rows * 80 - 16).Bind(hud.PauseMenu),
        SettingsPage(settings, {.InRace = true, .Portrait = host.IsPortrait, .OnClose = [&hud] { hud.OnCloseSettingsMenuClicked(); }})
            .Bind(hud.SettingsMenu),
    };
    // clang-format on
}

} // namespace vx::screens::hud
