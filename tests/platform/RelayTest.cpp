/*
 * Checks the relay at two levels. The first tests drive it with no sockets: the fixture is itself
 * the relay's transport, feeds it encoded requests, moves its clock by hand and records what it
 * sends and whom it drops, so limits of many seconds are tested without waiting. The rest connect
 * real clients over loopback, where callbacks become lines of text that are compared in order; the
 * helpers that wait for reports keep dispatching the client meanwhile. For faults on the way, a
 * small datagram forwarder stands between a client and the relay and loses what a test tells it
 * to.
 */
#include "engine/core/Log.h"
#include "foundation/config/Multiplayer.h"
#include "platform/realtime/RoomClient.h"
#include "support/LoopbackRelay.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>

#include <algorithm>
#include <mutex>
#include <system_error>

namespace vx {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using wire::Delivery;
using wire::JoinMode;

// Names no room: two such joins meet through equal properties, so a test keeps players apart by
// giving them different pools.
wire::Join Random(const std::string& pool) {
    return {.Mode = JoinMode::eJoinRandomOrCreate,
            .Properties = {{"var", int64_t{Config::Game::Multiplayer::RaceGameVariant}}, {"frndVar", pool}}};
}

// Meets by name alone. The default mode creates the room when it is missing; eJoin is refused
// instead.
wire::Join Named(const std::string& name, JoinMode mode = JoinMode::eJoinOrCreate) {
    return {.Mode = mode, .RoomName = name};
}

// The relay's rules, without sockets.
class RelayRules : public testing::Test, public wire::Transport {
protected:
    // Passes itself on as the transport, so what the relay sends or drops lands in Heard and
    // Dropped. Four rooms are few enough for a test to fill the relay; the limits not named here
    // keep their defaults.
    explicit RelayRules(const relay::Limits& limits = {.MaxRooms = 4})
        : Relay(*this, limits, [](const std::string&) {}) {}

    // value() throws when a packet does not decode, so a malformed notice fails the test at the
    // moment it is sent.
    void Send(wire::PeerId peer, wire::ByteView packet, Delivery) override {
        Heard[peer].push_back(wire::DecodeNotice(packet).value());
    }
    // Records the drop and nothing more: the relay gets no OnDisconnected in return, and a test
    // may connect the same number again as a new peer.
    void Drop(wire::PeerId peer) override { Dropped.push_back(peer); }
    // Integer division puts a hundred peers behind one address: 100 to 199 share the first, and
    // 200 starts the next. Peers below 100 share the empty one.
    std::string AddressOf(wire::PeerId peer) const override {
        return peer < 100 ? "" : fmt::format("10.0.0.{}", peer / 100);
    }

    // Encodes the request first, so the relay decodes it as it would bytes from the network.
    void Say(wire::PeerId peer, wire::Request request) {
        Relay.OnPacket(peer, wire::Encode(std::move(request)), Delivery::eReliable);
    }
    // The order matters: a join from a peer that has not said hello gets it dropped, as peer 11 is
    // in the offenders' test.
    void Arrive(wire::PeerId peer, const wire::Join& join, const std::string& version = "1") {
        Relay.OnConnected(peer);
        Say(peer, wire::Hello{.GameVersion = version});
        Say(peer, join);
    }
    // Looks at the newest notice alone. std::get throws if that one is of another kind, and the
    // peer must have heard something, since back() on an empty vector is undefined.
    template <class Notice> Notice Last(wire::PeerId peer) { return std::get<Notice>(Heard[peer].back()); }

