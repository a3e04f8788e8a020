// Many races at once through the real relay program, on loopback. The time of a message runs from one game's send
// to the other's receipt, so it includes both sockets and the load generator's own queueing.
#include "engine/storage/Files.h"
#include "platform/realtime/wire/Host.h"
#include "platform/realtime/wire/Protocol.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

namespace vx {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double StatesPerSecond = 12; // One every 0.1 s of a race that runs at 1.2 times real time.
// The whole payload, with the send time at its front: an 8-byte clock value leaves 30 bytes of
// padding.
constexpr size_t StateBytes = 38;
constexpr auto RaceTime = 10s;

// Runs the relay as a child process for as long as the object lives. The child's standard output
// goes to a log in a temporary folder, and Address reads the port from there, since port 0 lets
// the system choose one. The destructor waits for the child to end before the folder, a member, is
// removed.
class RelayProcess {
public:
    RelayProcess() {
        // The link resolves to the running benchmark, so the relay must lie in the same folder.
        std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vortaxa-relay");
        std::string listen = "--listen=127.0.0.1:0";
        std::string seats = "--seats-per-address=4095"; // Every player comes from loopback.
        std::string waiting = "--waiting-rooms-per-address=4095";
        char* arguments[] = {program.data(), listen.data(), seats.data(), waiting.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, LogFile().c_str(), O_WRONLY | O_CREAT,
                                         S_IRUSR | S_IWUSR);
        const int error = posix_spawn(&mId, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            throw std::system_error(error, std::generic_category(), program);
        }
    }
    ~RelayProcess() {
        kill(mId, SIGTERM);
        waitpid(mId, nullptr, 0);
    }

    wire::Endpoint Address() const {
        for (int tries = 0; tries < 500 && std::filesystem::is_empty(LogFile()); ++tries) {
            std::this_thread::sleep_for(10ms);
        }
        const std::string log = Files::Read(LogFile());
        const std::string firstLine = log.substr(0, log.find('\n'));
        return wire::Endpoint::Parse(firstLine.substr(firstLine.rfind(' ') + 1)).value();
    }
    double PeakMebibytes() const {
        // Linux gives the peak resident size in kB. The number's parsing skips the blanks before
        // it and stops at the unit, so "51200 kB" becomes 50 MiB.
        const std::string status = Files::Read("/proc/" + std::to_string(mId) + "/status");
        const std::string_view field = "VmHWM:";
        return std::stod(status.substr(status.find(field) + field.size())) / 1024;
    }
    double ProcessorSeconds() const {
        clockid_t clock = 0;
        timespec used{};
        // This clock counts the processor time of all the child's threads since it started, so a
        // caller needs the difference of two readings.
        clock_getcpuclockid(mId, &clock);
        clock_gettime(clock, &used);
        return double(used.tv_sec) + double(used.tv_nsec) * 1e-9;
    }

private:
    std::filesystem::path LogFile() const { return mFolder.Path() / "relay.log"; }

    Files::TemporaryFolder mFolder;
    pid_t mId = 0;
};

// The load generator: every player is a peer of one host, served by one thread. Gather must
// succeed before Race is called. Both drive the host through Service, and the callbacks below do
// the counting in mPaired and Milliseconds.
class Racers final : public wire::TransportListener {
public:
    explicit Racers(size_t count) : mHost(count), mCount(count) {}

    bool Gather(const wire::Endpoint& relay) {
        constexpr size_t AtOnce = 50;
        const Clock::time_point deadline = Clock::now() + 30s;
        for (size_t started = 0; mPaired < mCount && Clock::now() < deadline; mHost.Service(*this, 1ms)) {
            // Keeps at most 50 players on their way at once. With 2,000 players the first pass
            // starts 50, and once 2 are paired the limit rises to 52, so the relay never meets all
            // the connections together.
            for (; started < std::min(mCount, mPaired + AtOnce); ++started) {
                mHost.Connect(relay);
            }
        }
        return mPaired == mCount;
    }

