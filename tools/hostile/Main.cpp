// vortaxa-hostile: a game that lies. It takes the other seat of a room on the relay and says, from a script, what no
// honest game would: the game's own messages with impossible numbers, or at the wrong moment, and floods of idle
// connections. Scenarios run it beside a real game to show that the game and the relay hold. Loopback only.
#include "foundation/config/Game.h"
#include "foundation/config/Multiplayer.h"
#include "multiplayer/messages/RtmDataManipulator.h"
#include "multiplayer/sync/RtmView.h"
#include "platform/realtime/wire/Host.h"
#include "platform/realtime/wire/Protocol.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

namespace vx {
namespace {

using namespace RtmMessages;
using Clock = std::chrono::steady_clock;

// What the honest game asks the relay for, so that both land in one room.
using Config::Game::Multiplayer::ApplicationVersion;
using Config::Game::Multiplayer::GameVersion;
constexpr std::int64_t GameVariant = Config::Game::Multiplayer::RaceGameVariant;
using RtmDataManipulator::GameEventCode;
constexpr std::uint8_t EveryView = RtmView::AllViews;
constexpr std::uint8_t NoView = RtmView::NoViews;
constexpr float LeaderLaneX = Config::Game::Lines[2]; ///< The room's creator leads, and its car takes the inner lane.
constexpr double StateSeconds = 0.1;                  ///< As often as a game reports its car.
constexpr std::size_t MostConnections = 512;
constexpr const char* RandomPool = "rnd/AllP"; ///< Where a random search of any car's class meets

/// The names of the records, in the order of the message variant.
constexpr const char* Kinds[] = {"setup", "state", "ready",   "finish", "checkpoint",
                                 "start", "again", "version", "query"};

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsLoopback(const std::string& host) { return host.starts_with("127.") || host == "localhost"; }

class Hostile final : public wire::TransportListener {
public:
    Hostile(const wire::Endpoint& relay, const std::string& from)
        : mRelay(relay), mHost(wire::Endpoint{from, 0}, MostConnections), mStart(Clock::now()) {
        mMain = Open(true);
        if (!PumpUntil([this] { return mSeats[mMain].Welcomed; }, 10)) {
            throw Failure("the relay did not welcome us");
        }
    }

    void Run(std::istream& script) {
        std::string line;
        for (int number = 1; std::getline(script, line); ++number) {
            std::istringstream words(line.substr(0, line.find('#')));
            std::string command;
            if (!(words >> command)) {
                continue;
            }
            try {
                Do(command, words);
            } catch (const Failure& failure) {
                throw Failure(fmt::format("line {}: {}: {}", number, line, failure.what()));
            }
        }
    }

private:
    struct Seat {
        bool Welcomed = false;
        bool Joined = false;
        bool Refused = false;
        bool Gone = false;
        std::size_t Players = 0;
    };