    std::map<wire::PeerId, std::vector<wire::Notice>> Heard;
    std::vector<wire::PeerId> Dropped;
    // Declared last, so it is built after the two records above and destroyed before them: a call
    // to Send or Drop from the relay finds them alive.
    relay::Relay Relay;
};

// Peers 1 to 4 each end up in a room of their own, which also uses up the four rooms allowed. From
// then on a join that matches nothing cannot create a room, so eCannotCreate means that no open
// seat was found.
TEST_F(RelayRules, RandomJoinsMeetOnlyWithEqualPropertiesAndVersions) {
    // The same properties as peer 4's join, but not a random one: peer 4 must create a room and
    // not land in this one, which a friend is to enter.
    wire::Join friendly = Random("pool");
    friendly.Mode = JoinMode::eJoinOrCreate;
    Arrive(1, friendly);
    Arrive(2, Random("other pool"));
    Arrive(3, Random("pool"), "2");
    Arrive(4, Random("pool"));
    for (wire::PeerId peer = 1; peer <= 4; ++peer) {
        EXPECT_TRUE(Last<wire::Joined>(peer).Created) << peer;
    }
    // Equal to peer 4 in properties and game version and different in AppVersion alone, which is
    // enough to keep them apart.
    Relay.OnConnected(7);
    Say(7, wire::Hello{.GameVersion = "1", .AppVersion = "another build"});
    Say(7, Random("pool"));
    EXPECT_EQ(Last<wire::JoinRefused>(7).Reason, wire::Refusal::eCannotCreate) << "not into 4's room";
    Arrive(5, Random("pool"));
    EXPECT_EQ(Last<wire::PlayerEntered>(4).Who.Number, 2U);
    // The one matching room now holds peers 4 and 5 and is full, and a fifth room is not allowed.
    Arrive(6, Random("pool"));
    EXPECT_EQ(Last<wire::JoinRefused>(6).Reason, wire::Refusal::eCannotCreate);
}

TEST_F(RelayRules, AFullOrClosedRoomTakesNobodyAndItsNameIsFreeOnceEmpty) {
    Arrive(1, Named("42", JoinMode::eJoin));
    EXPECT_EQ(Last<wire::JoinRefused>(1).Reason, wire::Refusal::eNoSuchRoom);
    // A refusal leaves the connection usable: the same peer asks again with no second hello, this
    // time in the mode that creates.
    Say(1, Named("42"));
    Arrive(2, Named("42"));
    Arrive(3, Named("42"));
    EXPECT_EQ(Last<wire::JoinRefused>(3).Reason, wire::Refusal::eRoomUnavailable);

    // Peer 2 had number 2, and its seat goes to peer 3 under number 3, so a late event from number
    // 2 cannot be taken for the newcomer's.
    Say(2, wire::Leave{});
    Say(3, Named("42"));
    EXPECT_EQ(Last<wire::Joined>(3).Self, 3U) << "numbers are never reused";
    // Closing outlasts the player who asked for it. Peer 1 still sits in the room, so the name
    // stays taken, and peer 2 is refused in spite of the free seat.
    Say(3, wire::CloseRoom{});
    Say(3, wire::Leave{});
    Say(2, Named("42"));
    EXPECT_EQ(Last<wire::JoinRefused>(2).Reason, wire::Refusal::eRoomUnavailable);

    // Peer 1 was the last one inside. Its disconnect ends the room, and the same name then creates
    // a new, open one.
    Relay.OnDisconnected(1);
    EXPECT_EQ(Relay.RoomCount(), 0U);
    Say(2, Named("42"));
    EXPECT_TRUE(Last<wire::Joined>(2).Created);
}

// Each offence is made by peer 9 from inside the rowdy room, so its neighbour, peer 3, must hear
// that it left, while the quiet room's count of notices stays as it was.
TEST_F(RelayRules, AnOffenderIsDroppedAndNoOtherRoomNotices) {
    Arrive(1, Named("quiet"));
    Arrive(2, Named("quiet"));
    Arrive(3, Named("rowdy"));
    const size_t heardInQuietRoom = Heard[1].size() + Heard[2].size();
    // A valid Leave with one byte too many: a request must fill its packet exactly.
    wire::Bytes trailing = wire::Encode(wire::Leave{});
    trailing.push_back(0);
    // In order: an empty packet, a first byte of 200, a trailing byte, a second hello, a join from
    // inside a room, and a thousand events at one moment of the relay's clock. The number says how
    // often the packet is sent.
    const std::vector<std::pair<wire::Bytes, int>> offences = {
        {{}, 1},
        {{200}, 1},
        {trailing, 1},
        {wire::Encode(wire::Hello{}), 1},
        {wire::Encode(Named("quiet")), 1},
        {wire::Encode(wire::SendEvent{}), 1000},
    };
    // Peer 9 arrives afresh in each round, which works only if the last round's drop gave its seat
    // back. The flood must also give one drop and not one for each packet that follows, or
    // ElementsAre(9) fails.
    for (const auto& [packet, times] : offences) {
        Arrive(9, Named("rowdy"));
        for (int i = 0; i < times; ++i) {
            Relay.OnPacket(9, packet, Delivery::eReliable);
        }
        EXPECT_THAT(std::exchange(Dropped, {}), ElementsAre(9));
        EXPECT_TRUE(std::holds_alternative<wire::PlayerLeft>(Heard[3].back()));
    }

    // Peer 10's name is one byte over the limit, and peer 11 joins without a hello. Peer 12 says
    // nothing at all, so it is the clock that drops it, within six seconds.
    Arrive(10, Named(std::string(wire::MaxNameBytes + 1, 'x')));
    Relay.OnConnected(11);
    Say(11, Named("quiet"));
    Relay.OnConnected(12);
    Relay.AdvanceTo(6);
    EXPECT_THAT(Dropped, ElementsAre(10, 11, 12));
    EXPECT_EQ(Heard[1].size() + Heard[2].size(), heardInQuietRoom);
}

// 1440 events over two minutes, twelve a second, must pass the limit that drops a peer for a
// thousand at once.
TEST_F(RelayRules, ARacersPaceIsNeverTooFast) {
    Arrive(1, Named("race"));
    Arrive(2, Named("race"));
    for (int tick = 0; tick < 12 * 120; ++tick) {
        // The divisor is a real number on purpose: with whole numbers the clock would stand still
        // for twelve ticks and then jump a second, and the events would come in bursts.
        Relay.AdvanceTo(tick / 12.0);
        Say(2, wire::SendEvent{0, {7}});
    }
    EXPECT_THAT(Dropped, IsEmpty());
    EXPECT_EQ(Last<wire::RoomEvent>(1).Sender, 2U);
    EXPECT_TRUE(std::holds_alternative<wire::Joined>(Heard[2].back())) << "nobody hears their own events";
}

// A room is for two, so that no size can keep a friend out; one address holds only its share of the seats, and a seat
// out of any room is given up after a while, however alive the connection.
TEST_F(RelayRules, NobodyHoldsSeatsOrCodesWithoutRacing) {
    // Refused outright, and the name is not held: peer 2 can create the room right after.
    wire::Join alone = Named("42");
    alone.MaxPlayers = 1;
    Arrive(1, alone);
    EXPECT_EQ(Last<wire::JoinRefused>(1).Reason, wire::Refusal::eCannotCreate);
    Arrive(2, Named("42"));
    EXPECT_TRUE(Last<wire::Joined>(2).Created);

    // The fixture changes MaxRooms alone, so a default Limits has the same seats and times as the
    // relay under test.
    const relay::Limits limits;
    // Eighteen connections from one address that may hold sixteen: 116 and 117 are dropped as they
    // connect. Peer 200 comes from another address and stays.
    for (wire::PeerId peer = 100; peer < 100 + limits.SeatsPerAddress + 2; ++peer) {
        Relay.OnConnected(peer);
    }
    Relay.OnConnected(200);
    EXPECT_THAT(std::exchange(Dropped, {}), ElementsAre(116, 117)) << "one address, one share";
    // A disconnect gives the seat back at once, so 117 gets in on its second attempt.
    Relay.OnDisconnected(100);
    Relay.OnConnected(117);
    EXPECT_THAT(Dropped, IsEmpty());

    for (const wire::PeerId peer : {101, 102, 103}) {
        Say(peer, wire::Hello{.GameVersion = "1"});
    }
    Say(102, Named("43"));
    Say(103, Named("43"));
    // Of the first address 101 to 115 and 117 are connected, and 200 from the second, seventeen in
    // all. Three of them have said hello, which leaves fourteen mute ones to drop.
    Relay.AdvanceTo(30);
    EXPECT_EQ(std::exchange(Dropped, {}).size(), 14U) << "the mute ones";
    // Leaves at second 30, and its time out of a room counts from here and not from its
    // connection: it outlives the first check below and goes at the second, 31 seconds later.
    Say(103, wire::Leave{});
    // Peer 1 was refused its room and 101 never asked for one. Both said hello, so it is the idle
    // limit that ends them.
    Relay.AdvanceTo(limits.IdleSeconds + 1);
    EXPECT_THAT(std::exchange(Dropped, {}), UnorderedElementsAre(1, 101)) << "waiting for no friend";
    Relay.AdvanceTo(limits.IdleSeconds + 31);
    EXPECT_THAT(Dropped, ElementsAre(103));
    // Peers 2 and 102 remain, each alone in a room: a seat in a room is not idle.
    EXPECT_EQ(Relay.PlayerCount(), 2U);
}

// A room waits for its players to race only so long, and one address waits in only so many rooms; a room that races
// is never cut.
struct WaitingRooms : RelayRules {
    // Takes the default limits, because these tests need more rooms at once than the four that the
    // base allows.
    WaitingRooms() : RelayRules({}) {}
};

// A room counts as racing once both of its players have sent an event. Four kinds are set up: both
// spoke, neither did, one did, and a player waiting alone.
TEST_F(WaitingRooms, OnlyARoomThatRacesStaysPastTheWaitingLimit) {
    const relay::Limits limits;
    const auto speak = [this](wire::PeerId peer) { Say(peer, wire::SendEvent{0, {1}}); };
    Arrive(1, Named("race"));
    Arrive(2, Named("race"));
    Arrive(3, Named("squat"));
    Arrive(4, Named("squat"));
    Arrive(5, Named("one-sided"));
    Arrive(6, Named("one-sided"));
    Arrive(7, Named("joined from afar"));
    for (const wire::PeerId peer : {1, 2, 5}) {
        speak(peer);
    }
    // Four rooms that one address opened and waits in, which is its whole allowance.
    for (wire::PeerId peer = 100; peer < 100 + limits.WaitingRoomsPerAddress; ++peer) {
        Arrive(peer, Named(fmt::format("alone {}", peer)));
        EXPECT_TRUE(Last<wire::Joined>(peer).Created) << peer;
    }
    Arrive(110, Named("one too many"));
    EXPECT_EQ(Last<wire::JoinRefused>(110).Reason, wire::Refusal::eCannotCreate) << "one address, so many rooms";
    // The same address as the refused peer 110, but the room was made by peer 7 from another one,
    // so it does not count against the allowance.
    Arrive(111, Named("joined from afar"));
    EXPECT_EQ(Last<wire::Joined>(111).Players.size(), 2U) << "a seat in someone else's room makes no room";
    speak(7);
    speak(111);
    // Peer 100 was alone, so its room ends with it, and the address may open another.
    Relay.OnDisconnected(100);
    Say(110, Named("one too many"));
    EXPECT_TRUE(Last<wire::Joined>(110).Created) << "once one of them has ended";

    Relay.AdvanceTo(limits.WaitingSeconds - 1);
    EXPECT_THAT(Dropped, IsEmpty());
    // The silent pair, the pair in which only peer 5 spoke, and the lone ones all go. The two
    // rooms where both spoke stay.
    Relay.AdvanceTo(limits.WaitingSeconds + 1);
    EXPECT_THAT(std::exchange(Dropped, {}), UnorderedElementsAre(3, 4, 5, 6, 101, 102, 103, 110));
    // Steps of half the quiet limit, so the gap between two words stays below it. One speaker in
    // each room is enough to keep both players there.
    for (double now = limits.WaitingSeconds + 1; now < 100 * limits.WaitingSeconds; now += limits.QuietSeconds / 2) {
        Relay.AdvanceTo(now);
        speak(2);
        speak(7);
    }
    EXPECT_THAT(Dropped, IsEmpty()) << "while its players speak";
    EXPECT_EQ(Last<wire::RoomEvent>(1).Sender, 2U);
    EXPECT_EQ(Relay.PlayerCount(), 4U);
}

// A room that raced and then went quiet holds seats that nobody uses: one address cannot keep its eight for good. A
// word from either player, such as a rematch asked for after a long look at the result, keeps the room.
TEST_F(WaitingRooms, ARoomThatRacedIsLetGoOnceItsPlayersHaveLongBeenQuiet) {
    // Sixteen seats make eight rooms of two, more than the address may wait in at once. It works
    // because both players speak before the next room is opened, which makes it a racing room.
    const relay::Limits limits;
    const auto speak = [this](wire::PeerId peer) { Say(peer, wire::SendEvent{0, {1}}); };
    const wire::PeerId rooms = limits.SeatsPerAddress / 2;
    for (wire::PeerId room = 0; room < rooms; ++room) {
        for (const wire::PeerId peer : {100 + 2 * room, 101 + 2 * room}) {
            Arrive(peer, Named(fmt::format("room {}", room)));
            speak(peer);
        }
    }
    Arrive(1, Named("rematch"));
    Arrive(2, Named("rematch"));
    speak(1);
    speak(2);
    EXPECT_EQ(Relay.RoomCount(), rooms + 1);

    // One second before the limit peer 2 speaks, which restarts its room's count. The other rooms
    // last spoke at second 0.
    Relay.AdvanceTo(limits.QuietSeconds - 1);
    speak(2);
    EXPECT_THAT(Dropped, IsEmpty());
    Relay.AdvanceTo(limits.QuietSeconds + 1);
    EXPECT_EQ(std::exchange(Dropped, {}).size(), limits.SeatsPerAddress);
    EXPECT_EQ(Relay.RoomCount(), 1U);
    // QuietSeconds - 1 after peer 2's word, so just inside the limit; two seconds later it is
    // QuietSeconds + 1, and both players go, although peer 1 said nothing since the start.
    Relay.AdvanceTo(2 * limits.QuietSeconds - 2);
    EXPECT_THAT(Dropped, IsEmpty()) << "asked for a rematch";
    Relay.AdvanceTo(2 * limits.QuietSeconds);
    EXPECT_THAT(Dropped, UnorderedElementsAre(1, 2));
    EXPECT_EQ(Relay.RoomCount(), 0U);
}

// A real client that writes down what it is told.
struct Player : realtime::RoomListener {
    // Connects at once, in the constructor's body, when both members exist. A test sees the
    // outcome as its first report.
    explicit Player(const std::string& address, std::chrono::milliseconds timeout = 20s,
                    std::chrono::milliseconds silenceLimit = wire::Host::DefaultSilenceLimit) {
        Client.Connect({.Address = address, .Timeout = timeout, .SilenceLimit = silenceLimit});
    }

