/*
 * Assembles the race HUD from its parts, once for each layout, and hands both layouts to one
 * spawner. BuildRaceHud first registers the named setters and sets up the output channels, the
 * sounds and the message box that the layouts share. BuildRoot then puts the controllers on a new
 * root and passes them in a Host to the part builders, which fill in the controllers' references
 * as they describe their nodes. The landscape root is built at once where it can be needed, the
 * portrait one only when the spawner calls for it. The helpers at the top connect nodes to output
 * channels, either through a format or through a setter's name.
 */
#include "content/screens/hud/RaceHud.h"

#include "content/screens/LoadingScreen.h"
#include "content/screens/MessageBoxScreen.h"
#include "content/screens/hud/HudParts.h"
#include "content/screens/results/Results.h"
#include "content/sounds/SceneSounds.h"
#include "engine/input/Device.h"
#include "foundation/config/Switches.h"
#include "game/hud/ScoreMultipliedHandler.h"
#include "game/hud/gauges/Meters.h"
#include "game/hud/gauges/RPMMeterCircular.h"
#include "game/hud/gauges/UIKMtoMIL.h"
#include "menu/orientation/UIRootSpawner.h"
#include "player/PlayerConfig.h"
#include "ui/dialogs/UILoadingScene.h"
#include "ui/screen/IphoneXUI.h"
#include "ui/screen/PortraitBannerAnchor.h"
#include "ui/screen/UIRootUtils.h"
#include "ui/sound/SoundController.h"

namespace vx::screens {

namespace hud {

// The step runs after this function has returned, so it captures the channel and the format by
// value.
Node::Step Shows(Channel channel, std::string format) {
    return [=](Object& object) { object.Add<OutputNode>(OutputBinding{.channel = channel, .stringFormat = format}); };
}

// Both strings must match a pair registered in AddSetters, such as "Widget" and "Shown"; the
// compiler cannot check them. The node goes on the object that the step is given, which should
// carry that component.
Node::Step Feeds(Channel channel, std::string component, std::string setter) {
    return [=](Object& object) {
        object.Add<OutputNode>(OutputBinding{.channel = channel, .componentName = component, .PropertyName = setter});
    };
}

Node Unit(bool isSpeed, const TextStyle& style, Vec2 alignment) {
    return Text("", style, alignment).With<UIKMtoMIL>([isSpeed](UIKMtoMIL& unit) {
        unit.label = unit.Owner().Get<Label>();
        unit.isSpeed = isSpeed;
    });
}

// The letter takes 0.68 of the side, 16.32 for a key of 24. The cap is square until a caller sets
// a width afterwards, as for a longer key name.
Node KeyCap(const std::string& key, float side) {
    const TextStyle letter{.Size = side * 0.68f, .Tint = Theme::Ink, .Fit = Overflow::eOneLine};
    return Art(Sprites::Rounded, {.Tint = Color::Hex(0xF4F6FA), .FootTint = Color::Hex(0xAEB6C6)},
               {Text(key, letter).Fill(2, 0)})
        .Size(side);
}

} // namespace hud

namespace {

using namespace hud;

// Runs before any root is built, so the names that Feeds uses are known by then. "Shown" changes
// only the alpha, to 1 or 0.
void AddSetters() {
    NamedSetters::Add<RPMMeterCircular, float>("RPMMeterCircular", "Value", &RPMMeterCircular::SetValue);
    NamedSetters::Add<RPMMeterLinear, float>("RPMMeterLinear", "Value", &RPMMeterLinear::SetValue);
    NamedSetters::Add<RPMMeter, float>("RPMMeter", "Value", &RPMMeter::SetValue);
    NamedSetters::Add<Speedometer, float>("Speedometer", "Speed", &Speedometer::SetSpeed);
    NamedSetters::Add<ScoreMultipliedHandler, int>("ScoreMultipliedHandler", "SetMultiplier",
                                                   &ScoreMultipliedHandler::SetMultiplier);
    // For what the car reports as it begins and ends: in the oncoming lane, nitro ready, above the high speed.
    NamedSetters::Add<Widget, bool>("Widget", "Shown",
                                    [](Widget& widget, bool shown) { widget.SetAlpha(shown ? 1 : 0); });
}

Object& BuildRoot(bool portrait, Object& sounds) {
    Object& root = CreateRoot("Hud", {.MinSize = portrait ? glm::ivec2{720, 1280} : glm::ivec2{960, 720}});
    root.Add<UIRootUtils>();
    // Any one of the four conditions takes the keys away. The parts then leave out the caps and
    // use their touch sizes, for example 64 instead of 52 for the corner buttons.
    const bool hasKeys =
        !Device::IsPhone() && !portrait && !Config::Game::IsRunningOnMobileWebGL() && !Config::Game::IsYoutube();
    // This is a local, so a part may keep the objects that it refers to, but not the Host itself,
    // in a handler that runs later.
    const Host host{root, root.Add<UIManager>(), root.Add<UIEventForwarder>(), portrait, hasKeys};
    // Set before the parts are built, because PauseScreen copies the sound controller on to the
    // settings.
    host.Hud.SoundControllerObject = host.Events.SoundControllerObject = sounds;
    host.Events.UIManager = host.Hud;
    AddTutorial(host);

    Build(root, CrashOverlays(host));
    // Both anchor components below take this group's widget, so it has to exist before them. The
    // dimmer, offers, pause menu, results and loading overlay go on the root, outside that anchor.
    Object& race = Build(root, Group().Named("Race"));
    if (portrait) {
        host.Hud.PortraitBannerAnchor = root.Add<PortraitBannerAnchor>();
        host.Hud.PortraitBannerAnchor->ParentAnchor = race.Get<Widget>();
    } else {
        root.Add<IphoneXUI>().ParentAnchor = race.Get<Widget>();
    }
    Build(race, DrivingControls(host));
    Build(race, Nodes{LeftGauges(host), RightGauges(host)});
    Build(race, ProgressPanel(host));
    Build(race, RacePopUps(host));
    Build(race, Tutorial(host));
    Build(root, Dimmer().Bind(host.Hud.BGSprite));
    Build(root, Offers(host));
    Build(root, PauseScreen(host));
    BuildResults(root, host.Hud);
    host.Hud.LoadingScene = BuildLoadingOverlay(root);
    return root;
}

} // namespace

void BuildRaceHud() {
    // A named local, so the scope lasts until the function returns.
    const BuildScope whole;
    AddSetters();
    OutputManager::Instance();
    Object& sounds = BuildSoundController().Owner();
    // Both layouts share the message box, so its root has the units of either.
    BuildMessageBox(CreateRoot("Dialogs", {.Depth = 1, .MinSize = {720, 720}}), &sounds);
    auto& spawner = Object::Create("UIRootSpawner").Add<UIRootSpawner>();
    // An upright layout that cannot turn would only throw the landscape root away.
    if (!Config::Game::IsPortrait() || Config::Game::AutomaticOrientationEnabled()) {
        spawner.BakedLandscapeRoot = BuildRoot(false, sounds);
    }
    // The reference is a local of this function and the spawner may call later, hence the captured
    // Ref. Without the written return type the lambda would return an Object by value.
    spawner.PortraitVariantPrefab = [sounds = Ref(sounds)]() -> Object& { return BuildRoot(true, *sounds); };
    // Comes last, since both layouts must have been handed over by then.
    spawner.Spawn();
}

} // namespace vx::screens
