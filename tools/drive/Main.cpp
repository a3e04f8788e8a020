// vortaxa-drive: runs the real game from a script, on a stepped clock and without a window.
#include "drive/Script.h"
#include "drive/Session.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <iostream>
#include <sstream>

namespace {

using namespace vx::Drive;

constexpr int StatusFailed = 1;
constexpr int StatusBadInput = 2;

// Options are bound by reference, so parsing writes straight into `options`, which must outlive
// the parse. Its initial values are the defaults that the help prints.
void Describe(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "vortaxa-drive " VORTAXA_VERSION);
    app.add_option("SCRIPT", options.Script, "The script's file, or - for standard input")->required();
    app.add_option("--profile", options.Profile, "The profile folder; by default a new empty one, removed afterwards");
    // One value per flag: otherwise, in `--setting A=1 race.txt`, the script's name would be taken
    // as a second setting.
    app.add_option("--setting", options.Settings, "KEY=VALUE, as for the game; may repeat")->allow_extra_args(false);
    app.add_option("--switch", options.Switches, "NAME=VALUE over a build switch; may repeat")->allow_extra_args(false);
    app.add_option("--seed", options.Seed, "The seed of the game's random numbers")->capture_default_str();
    app.add_option("--date", options.Date, "The wall clock at the start")->capture_default_str();
    app.add_option("--size", options.Size, "The window's size")->capture_default_str();
    app.add_option("--quality", options.Quality, "The picture's quality")
        ->check(CLI::IsMember({"auto", "full", "low"}));
    app.add_option("--record-sound", options.SoundFile, "Write the mixed sound to this WAV file");
    app.add_option("--link", options.Link, "The link that the game is started with");
    app.add_flag("--draw", options.Draw, "Draw every frame; otherwise only for `shot`");
    app.add_flag("--realtime", options.RealTime, "Pace the frames by the real clock, for online races");
    app.add_option("--course", options.CourseMetres, "Metres of an online race, shorter for tests")
        ->check(CLI::Range(100, 3000));
    app.add_option("--search", options.SearchSeconds, "Seconds until an online search fails, shorter for tests")
        ->check(CLI::Range(5.0f, 150.0f));
    app.add_flag("--verbose", options.Verbose, "Print the game's whole log");

    std::string commands = "Commands:";
    // The help is built from the same vocabulary that holds the commands, so a new command appears
    // in it without a change here.
    for (const auto& [name, command] : Vocabulary::Get().Commands) {
        commands += "\n  " + command.Usage;
    }
    app.footer(commands);
}

std::string ReadScript(const std::string& name) {
    // Standard input is read to its end before the first command runs, so commands cannot be fed
    // in one at a time.
    return name == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : vx::Files::Read(name);
}

/// Keeps `line` at the number of the line in hand, for the report of an exception.
void Run(const Options& options, size_t& line) {
    // All of it is checked first, so that a slip in the last line does not cost a long run.
    std::vector<Words> script;
    std::istringstream text(ReadScript(options.Script));
    for (std::string each; std::getline(text, each);) {
        ++line;
        // Blank lines are kept as empty entries, so that the second pass counts the same line
        // numbers as the file.
        if (!script.emplace_back(SplitLine(each)).empty()) {
            // The result is not needed; the lookup is made here for the error it raises.
            FindCommand(script.back());
        }
    }
    // While this is 0, a failure to set up the session is reported without a script line and as
    // bad input.
    line = 0;

    Session session(options);
    for (const Words& words : script) {
        ++line;
        if (!words.empty()) {
            session.Execute(words);
            // Output reaches a pipe or a log after each command, even if a later one ends the run.
            std::fflush(stdout);
        }
    }
    // The count still stands at the last line, so an error raised here is reported against it.
    session.Finish();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    // Declared outside the try block so that the handler can still read how far the script got.
    size_t line = 0;
    try {
        CLI::App app("Runs Vortaxa from a script.", "vortaxa-drive");
        Describe(app, options);
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& request) {
            return app.exit(request);
        }
        Run(options, line);
        return 0;
    } catch (const std::exception& error) {
        const std::string place = line > 0 ? fmt::format("{}:{}", options.Script, line) : "vortaxa-drive";
        fmt::print(stderr, "{}: {}\n", place, error.what());
        return line == 0 || dynamic_cast<const ScriptError*>(&error) ? StatusBadInput : StatusFailed;
    }
}
