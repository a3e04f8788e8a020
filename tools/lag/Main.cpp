// vortaxa-lag: a bad network on loopback. Games connect to it in place of the relay, and it delays, jitters, loses,
// duplicates and reorders their packets, each direction on its own terms, and can cut one game off for good or for a
// while.
#include <CLI/CLI.hpp>

#include <arpa/inet.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <random>
#include <system_error>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// What happens to the packets of one direction.
struct Conditions {
    double DelayMs = 0;
    double JitterMs = 0; ///< Uniform, more or less
    double LossPercent = 0;
    double DuplicatePercent = 0;
    double ReorderPercent = 0; ///< Held back by ReorderMs more, so that those behind it overtake it
    double ReorderMs = 100;    ///< A car state every 0.1 s: one that waits this long is overtaken by the next
};

enum EDirection { eToRelay, eToGame };

std::atomic<bool> gCutNow = false;      ///< SIGUSR1
std::atomic<bool> gBlackoutNow = false; ///< SIGUSR2

sockaddr_in Loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int OpenSocket(std::uint16_t port) {
    const sockaddr_in address = Loopback(port);
    const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    if (handle < 0 || bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open a socket");
    }
    return handle;
}

struct Cut {
    std::size_t Game = 1;        ///< Counted in the order in which the games first spoke, from 1
    std::optional<double> After; ///< Seconds from the start; SIGUSR1 cuts at once
    double BlackoutSeconds = 0;  ///< How long SIGUSR2 cuts the game off, both ways
};

class Proxy {
public:
    Proxy(std::uint16_t port, std::uint16_t relayPort, const std::array<Conditions, 2>& conditions, Cut cut,
          unsigned seed, bool reportsSilences)
        : mRelayPort(relayPort), mConditions(conditions), mCut(cut), mReportsSilences(reportsSilences), mRandom(seed) {
        Watch(OpenSocket(port), 0);
    }

    std::uint16_t Port() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(Front(), reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    [[noreturn]] void Run() {
        for (;;) {
            poll(mSockets.data(), mSockets.size(), mInFlight.empty() ? 50 : 1);
            CutIfDue();
            for (std::size_t index = 0; index < mSockets.size(); ++index) {
                while (Receive(index)) {
                }
            }
            DeliverDue();
        }
    }

private:
    struct Datagram {
        int Socket;
        std::uint16_t To;
        std::size_t Game; ///< Whose it is, either way
        std::vector<char> Bytes;
    };

    int Front() const { return mSockets.front().fd; }

    void Watch(int socket, std::uint16_t gamePort) {
        mSockets.push_back({.fd = socket, .events = POLLIN});
        mGamePorts.push_back(gamePort);
    }

    // Each game gets a socket of its own towards the relay, which tells its players apart by their ports.
    std::size_t IndexFor(std::uint16_t gamePort) {
        const auto index = std::size_t(std::find(mGamePorts.begin(), mGamePorts.end(), gamePort) - mGamePorts.begin());
        if (index == mGamePorts.size()) {
            Watch(OpenSocket(0), gamePort);
        }
        return index;
    }

    void CutIfDue() {
        const bool isDue = mCut.After && std::chrono::duration<double>(Clock::now() - mStart).count() >= *mCut.After;
        if ((gCutNow.exchange(false) || isDue) && !mCutIndex) {
            mCut.After.reset();
            mCutIndex = mCut.Game; // index 0 is the games' side, so the n-th game's socket is index n
            std::printf("cut game %zu\n", mCut.Game);
            std::fflush(stdout);
        }
        if (gBlackoutNow.exchange(false)) {
            mBlackoutUntil = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(mCut.BlackoutSeconds));
            std::printf("blacked out game %zu for %.1f s\n", mCut.Game, mCut.BlackoutSeconds);
            std::fflush(stdout);
        }
    }

    /// As a game's own link would fail: what it sends is lost, and so is what would reach it meanwhile. What it sent
    /// before is already on its way.
    bool IsBlackedOut(std::size_t game) const {
        return game == mCut.Game && mBlackoutUntil && Clock::now() < *mBlackoutUntil;
    }