    void Do(const std::string& command, std::istringstream& words) {
        const auto number = [&]<class T>(T fallback) {
            T value = fallback;
            words >> value;
            return value;
        };
        if (command == "join") {
            const std::string code = number(std::string());
            Join(mMain, code, number(2));
            Say(mSeats[mMain].Joined ? "joined" : "refused");
        } else if (command == "search") {
            Search(number(std::string(RandomPool)));
            Say(mSeats[mMain].Joined ? "searching" : "refused");
        } else if (command == "await-opponent") {
            Need(PumpUntil([this] { return mSeats[mMain].Players == 2; }, number(60.0)), "no opponent came");
            Say("opponent in the room");
        } else if (command == "await") {
            const std::string kind = number(std::string());
            const std::size_t before = mHeard[kind];
            Need(PumpUntil([&] { return mHeard[kind] > before; }, number(60.0)), "the opponent never sent " + kind);
            Say("heard " + kind);
        } else if (command == "send") {
            Send(words);
        } else if (command == "drive") {
            const double seconds = number(0.0);
            const float speed = number(0.0f);
            const std::string until = number(std::string()) == "until" ? number(std::string()) : std::string();
            Drive(seconds, speed, until);
        } else if (command == "every") {
            mStateSeconds = std::max(number(StateSeconds), 0.02);
        } else if (command == "lead") {
            mLead = number(0.0f);
            mLeadPerSecond = number(0.0f);
        } else if (command == "hop") {
            const double seconds = number(0.0);
            const float speed = number(0.0f);
            Hop(seconds, speed, number(0.0f));
        } else if (command == "shadow") {
            const double seconds = number(0.0);
            const float ahead = number(0.0f);
            bool apart = false;
            std::optional<float> until;
            for (std::string word; words >> word;) {
                apart = apart || word == "apart";
                if (word == "until") {
                    until = number(0.0f);
                }
            }
            Shadow(seconds, ahead, apart, until);
        } else if (command == "halt") {
            Halt(number(0.0));
        } else if (command == "wait") {
            Pump(number(0.0));
        } else if (command == "expect-opponent") {
            Need(mSeats[mMain].Players == 2 && !mSeats[mMain].Gone, "the opponent has left, or we were dropped");
            Say("opponent still in the room");
        } else if (command == "squat") {
            const std::string code = number(std::string());
            int seated = 0;
            for (int seat = 0; seat < 2; ++seat) {
                const wire::PeerId squatter = Open(true);
                Need(PumpUntil([&] { return mSeats[squatter].Welcomed; }, 10), "the relay did not welcome us");
                Join(squatter, code, 2);
                seated += int(mSeats[squatter].Joined);
            }
            Say(seated == 2 ? "squatting" : "refused");
        } else if (command == "flood") {
            Flood(number(0));
        } else if (command == "count") {
            Say(fmt::format("{} flooding connections left", std::ranges::count_if(mSeats, [this](const auto& seat) {
                                return seat.first != mMain && !seat.second.Gone && !seat.second.Joined;
                            })));
        } else {
            throw Failure("no such command");
        }
    }

    void Send(std::istringstream& words) {
        std::string kind;
        words >> kind;
        if (kind == "setup") {
            RoomSetup setup{.BodyColorRed = 255, .CarSelection = "FordFiesta"};
            words >> setup.RandomSeed >> setup.CarSelection >> setup.VehiclePerformanceIndex >>
                setup.MultiplayerRaceWins >> setup.DriverScore;
            Tell(setup);
        } else if (kind == "ready") {
            Tell(ReadyInfo{});
        } else if (kind == "start") {
            Tell(StartInfo{});
        } else if (kind == "again") {
            Tell(RaceAgain{});
        } else if (kind == "version") {
            Tell(VersionInfo{Config::Game::SoftwareVersion});
        } else if (kind == "finish") {
            float time = 0;
            Need(bool(words >> time), "a finish needs its time");
            Tell(FinishInfo{time});
        } else if (kind == "finish-before") {
            float seconds = 0;
            Need(bool(words >> seconds) && mHeardFinish, "a better finish needs the opponent's, and by how much");
            Tell(FinishInfo{*mHeardFinish - seconds});
            Say(fmt::format("claimed {:.2f}", *mHeardFinish - seconds));
        } else if (kind == "state") {
            PlayerState state{.PositionX = LeaderLaneX};
            Need(bool(words >> state.PositionZ >> state.SpeedMs), "a state needs z and a speed");
            Report(state);
        } else {
            throw Failure("no such message");
        }
        Pump(0.05);
    }

    /// Honest states of a car that drives on at that speed, in m/s, for so long or until a message of that kind comes:
    /// one every tenth of a second, or as often as `every` says.
    void Drive(double seconds, float speed, const std::string& until) {
        const std::size_t before = mHeard[until];
        for (const Clock::time_point end = Clock::now() + Seconds(seconds);
             Clock::now() < end && (until.empty() || mHeard[until] == before);) {
            mZ += speed * float(mStateSeconds);
            mLead += mLeadPerSecond * float(mStateSeconds);
            Report(PlayerState{.PositionX = mX, .PositionZ = mZ + mLead, .SpeedMs = speed});
            Pump(mStateSeconds);
        }
        Say(fmt::format("stopped at {:.0f} m", mZ));
    }

    /// As Drive, but every other state puts the car that many metres further on.
    void Hop(double seconds, float speed, float metres) {
        for (const Clock::time_point end = Clock::now() + Seconds(seconds); Clock::now() < end;) {
            mZ += speed * float(StateSeconds);
            mHopped = !mHopped;
            Report(PlayerState{.PositionX = LeaderLaneX, .PositionZ = mZ + (mHopped ? metres : 0), .SpeedMs = speed});
            Pump(StateSeconds);
        }
        Say(fmt::format("stopped at {:.0f} m", mZ));
    }