    void OnConnectedToMatchmaking() override { Reports.push_back("matchmaking"); }
    void OnDisconnected() override { Reports.push_back("disconnected"); }
    // The count comes from the client and not from the callback, so the line also shows that the
    // list of players is filled before the report.
    void OnRoomCreated() override { Reports.push_back(fmt::format("created with {}", Client.Players().size())); }
    void OnRoomJoined() override { Reports.push_back(fmt::format("joined with {}", Client.Players().size())); }
    void OnJoinRefused(wire::Refusal) override { Reports.push_back("refused"); }
    void OnRoomLeft() override { Reports.push_back("left room"); }
    void OnPlayerEntered(wire::PlayerNumber player) override { Reports.push_back(fmt::format("{} entered", player)); }
    void OnPlayerLeft(wire::PlayerNumber player) override { Reports.push_back(fmt::format("{} left", player)); }
    // at() throws on an empty payload, so events sent to a Player need at least one byte. That
    // byte is written as a number: 0xE1 becomes "sent 225".
    void OnRoomEvent(const wire::RoomEvent& event) override {
        Reports.push_back(fmt::format("{} sent {}", event.Sender, event.Payload.at(0)));
    }

    // Lets time pass with the client still dispatched, and leaves the reports in place for a later
    // Await or a check that there are none.
    void Idle(std::chrono::milliseconds time) {
        for (const auto until = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < until;) {
            std::this_thread::sleep_for(1ms);
            Client.Dispatch();
        }
    }
    // Waits for at least count reports, for 20000 rounds of a millisecond or more, then hands over
    // whatever has come and clears the list. Too few or too many are not an error here: the
    // caller's ElementsAre finds them out.
    std::vector<std::string> Await(size_t count) {
        for (int waited = 0; Reports.size() < count && waited < 20000; ++waited) {
            std::this_thread::sleep_for(1ms);
            Client.Dispatch();
        }
        return std::exchange(Reports, {});
    }
    // For the first join after connecting: it takes the "matchmaking" report and fails if
    // something else came with it.
    void Join(const wire::Join& join) {
        EXPECT_THAT(Await(1), ElementsAre("matchmaking"));
        Client.Join(join);
    }

