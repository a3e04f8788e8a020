// vortaxa-relay: the server that brings two games together and passes their messages on.
#include "relay/RelayServer.h"

#include <CLI/CLI.hpp>
#include <fmt/chrono.h>

#include <csignal>

namespace {

// Set by the signal handler and watched by the server's loop. It is global because a handler can
// capture nothing.
std::atomic<bool> stopRequested = false;

// Stamps a line with the time in UTC and writes it at once. Without the flush, output to a file or
// pipe would sit in a buffer, and a program that waits for the first line to learn the port would
// wait in vain.
void PrintLine(const std::string& line) {
    const std::string stamped = fmt::format("{:%Y-%m-%dT%H:%M:%SZ} {}\n", fmt::gmtime(std::time(nullptr)), line);
    // A log that cannot be written is no reason to end anybody's race.
    std::fputs(stamped.c_str(), stdout);
    std::fflush(stdout);
}

// Runs the server until a signal asks it to stop. The address is checked before anything is
// changed, and the handlers are in place before the server exists, so a signal during its start is
// kept in the flag for RunUntil.
void Serve(const std::string& listen, std::size_t maxPlayers, const vx::relay::Limits& rules) {
    const std::optional<vx::wire::Endpoint> endpoint = vx::wire::Endpoint::Parse(listen);
    if (!endpoint) {
        throw std::runtime_error(fmt::format("--listen: '{}' is not HOST:PORT", listen));
    }
    // When the reader of a piped log goes away, the next write would otherwise kill the process.
    // Ignored, the signal leaves just a failed write, which PrintLine passes over.
    std::signal(SIGPIPE, SIG_IGN);
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { stopRequested = true; });
    }
    vx::relay::RelayServer server({.Listen = *endpoint, .MaxPlayers = maxPlayers, .Rules = rules, .Log = PrintLine});
    PrintLine(fmt::format("listening on {}:{}", endpoint->Host, server.Port()));
    server.RunUntil(stopRequested);
    PrintLine("stopped");
}

} // namespace

int main(int argc, char** argv) {
    std::string listen(vx::wire::DefaultRelayAddress);
    // The values set here and in Limits are the defaults that the help shows, as
    // capture_default_str reads them when each option is declared.
    std::size_t maxPlayers = vx::wire::Host::MaxPeers;
    vx::relay::Limits rules;
    try {
        CLI::App app("The server for Vortaxa's online races.", "vortaxa-relay");
        app.set_version_flag("--version", "vortaxa-relay " VORTAXA_VERSION);
        app.add_option("--listen", listen, "The UDP address; 0.0.0.0 is every network, and port 0 any free one")
            ->type_name("HOST:PORT")
            ->capture_default_str();
        // A race needs two players, so this limit and the seats per address start at 2. Both ends
        // of a range are allowed.
        app.add_option("--max-players", maxPlayers, "How many games may be connected at once")
            ->check(CLI::Range(std::size_t{2}, vx::wire::Host::MaxPeers))
            ->capture_default_str();
        app.add_option(
               "--seats-per-address", rules.SeatsPerAddress,
               "How many of them may come from one address; players behind a carrier's shared address need more")
            ->check(CLI::Range(std::size_t{2}, vx::wire::Host::MaxPeers))
            ->capture_default_str();
        app.add_option("--idle-limit", rules.IdleSeconds, "Seconds that a game may stay connected out of any room")
            ->check(CLI::Range(1.0, 3600.0))
            ->capture_default_str();
        app.add_option("--waiting-limit", rules.WaitingSeconds,
                       "Seconds that a room may wait for its players to race, from its creation")
            ->check(CLI::Range(1.0, 3600.0))
            ->capture_default_str();
        app.add_option("--quiet-limit", rules.QuietSeconds,
                       "Seconds that a room which raced may go without a word from either player")
            ->check(CLI::Range(1.0, 86400.0))
            ->capture_default_str();
        app.add_option("--waiting-rooms-per-address", rules.WaitingRoomsPerAddress,
                       "How many rooms waiting to race may hold a player from one address")
            ->check(CLI::Range(std::size_t{1}, vx::wire::Host::MaxPeers))
            ->capture_default_str();
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& answered) {
            return app.exit(answered);
        }
        Serve(listen, maxPlayers, rules);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vortaxa-relay: %s\n", error.what());
        return 1;
    }
}