    /// States of a car that keeps that many metres ahead of the opponent's last state (behind it where negative), at
    /// its speed and in its lane, or `apart` in the outer lane on the other side of the road, for so long or until the
    /// opponent's car is that far on. Later `drive` states keep the lane.
    void Shadow(double seconds, float ahead, bool apart, std::optional<float> until) {
        for (const Clock::time_point end = Clock::now() + Seconds(seconds);
             Clock::now() < end && (!until || mHeardState.PositionZ < *until);) {
            PlayerState state = mHeardState;
            state.PositionZ = mZ = std::max(mZ, mHeardState.PositionZ + ahead);
            if (apart) {
                state.PositionX = mHeardState.PositionX < 0 ? Config::Game::Lines.back() : Config::Game::Lines.front();
            }
            mX = state.PositionX;
            Report(state);
            Pump(StateSeconds);
        }
        Say(fmt::format("shadowed to {:.0f} m, the other at {:.0f} m", mZ, mHeardState.PositionZ));
    }

    /// States of a car that stands where it is, whatever speed it had.
    void Halt(double seconds) {
        const float x = mHeardState.PositionX;
        for (const Clock::time_point end = Clock::now() + Seconds(seconds); Clock::now() < end;) {
            Report(PlayerState{.PositionX = x, .PositionZ = mZ});
            Pump(StateSeconds);
        }
        Say(fmt::format("halted at {:.0f} m", mZ));
    }

    void Flood(int count) {
        std::vector<wire::PeerId> flood;
        for (int each = 0; each < count; ++each) {
            flood.push_back(Open(true));
        }
        PumpUntil(
            [&] { return std::ranges::all_of(flood, [&](auto id) { return mSeats[id].Welcomed || mSeats[id].Gone; }); },
            5);
        Say(fmt::format("flood: {} of {} welcomed",
                        std::ranges::count_if(flood, [&](auto id) { return mSeats[id].Welcomed && !mSeats[id].Gone; }),
                        count));
    }

    wire::PeerId Open(bool greet) {
        const wire::PeerId id = mHost.Connect(mRelay);
        mSeats[id] = {};
        mGreet[id] = greet;
        return id;
    }

    void Join(wire::PeerId seat, const std::string& code, int size) {
        mHost.Send(seat,
                   wire::Encode(wire::Join{.Mode = wire::JoinMode::eJoinOrCreate,
                                           .RoomName = code,
                                           .Properties = {{"var", GameVariant}, {"frndVar", code}},
                                           .MaxPlayers = std::uint8_t(size),
                                           .Nickname = "HOSTILE"}),
                   wire::Delivery::eReliable);
        Need(PumpUntil([&] { return mSeats[seat].Joined || mSeats[seat].Refused || mSeats[seat].Gone; }, 10),
             "the relay did not answer the join");
    }

    /// As a random search does: into the oldest room of that pool with a free seat, or a new one.
    void Search(const std::string& pool) {
        mHost.Send(mMain,
                   wire::Encode(wire::Join{.Mode = wire::JoinMode::eJoinRandomOrCreate,
                                           .Properties = {{"var", GameVariant}, {"frndVar", pool}},
                                           .MaxPlayers = 2,
                                           .Nickname = "HOSTILE"}),
                   wire::Delivery::eReliable);
        Need(PumpUntil([&] { return mSeats[mMain].Joined || mSeats[mMain].Refused || mSeats[mMain].Gone; }, 10),
             "the relay did not answer the search");
    }

    void Tell(const Message& message) { Event(RtmDataManipulator::SerializeMessage(message, NoView), true); }
    void Report(const PlayerState& state) { Event(RtmDataManipulator::SerializeMessage(state, EveryView), false); }
    void Event(wire::Bytes payload, bool reliable) {
        mHost.Send(mMain, wire::Encode(wire::SendEvent{GameEventCode, std::move(payload)}),
                   reliable ? wire::Delivery::eReliable : wire::Delivery::eUnreliable);
    }