    realtime::RoomClient Client{*this};
    std::vector<std::string> Reports;
};

// Speaks one packet as soon as it is connected, and writes down what it is told.
struct RawPeer : wire::TransportListener {
    // Binds a port that the system picks, so it can play either part: a game that connects to the
    // relay, or a relay that a game connects to.
    explicit RawPeer(wire::Bytes packet) : Packet(std::move(packet)) {}

    void OnConnected(wire::PeerId peer) override { Host.Send(peer, Packet, Delivery::eReliable); }
    void OnPacket(wire::PeerId, wire::ByteView packet, Delivery) override {
        Heard.emplace_back(packet.begin(), packet.end());
    }
    void OnDisconnected(wire::PeerId) override { Ended = true; }
    // Does the network's work on the calling thread until the condition holds. It gives up
    // silently after 2000 rounds, so the caller has to check the result.
    void Serve(const std::function<bool()>& until) {
        for (int tries = 0; !until() && tries < 2000; ++tries) {
            Host.Service(*this, 5ms);
        }
    }

    wire::Bytes Packet;
    wire::Host Host{wire::Endpoint{"127.0.0.1", 0}, 1};
    std::vector<wire::Bytes> Heard;
    bool Ended = false;
};

// Writes a hello byte by byte, since the library's own encoder would put in its own protocol:
// message number 0, the protocol, then each text after a byte with its length. HelloOf(1,
// {"1.0.0"}) gives 0, 1, 5 and the five characters. A text must stay under 256 bytes, or its
// length is cut to one byte.
wire::Bytes HelloOf(std::uint8_t protocol, const std::vector<std::string>& texts) {
    wire::ByteWriter hello;
    hello.Put(std::uint8_t{0});
    hello.Put(protocol);
    for (const std::string& text : texts) {
        hello.Put(static_cast<std::uint8_t>(text.size()));
        hello.Append({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }
    return hello.Take();
}

// The hello's first byte after its number is its protocol: a game of another one is told which one the relay speaks,
// whatever the rest of its hello, and a game told so by a relay says it and gives up.
TEST(RoomClient, AnotherProtocolIsToldAsSuch) {
    // Declared before the relay, so that both outlive it: its log function refers to them for as
    // long as it runs.
    std::mutex lock;
    std::vector<std::string> log;
    const LoopbackRelay relay({.Log = [&](const std::string& line) {
        const std::scoped_lock locked(lock);
        log.push_back(line);
    }});
    const std::vector<std::pair<wire::Bytes, int>> hellos = {
        {HelloOf(1, {"1.0.0"}), 1},
        {HelloOf(3, {"1.0.0", "1.0.0_2.16", "a field of its own"}), 3},
    };
    for (const auto& [hello, protocol] : hellos) {
        RawPeer game(hello);
        game.Host.Connect(*wire::Endpoint::Parse(relay.Address()));
        game.Serve([&] { return !game.Heard.empty(); });
        ASSERT_EQ(game.Heard.size(), 1U) << protocol;
        // The refusal is message number 7 and the relay's own protocol, two bytes that a game of
        // another protocol can read without knowing the rest.
        EXPECT_EQ(game.Heard[0], (wire::Bytes{7, wire::ProtocolVersion})) << "one layout for every version";
        const std::scoped_lock locked(lock);
        EXPECT_THAT(log, testing::Contains(testing::MatchesRegex(
                             fmt::format("connection [0-9]+ refused: it speaks protocol {}", protocol))));
    }

    // Now the raw peer is the relay: it answers the connection with a refusal naming protocol 3,
    // and a byte more that this client does not know and must pass over.
    RawPeer otherRelay({7, 3, 42});
    std::vector<std::string> warnings;
    // Set before the player exists, so its warning cannot be missed, and cleared below while the
    // vector that it writes to is still alive.
    Log::SetSink([&](Log::Level, std::string_view text) {
        const std::scoped_lock locked(lock);
        warnings.emplace_back(text);
    });
    Player player("127.0.0.1:" + std::to_string(otherRelay.Host.Port()));
    // Both ends run on this thread, so each round serves the one and then dispatches the other.
    for (int tries = 0; player.Reports.empty() && tries < 2000; ++tries) {
        otherRelay.Host.Service(otherRelay, 1ms);
        player.Client.Dispatch();
    }
    Log::SetSink({});
    EXPECT_THAT(player.Reports, ElementsAre("disconnected"));
    EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("the relay speaks protocol 3")));
}

TEST(RoomClient, ReportsARoomsLifeInOrder) {
    const LoopbackRelay relay;
    Player creator(relay.Address());
    Player joiner(relay.Address());
    wire::Join join = Random("pool");
    // 63 letters of one byte and one of two make 65 bytes. The joiner must see the 63 letters
    // alone: a name that is cut loses its last character whole, and half of one does not get
    // through.
    join.Nickname = std::string(63, 'a') + "é";
    join.Avatar = "https://pictures.test/a.png";
    creator.Join(join);
    EXPECT_THAT(creator.Await(2), ElementsAre("created with 1", "joined with 1"));
    joiner.Join(Random("pool"));
    EXPECT_THAT(joiner.Await(1), ElementsAre("joined with 2"));
    EXPECT_THAT(creator.Await(1), ElementsAre("2 entered"));
    EXPECT_EQ(joiner.Client.Players().at(0).Nickname, std::string(63, 'a'));
    EXPECT_EQ(joiner.Client.Players().at(0).Avatar, join.Avatar);

    creator.Client.SendEvent(0, {5}, Delivery::eUnreliable);
    EXPECT_THAT(joiner.Await(1), ElementsAre("1 sent 5"));
    // Sent right before leaving: the reliable event must still reach the other player, and ahead
    // of the news that its sender left.
    joiner.Client.SendEvent(0, {6}, Delivery::eReliable);
    joiner.Client.Leave();
    EXPECT_THAT(joiner.Await(2), ElementsAre("left room", "matchmaking"));
    EXPECT_THAT(creator.Await(2), ElementsAre("2 sent 6", "2 left"));
}

TEST(RoomClient, ALeaveUndoesAPendingJoin) {
    const LoopbackRelay relay;
    Player player(relay.Address());
    player.Join(Named("42"));
    // Follows the join without waiting for an answer. No "created" or "joined" may show up
    // afterwards, and the refusal below proves that the relay kept no room of that name.
    player.Client.Leave();
    EXPECT_THAT(player.Await(2), ElementsAre("left room", "matchmaking"));
    player.Client.Join(Named("42", JoinMode::eJoin));
    EXPECT_THAT(player.Await(1), ElementsAre("refused"));
}

TEST(RoomClient, AFailedConnectAndAStoppedRelayBothReportDisconnected) {
    // Held in an optional so that the test can stop the relay midway while the client lives on.
    std::optional<LoopbackRelay> relay(std::in_place);
    const std::string address = relay->Address();
    Player connected(address);
    connected.Await(1);
    relay.reset();
    EXPECT_THAT(connected.Await(1), ElementsAre("disconnected"));
    // The first address has nobody behind it any more, and the second is not an address at all.
    // Both must end in the same report, not in an exception from Connect.
    for (const std::string& unreachable : {address, std::string("no port")}) {
        EXPECT_THAT(Player(unreachable, 100ms).Await(1), ElementsAre("disconnected"));
    }
}

// Speaks only while it is served, like a game whose machine has frozen.
struct BareHost : wire::TransportListener {
    // Hello and join go out together, without waiting for an answer; reliable delivery keeps them
    // in order.
    void OnConnected(wire::PeerId peer) override {
        Host.Send(peer, wire::Encode(wire::Hello{}), Delivery::eReliable);
        Host.Send(peer, wire::Encode(Named("42")), Delivery::eReliable);
    }
    void OnPacket(wire::PeerId, wire::ByteView, Delivery) override { ++Packets; }
    void OnDisconnected(wire::PeerId) override {}

