// vortaxa-lag: a bad network on loopback. Games connect to it in place of the relay, and it delays,
// reorders and loses their packets in both directions.
#include <CLI/CLI.hpp>

#include <arpa/inet.h>
#include <poll.h>

#include <chrono>
#include <map>
#include <random>
#include <system_error>

namespace {

using Clock = std::chrono::steady_clock;

struct Conditions {
    int DelayMs = 0;
    int JitterMs = 0;
    double LossPercent = 0;
    unsigned Seed = 1;
};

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

class Proxy {
public:
    Proxy(std::uint16_t port, std::uint16_t relayPort, const Conditions& conditions)
        : mRelayPort(relayPort), mConditions(conditions), mRandom(conditions.Seed) {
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
            poll(mSockets.data(), mSockets.size(), mInFlight.empty() ? -1 : 1);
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
        std::vector<char> Bytes;
    };

    int Front() const { return mSockets.front().fd; }

    void Watch(int socket, std::uint16_t gamePort) {
        mSockets.push_back({.fd = socket, .events = POLLIN});
        mGamePorts.push_back(gamePort);
    }

    // Each game gets a socket of its own towards the relay, which tells its players apart by their ports.
    int SocketFor(std::uint16_t gamePort) {
        const auto index = std::size_t(std::find(mGamePorts.begin(), mGamePorts.end(), gamePort) - mGamePorts.begin());
        if (index == mGamePorts.size()) {
            Watch(OpenSocket(0), gamePort);
        }
        return mSockets[index].fd;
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
        if (std::bernoulli_distribution(mConditions.LossPercent / 100)(mRandom)) {
            return true;
        }
        const int jitter = std::uniform_int_distribution(-mConditions.JitterMs, mConditions.JitterMs)(mRandom);
        const bool fromGame = index == 0;
        mInFlight.emplace(Clock::now() + std::chrono::milliseconds(mConditions.DelayMs + jitter),
                          Datagram{fromGame ? SocketFor(ntohs(from.sin_port)) : Front(),
                                   fromGame ? mRelayPort : mGamePorts[index],
                                   {buffer, buffer + size}});
        return true;
    }

    void DeliverDue() {
        for (; !mInFlight.empty() && mInFlight.begin()->first <= Clock::now(); mInFlight.erase(mInFlight.begin())) {
            const Datagram& due = mInFlight.begin()->second;
            const sockaddr_in to = Loopback(due.To);
            sendto(due.Socket, due.Bytes.data(), due.Bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                   sizeof to);
        }
    }

    std::uint16_t mRelayPort;
    Conditions mConditions;
    std::mt19937 mRandom;
    std::vector<pollfd> mSockets;          ///< The first faces the games.
    std::vector<std::uint16_t> mGamePorts; ///< Whose each socket is.
    std::multimap<Clock::time_point, Datagram> mInFlight;
};

} // namespace

int main(int argc, char** argv) {
    try {
        std::uint16_t port = 0;
        std::uint16_t relayPort = 0;
        Conditions conditions;
        CLI::App app("Puts a bad network between games and a relay, all on loopback.", "vortaxa-lag");
        app.add_option("--relay-port", relayPort, "The relay's port")->required();
        app.add_option("--port", port, "The port for the games; by default any free one");
        app.add_option("--delay", conditions.DelayMs, "Milliseconds, each way")->check(CLI::NonNegativeNumber);
        app.add_option("--jitter", conditions.JitterMs, "Milliseconds more or less")->check(CLI::NonNegativeNumber);
        app.add_option("--loss", conditions.LossPercent, "Percent, each way")->check(CLI::Range(0.0, 100.0));
        app.add_option("--seed", conditions.Seed, "For the jitter and the losses");
        CLI11_PARSE(app, argc, argv);

        Proxy proxy(port, relayPort, conditions);
        std::printf("listening on 127.0.0.1:%d\n", proxy.Port());
        std::fflush(stdout);
        proxy.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vortaxa-lag: %s\n", error.what());
        return 1;
    }
}