    void OnConnected(wire::PeerId peer) override {
        if (mGreet[peer]) {
            mHost.Send(peer, wire::Encode(wire::Hello{.GameVersion = GameVersion, .AppVersion = ApplicationVersion}),
                       wire::Delivery::eReliable);
        }
    }
    void OnPacket(wire::PeerId peer, wire::ByteView packet, wire::Delivery) override {
        const std::optional<wire::Notice> notice = wire::DecodeNotice(packet);
        Seat& seat = mSeats[peer];
        if (!notice) {
            return;
        }
        if (std::holds_alternative<wire::Welcome>(*notice)) {
            seat.Welcomed = true;
        } else if (const auto* joined = std::get_if<wire::Joined>(&*notice)) {
            seat.Joined = true;
            seat.Players = joined->Players.size();
        } else if (std::holds_alternative<wire::JoinRefused>(*notice)) {
            seat.Refused = true;
        } else if (std::holds_alternative<wire::PlayerEntered>(*notice)) {
            ++seat.Players;
        } else if (std::holds_alternative<wire::PlayerLeft>(*notice)) {
            --seat.Players;
        } else if (const auto* event = std::get_if<wire::RoomEvent>(&*notice); event && peer == mMain) {
            std::uint8_t view = 0;
            if (const std::optional<Message> message = RtmDataManipulator::DeserializeMessage(event->Payload, view)) {
                ++mHeard[Kinds[message->index()]];
                if (const auto* finish = std::get_if<FinishInfo>(&*message)) {
                    mHeardFinish = finish->Time;
                }
                if (const auto* state = std::get_if<PlayerState>(&*message)) {
                    mHeardState = *state;
                }
            }
        }
    }
    void OnDisconnected(wire::PeerId peer) override { mSeats[peer].Gone = true; }

    static Clock::duration Seconds(double seconds) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
    void Pump(double seconds) {
        PumpUntil([] { return false; }, seconds);
    }
    bool PumpUntil(const std::function<bool()>& condition, double seconds) {
        using namespace std::chrono_literals;
        for (const Clock::time_point end = Clock::now() + Seconds(seconds); !condition();) {
            if (Clock::now() >= end) {
                return false;
            }
            mHost.Service(*this, 5ms);
        }
        return true;
    }
    static void Need(bool condition, const std::string& otherwise) {
        if (!condition) {
            throw Failure(otherwise);
        }
    }
    void Say(const std::string& what) const {
        std::printf("%.1f %s\n", std::chrono::duration<double>(Clock::now() - mStart).count(), what.c_str());
        std::fflush(stdout);
    }

    wire::Endpoint mRelay;
    wire::Host mHost;
    Clock::time_point mStart;
    wire::PeerId mMain = 0;
    std::map<wire::PeerId, Seat> mSeats;
    std::map<wire::PeerId, bool> mGreet;
    std::map<std::string, std::size_t> mHeard;
    std::optional<float> mHeardFinish;
    float mZ = 0;
    float mX = LeaderLaneX; ///< The lane of `drive` states
    float mLead = 0;        ///< Metres that the states of `drive` put the car beyond where it drives
    float mLeadPerSecond = 0;
    double mStateSeconds = StateSeconds; ///< Between the states of `drive`
    bool mHopped = false;
    PlayerState mHeardState;
};

} // namespace
} // namespace vx

int main(int argc, char** argv) {
    std::string relay;
    std::string from = "127.0.0.1";
    std::string scriptFile;
    try {
        CLI::App app("A game that lies to the one in the other seat, for the tests. Loopback only.", "vortaxa-hostile");
        app.add_option("--relay", relay, "The relay's address")->type_name("127.X.Y.Z:PORT")->required();
        app.add_option("--from", from, "The loopback address to speak from");
        app.add_option("SCRIPT", scriptFile, "One command a line, or - for standard input")->required();
        CLI11_PARSE(app, argc, argv);

        const std::optional<vx::wire::Endpoint> endpoint = vx::wire::Endpoint::Parse(relay);
        if (!endpoint || !vx::IsLoopback(endpoint->Host) || !vx::IsLoopback(from)) {
            throw std::runtime_error("the relay and --from must be on loopback");
        }
        std::ifstream file;
        if (scriptFile != "-") {
            file.open(scriptFile);
            if (!file) {
                throw std::runtime_error("cannot read " + scriptFile);
            }
        }
        vx::Hostile hostile(*endpoint, from);
        hostile.Run(scriptFile == "-" ? std::cin : file);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vortaxa-hostile: %s\n", error.what());
        return 1;
    }
}