    wire::Host Host{1};
    int Packets = 0;
};

TEST(RoomClient, OutlastsALongFrameWhileASilentPeerIsGivenUp) {
    std::mutex lock;
    std::vector<std::string> log;
    // Shorter than the two seconds of sleep below, so a peer that sends nothing meanwhile is given
    // up within them.
    const LoopbackRelay relay({.SilenceLimit = 1500ms, .Log = [&](const std::string& line) {
                                   const std::scoped_lock locked(lock);
                                   log.push_back(line);
                               }});
    Player player(relay.Address());
    player.Join(Named("42"));
    player.Await(2);
    BareHost frozen;
    frozen.Host.Connect(*wire::Endpoint::Parse(relay.Address()));
    // Served until the relay has sent it two packets, so that it is inside the room before it
    // freezes.
    for (int tries = 0; frozen.Packets < 2 && tries < 2000; ++tries) {
        frozen.Host.Service(frozen, 10ms);
    }
    // Stops both alike: the bare host is not served and the player is not dispatched. Only the
    // bare host is lost, so the client keeps its link alive between dispatches, and the two
    // reports wait for the next one.
    std::this_thread::sleep_for(2s);
    EXPECT_THAT(player.Await(2), ElementsAre("2 entered", "2 left"));
    EXPECT_EQ(player.Client.State(), realtime::RoomClient::EState::eInRoom);
    const std::scoped_lock locked(lock);
    EXPECT_THAT(log, testing::Contains(testing::MatchesRegex("connection [0-9]+ lost: heard nothing for 1\\.[5-9] s")));
}

// A game's link to the relay on loopback, served by a thread: it passes datagrams both ways, except those towards the
// relay that carry a marked payload, and, once blacked out, any.
class Link {
public:
    // The game talks to mFront, and mBack talks to the relay. Connecting mBack fixes its partner,
    // so plain send and recv do, and datagrams from elsewhere are not taken in. The thread starts
    // last, when both sockets are ready.
    explicit Link(std::uint16_t relayPort) : mFront(Open()), mBack(Open()) {
        const sockaddr_in relay{
            .sin_family = AF_INET, .sin_port = htons(relayPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(mBack, reinterpret_cast<const sockaddr*>(&relay), sizeof relay) != 0) {
            throw std::system_error(errno, std::generic_category(), "connect");
        }
        mThread = std::thread([this] { Run(); });
    }
    // The thread holds this object's address and the object owns two sockets, so a copy would
    // close them twice.
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    // Stop, join, then close: closed any earlier, the sockets could be used by the thread after
    // their numbers were gone or given to others. The wait is short, as poll returns within 5 ms.
    ~Link() {
        mStop = true;
        mThread.join();
        close(mFront);
        close(mBack);
    }

    // The socket was bound to port 0, so the port that the system chose has to be asked for.
    std::string Address() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(mFront, reinterpret_cast<sockaddr*>(&address), &size);
        return "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    // Empty bytes mean that nothing is marked, as in the case where all gets through.
    void LoseTowardsRelay(wire::Bytes marked) {
        const std::scoped_lock locked(mLock);
        mMarked = std::move(marked);
    }
    void BlackOut(bool on = true) { mBlackedOut = on; }

private:
    static int Open() {
        const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        const sockaddr_in any{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
            throw std::system_error(errno, std::generic_category(), "a socket on loopback");
        }
        return socket;
    }

    // Looks for the marked bytes anywhere in the datagram, so retries are caught as well. The
    // check for an empty mark is needed: a search for nothing succeeds at the start, and each
    // datagram with bytes in it would be lost.
    bool IsLost(const std::vector<std::uint8_t>& datagram) {
        const std::scoped_lock locked(mLock);
        return mBlackedOut || (!mMarked.empty() && std::ranges::search(datagram, mMarked).begin() != datagram.end());
    }

    void Run() {
        std::array<pollfd, 2> sockets{pollfd{.fd = mFront, .events = POLLIN}, pollfd{.fd = mBack, .events = POLLIN}};
        std::vector<std::uint8_t> datagram(4096);
        // The sender of the latest datagram from the game, which is where answers go. The link
        // therefore serves one game, and the game has to speak first.
        sockaddr_in game{};
        while (!mStop) {
            // The limit of 5 ms is what lets the loop see mStop on a quiet link.
            if (poll(sockets.data(), sockets.size(), 5) <= 0) {
                continue;
            }
            if ((sockets[0].revents & POLLIN) != 0) {
                socklen_t size = sizeof game;
                const ssize_t got =
                    recvfrom(mFront, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&game), &size);
                // Cut to what was received, so that the search does not find marked bytes left
                // from an earlier datagram; it grows back to 4096 afterwards. A failed receive
                // gives -1, which as a size would be enormous, hence the max.
                datagram.resize(std::max<ssize_t>(got, 0));
                if (!IsLost(datagram)) {
                    send(mBack, datagram.data(), datagram.size(), 0);
                }
                datagram.resize(4096);
            }
            if ((sockets[1].revents & POLLIN) != 0) {
                const ssize_t got = recv(mBack, datagram.data(), datagram.size(), 0);
                // This direction knows no marks: the relay's datagrams are held back by a blackout
                // alone.
                if (got > 0 && !mBlackedOut) {
                    sendto(mFront, datagram.data(), got, 0, reinterpret_cast<const sockaddr*>(&game), sizeof game);
                }
            }
        }
    }