    void Race() {
        const Clock::time_point start = Clock::now();
        for (; Clock::now() < start + RaceTime; mHost.Service(*this, 1ms)) {
            std::this_thread::sleep_for(500us); // As in the relay: a pass for each packet would take a whole core.
            // The number of messages due by now, not since the last pass, so a late pass catches
            // up and the rate holds. With 2,000 players 24,000 are due per second, which makes
            // 12,000 after half a second.
            const double due =
                std::chrono::duration<double>(Clock::now() - start).count() * StatesPerSecond * double(mCount);
            for (; double(Sent) < due; ++Sent) {
                wire::ByteWriter state;
                state.Put(Clock::now().time_since_epoch().count());
                state.Pad(StateBytes - sizeof(Clock::rep));
                // The players send in turn, which takes the host's peer ids to run from 0 to the
                // count less one.
                mHost.Send(wire::PeerId(Sent % mCount), wire::Encode(wire::SendEvent{0, state.Take()}),
                           wire::Delivery::eUnreliable);
            }
        }
        // Nothing more is sent, but messages still under way get 200 ms to arrive before they
        // count as lost.
        while (Clock::now() < start + RaceTime + 200ms) {
            mHost.Service(*this, 1ms);
        }
    }

    size_t Sent = 0;
    std::vector<double> Milliseconds;

private:
    void OnConnected(wire::PeerId peer) override {
        mHost.Send(peer, wire::Encode(wire::Hello{}), wire::Delivery::eReliable);
        mHost.Send(peer, wire::Encode(wire::Join{.Mode = wire::JoinMode::eJoinRandomOrCreate}),
                   wire::Delivery::eReliable);
    }
    void OnPacket(wire::PeerId, wire::ByteView packet, wire::Delivery) override {
        const wire::Notice notice = wire::DecodeNotice(packet).value();
        if (const auto* event = std::get_if<wire::RoomEvent>(&notice)) {
            // Sender and receiver share a process and so a steady clock, which lets the time in
            // the payload be subtracted directly.
            const Clock::time_point sent{Clock::duration(wire::ByteReader(event->Payload).Get<Clock::rep>())};
            Milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        } else if (std::holds_alternative<wire::PlayerEntered>(notice)) {
            // One notice stands for both players of a room, so it counts two.
            mPaired += 2;
        }
    }
    void OnDisconnected(wire::PeerId) override {}

    wire::Host mHost;
    size_t mCount;
    size_t mPaired = 0;
};

// The argument is the number of races, each with two players: 1000 makes 2,000 connections.
void RelayRaces(benchmark::State& state) {
    const RelayProcess relay;
    Racers racers(size_t(state.range(0)) * 2);
    if (!racers.Gather(relay.Address())) {
        state.SkipWithError("not every player found an opponent");
        return;
    }
    const double processorBefore = relay.ProcessorSeconds();
    for ([[maybe_unused]] auto pass : state) {
        racers.Race();
    }
    std::vector<double>& times = racers.Milliseconds;
    std::ranges::sort(times);
    const auto sent = double(racers.Sent);
    state.counters["messages"] = sent;
    state.counters["lost_pct"] = 100 * (1 - double(times.size()) / sent);
    // A share of the messages sent, not of those received, so a lost one counts as late. If 1,000
    // are sent, 990 arrive and 950 of them within 5 ms, this is 95.
    state.counters["within_5ms_pct"] = 100 * double(std::ranges::upper_bound(times, 5.0) - times.begin()) / sent;
    state.counters["p50_ms"] = times.at(times.size() / 2);
    state.counters["p99_ms"] = times.at(times.size() * 99 / 100);
    state.counters["relay_core_pct"] = 100 * (relay.ProcessorSeconds() - processorBefore) / double(RaceTime.count());
    state.counters["relay_peak_mib"] = relay.PeakMebibytes();
}
// A single iteration, because Sent carries over: a second Race would send nothing until its due
// count passed the first one's total. The processor share is likewise divided by one RaceTime.
BENCHMARK(RelayRaces)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace vx
