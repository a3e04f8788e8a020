// vortaxa: the game in a window, on the real clock.
#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/window/FrameClock.h"
#include "engine/window/Window.h"
#include "platform/links/LinkInbox.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

namespace {

using namespace vx;

constexpr int StatusFailed = 1;
constexpr int StatusBadOption = 2;
constexpr int LargestWindow = 8192;
/// The computer may sleep or have its clock set, which no frame's duration shows.
constexpr int FramesBetweenClockChecks = 60;

// What the command line fills in. The seed is drawn when the object is made, so it differs from
// run to run unless --seed replaces it.
struct Options {
    EngineDesc Game{.Seed = std::random_device{}(), .Save = Content::SaveMarks()};
    WindowDesc Frame{.Title = "Vortaxa"};
    bool Verbose = false;
};

void ReadSize(const std::string& text, WindowDesc& window) {
    std::istringstream stream(text);
    char cross = 0;
    // The end of the text must follow the height directly, so "1280x720" passes while "1280x720p"
    // and "1280x" are refused. Each side must then lie within 1 and 8192.
    const bool isRead = stream >> window.Width >> cross >> window.Height && cross == 'x' && stream.eof();
    if (!isRead || std::min(window.Width, window.Height) < 1 || std::max(window.Width, window.Height) > LargestWindow) {
        throw CLI::ValidationError("--size", "needs a size such as 1280x720, not \"" + text + '"');
    }
}

void Describe(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "vortaxa " VORTAXA_VERSION);
    app.add_option("LINK", options.Game.LaunchAddress, "An invitation link to follow");
    app.add_option("--profile", options.Game.ProfileFolder,
                   "The folder of the player's data; by default in the XDG data folder");
    // Each --setting takes just one value. Otherwise the list would also swallow an invitation
    // link that follows it.
    app.add_option("--setting", options.Game.Settings, "KEY=VALUE, over the profile's settings.toml; may repeat")
        ->allow_extra_args(false);
    app.add_option_function<std::string>(
        "--size", [&options](const std::string& text) { ReadSize(text, options.Frame); }, "The window's size, as WxH");
    app.add_flag("--fullscreen", options.Frame.IsFullScreen, "Fill the screen");
    // Becomes an ordinary setting, such as "graphics.quality=low", which Play reads back through
    // Settings once the engine runs.
    app.add_option_function<std::string>(
           "--quality",
           [&options](const std::string& level) { options.Game.Settings.push_back("graphics.quality=" + level); },
           "The picture's quality")
        ->check(CLI::IsMember({"auto", "full", "low"}));
    app.add_option("--seed", options.Game.Seed, "The seed of the game's random numbers; by default a new one");
    app.add_flag("--verbose", options.Verbose, "Print the game's whole log");
}

// Builds the game from the engine outwards, then runs frames until something asks to quit. The
// locals go in reverse order, so mixer, renderer and window are gone before the engine that they
// were made under.
void Play(Options options) {
    Log::SetVerbose(options.Verbose);
    std::signal(SIGINT, SIG_DFL); // The window takes it over, unless a shell has left it ignored.
    Engine engine(options.Game);
    Content::Install(); // Before the window, so that settings it refuses are told without one.
    Clock::SetFromSystem();
    // Either the option or the setting is enough for a full screen. Settings can be read here
    // because the engine already exists.
    options.Frame.IsFullScreen |= Settings::Flag("graphics.fullscreen");
    Window window(options.Frame);
    const std::unique_ptr<Renderer> renderer = Renderer::OnScreen();
    // Has to wait for the renderer, since the choice also depends on whether it draws in software.
    Quality::Choose(Settings::Text("graphics.quality"), renderer->IsSoftware());
    Log::Info("Drawing in a window of {}x{} at {} quality", Screen::Width(), Screen::Height(),
              Quality::IsLow() ? "low" : "full");
    Mixer mixer(Mixer::Output::eDevice);
    // The entry scene is asked for last, when quality and sound are settled.
    Content::Start();

    FrameClock clock;
    while (!Engine::IsQuitRequested()) {
        const float seconds = clock.Wait(Time::TargetFrameRate());
        if (Time::FrameCount() % FramesBetweenClockChecks == 0) {
            Clock::SetFromSystem();
        }
        engine.Frame(seconds, window.TakeEvents());
        mixer.Update();
        // A minimised window skips only the drawing: the game and its sound go on.
        if (!window.IsMinimised()) {
            renderer->Draw();
            window.Present();
        }
    }
}

/// Plays, unless a game that is running on the profile takes the link over.
void Launch(Options options) {
    // Settled before the link is handed over, so that the search for a running game and a game
    // started here use the same folder.
    if (options.Game.ProfileFolder.empty()) {
        options.Game.ProfileFolder = Profile::DefaultFolder();
    }
    const std::string& link = options.Game.LaunchAddress;
    // Without a link there is nothing to hand over, and the game starts at once. When another game
    // takes the link, this process ends with status 0 and never opens a window.
    if (link.empty() || !LinkInbox::HandOver(options.Game.ProfileFolder, link)) {
        Play(std::move(options));
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        CLI::App app("Vortaxa: race through endless traffic.", "vortaxa");
        Describe(app, options);
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& request) {
            return app.exit(request);
        }
        Launch(std::move(options));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vortaxa: {}\n", error.what());
        // Errors in the options, among them the one that ReadSize throws, give 2. Whatever else
        // fails, before or during play, gives 1.
        return dynamic_cast<const CLI::ParseError*>(&error) ? StatusBadOption : StatusFailed;
    }
}