    int mFront;
    int mBack;
    // Guards mMarked, which the test sets while the thread reads it; the two flags are atomic and
    // need no lock.
    std::mutex mLock;
    wire::Bytes mMarked;
    std::atomic<bool> mBlackedOut = false;
    std::atomic<bool> mStop = false;
    std::thread mThread;
};

// The relay has taken in a reliable request, and passed it on, once it has acknowledged it and every one before it;
// hearing from the relay after sending it says nothing of that. The answer stands once the link is lost: here it fails
// for good, and the relay drops the game as silent.
TEST(RoomClient, ARequestIsTakenInOnceItAndAllBeforeItAreAcknowledged) {
    const LoopbackRelay relay({.SilenceLimit = 1500ms});
    const std::uint16_t relayPort = wire::Endpoint::Parse(relay.Address())->Port;
    // Six bytes each, so that a match by chance in some other datagram is unlikely. The first byte
    // tells them apart in the reports: 0xE1 is 225 and 0xF1 is 241.
    const wire::Bytes earlier{0xE1, 0x5A, 0xA5, 0x5A, 0xA5, 0x5A};
    const wire::Bytes finish{0xF1, 0x5A, 0xA5, 0x5A, 0xA5, 0x5A};
    struct Case {
        const char* What;
        wire::Bytes Lost; ///< Every datagram towards the relay that carries it, retries included
        bool TakenIn;
        std::vector<std::string> OtherHears;
    };
    // In the last case the finish itself gets through, yet the other player hears neither:
    // reliable events are passed on in order, and the one before it is missing.
    const std::vector<Case> cases = {
        {"all gets through", {}, true, {"1 sent 225", "1 sent 241", "1 left"}},
        {"the finish is lost", finish, false, {"1 sent 225", "1 left"}},
        {"an earlier request is lost", earlier, false, {"1 left"}},
    };
    for (std::size_t room = 0; room < cases.size(); ++room) {
        const auto& [what, lost, takenIn, otherHears] = cases[room];
        Link link(relayPort);
        // Only the racer goes through the link, and it gives up after one second of silence,
        // before the relay does after one and a half.
        Player racer(link.Address(), 20s, 1000ms);
        racer.Join(Named(std::to_string(room)));
        EXPECT_THAT(racer.Await(2), ElementsAre("created with 1", "joined with 1")) << what;
        Player other(relay.Address());
        other.Join(Named(std::to_string(room)));
        EXPECT_THAT(other.Await(1), ElementsAre("joined with 2")) << what;
        EXPECT_THAT(racer.Await(1), ElementsAre("2 entered")) << what;

        // Set once both are in the room, so the loss touches the two events and not the joining.
        link.LoseTowardsRelay(lost);
        racer.Client.SendEvent(0, earlier, Delivery::eReliable);
        racer.Idle(100ms); // in datagrams of their own
        racer.Client.SendEvent(0, finish, Delivery::eReliable);
        // Taken right after the finish, so this count covers it and the reliable requests before
        // it.
        const std::uint64_t sent = racer.Client.ReliableSent();
        other.Client.SendEvent(0, {7}, Delivery::eReliable);
        EXPECT_THAT(racer.Await(1), ElementsAre("2 sent 7")) << what << ": the relay is heard after the finish";
        racer.Idle(600ms); // for the retries that get through, and their acknowledgements
        EXPECT_EQ(racer.Client.IsAcknowledged(sent), takenIn) << what;

        link.BlackOut();
        EXPECT_THAT(racer.Await(1), ElementsAre("disconnected")) << what;
        EXPECT_EQ(racer.Client.IsAcknowledged(sent), takenIn) << what << ", once the link is lost";
        // Waits for as many reports as the case expects. The last is "1 left", which comes when
        // the relay drops the racer as silent.
        EXPECT_EQ(other.Await(otherHears.size()), otherHears) << what;
    }
}

// Two games that both finished during an outage of one's link: each side has a message on its way and nothing else
// to say. Once the link is back, neither side is taken for lost, and both messages arrive within moments, and not at
// the next retry.
TEST(RoomClient, ALinkBackFromAnOutageIsHeardAtOnceBothWays) {
    // Both limits are longer than the outage of two seconds, so neither side may give up during
    // it.
    const LoopbackRelay relay({.SilenceLimit = 3000ms});
    Link link(wire::Endpoint::Parse(relay.Address())->Port);
    Player racer(link.Address(), 20s, 3000ms);
    racer.Join(Named("outage"));
    EXPECT_THAT(racer.Await(2), ElementsAre("created with 1", "joined with 1"));
    Player other(relay.Address(), 20s, 3000ms);
    other.Join(Named("outage"));
    EXPECT_THAT(other.Await(1), ElementsAre("joined with 2"));
    EXPECT_THAT(racer.Await(1), ElementsAre("2 entered"));

    link.BlackOut();
    racer.Client.SendEvent(0, {1}, Delivery::eReliable);
    other.Client.SendEvent(0, {2}, Delivery::eReliable);
    racer.Idle(2000ms);
    link.BlackOut(false);
    const auto back = std::chrono::steady_clock::now();
    EXPECT_THAT(racer.Await(1), ElementsAre("2 sent 2"));
    EXPECT_THAT(other.Await(1), ElementsAre("1 sent 1"));
    // Covers both directions: the clock started when the link came back, and two reports have been
    // awaited since.
    EXPECT_LT(std::chrono::steady_clock::now() - back, 450ms) << "both came with the first word after the outage";

    // Two seconds of outage and these 1.5 go past the limit of three. Had either side not counted
    // the traffic since the link's return, a report of the loss would be there by now.
    racer.Idle(1500ms);
    other.Idle(100ms);
    EXPECT_THAT(racer.Reports, IsEmpty());
    EXPECT_THAT(other.Reports, IsEmpty());
    EXPECT_EQ(racer.Client.State(), realtime::RoomClient::EState::eInRoom);
}

} // namespace
} // namespace vx