    bool Receive(std::size_t index) {
        char buffer[4096];
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        const ssize_t size =
            recvfrom(mSockets[index].fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
        if (size < 0) {
            return false;
        }
        const bool fromGame = index == 0;
        const std::size_t game = fromGame ? IndexFor(ntohs(from.sin_port)) : index;
        if (mCutIndex == game || (fromGame && IsBlackedOut(game))) {
            return true;
        }
        const Conditions& terms = mConditions[fromGame ? eToRelay : eToGame];
        const auto chance = [this](double percent) { return std::bernoulli_distribution(percent / 100)(mRandom); };
        if (chance(terms.LossPercent)) {
            return true;
        }
        if (mReportsSilences) {
            ReportSilence(game,
                          fromGame ? eToRelay : eToGame); // as the other end will hear it, give or take the jitter
        }
        const Datagram datagram{fromGame ? mSockets[game].fd : Front(),
                                fromGame ? mRelayPort : mGamePorts[game],
                                game,
                                {buffer, buffer + size}};
        for (int copies = chance(terms.DuplicatePercent) ? 2 : 1; copies > 0; --copies) {
            double wait = terms.DelayMs + std::uniform_real_distribution(-terms.JitterMs, terms.JitterMs)(mRandom);
            wait += chance(terms.ReorderPercent) ? terms.ReorderMs : 0;
            const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(Milliseconds(wait));
            mInFlight.emplace(due, datagram);
        }
        return true;
    }

    /// Prints each new longest silence of a game, in each direction, as it ends: what a limit on silence must outlast.
    void ReportSilence(std::size_t game, EDirection direction) {
        const auto now = Clock::now();
        const auto [last, isNew] = mLastHeard.try_emplace({game, direction}, now);
        const double silence = Milliseconds(now - last->second).count();
        last->second = now;
        if (double& longest = mLongestSilence[{game, direction}]; !isNew && silence > longest) {
            longest = silence;
            std::printf("game %zu, towards the %s: silent for %.0f ms\n", game,
                        direction == eToRelay ? "relay" : "game", silence);
            std::fflush(stdout);
        }
    }

    void DeliverDue() {
        for (; !mInFlight.empty() && mInFlight.begin()->first <= Clock::now(); mInFlight.erase(mInFlight.begin())) {
            const Datagram& due = mInFlight.begin()->second;
            if (due.Socket == Front() && IsBlackedOut(due.Game)) {
                continue;
            }
            const sockaddr_in to = Loopback(due.To);
            sendto(due.Socket, due.Bytes.data(), due.Bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                   sizeof to);
        }
    }

    std::uint16_t mRelayPort;
    std::array<Conditions, 2> mConditions;
    Cut mCut;
    std::optional<std::size_t> mCutIndex;
    std::optional<Clock::time_point> mBlackoutUntil;
    bool mReportsSilences = false;
    std::map<std::pair<std::size_t, EDirection>, Clock::time_point> mLastHeard;
    std::map<std::pair<std::size_t, EDirection>, double> mLongestSilence;
    Clock::time_point mStart = Clock::now();
    std::mt19937 mRandom;
    std::vector<pollfd> mSockets;          ///< The first faces the games.
    std::vector<std::uint16_t> mGamePorts; ///< Whose each socket is.
    std::multimap<Clock::time_point, Datagram> mInFlight;
};

/// `--NAME VALUE` sets both directions, `--NAME VALUE,VALUE` towards the relay and then towards the games.
void AddBothWays(CLI::App& app, const std::string& name, double Conditions::*field,
                 std::array<Conditions, 2>& conditions, const std::string& description, CLI::Validator check) {
    app.add_option_function<std::vector<double>>(
           "--" + name,
           [&conditions, field](const std::vector<double>& values) {
               conditions[eToRelay].*field = values.front();
               conditions[eToGame].*field = values.back();
           },
           description + "; one value for both ways, or TO_RELAY,TO_GAME")
        ->delimiter(',')
        ->expected(1, 2)
        ->check(check);
}

} // namespace

int main(int argc, char** argv) {
    try {
        std::uint16_t port = 0;
        std::uint16_t relayPort = 0;
        std::array<Conditions, 2> conditions;
        Cut cut;
        unsigned seed = 1;
        CLI::App app("Puts a bad network between games and a relay, all on loopback.", "vortaxa-lag");
        app.add_option("--relay-port", relayPort, "The relay's port")->required();
        app.add_option("--port", port, "The port for the games; by default any free one");
        const CLI::Validator percent = CLI::Range(0.0, 100.0);
        AddBothWays(app, "delay", &Conditions::DelayMs, conditions, "Milliseconds", CLI::NonNegativeNumber);
        AddBothWays(app, "jitter", &Conditions::JitterMs, conditions, "Milliseconds more or less",
                    CLI::NonNegativeNumber);
        AddBothWays(app, "loss", &Conditions::LossPercent, conditions, "Percent", percent);
        AddBothWays(app, "duplicate", &Conditions::DuplicatePercent, conditions, "Percent sent twice", percent);
        AddBothWays(app, "reorder", &Conditions::ReorderPercent, conditions, "Percent held back", percent);
        AddBothWays(app, "reorder-by", &Conditions::ReorderMs, conditions, "Milliseconds that those wait more",
                    CLI::NonNegativeNumber);
        app.add_option("--cut-after", cut.After, "Seconds after which one game is cut off for good; SIGUSR1 cuts now")
            ->check(CLI::NonNegativeNumber);
        app.add_option("--blackout", cut.BlackoutSeconds,
                       "Seconds for which SIGUSR2 cuts one game off both ways, as a link that fails for a while")
            ->check(CLI::NonNegativeNumber);
        app.add_option("--cut-game", cut.Game, "Which game is cut: 1 for the first to speak, 2 for the next")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
        app.add_option("--seed", seed, "For the jitter, the losses, the copies and the reordering");
        bool reportsSilences = false;
        app.add_flag("--silences", reportsSilences,
                     "Print each game's longest silence each way, as the network has it");
        CLI11_PARSE(app, argc, argv);

        std::signal(SIGUSR1, [](int) { gCutNow = true; });
        std::signal(SIGUSR2, [](int) { gBlackoutNow = true; });
        Proxy proxy(port, relayPort, conditions, cut, seed, reportsSilences);
        std::printf("listening on 127.0.0.1:%d\n", proxy.Port());
        std::fflush(stdout);
        proxy.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vortaxa-lag: %s\n", error.what());
        return 1;
    }
}
