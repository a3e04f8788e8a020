#include "engine/storage/Settings.h"
#include "foundation/config/Game.h"
#include "foundation/config/Multiplayer.h"
#include "foundation/timers/GameSpeed.h"
#include "multiplayer/MultiplayerManager.h"
#include "multiplayer/NetworkUtils.h"
#include "multiplayer/PeerReach.h"
#include "multiplayer/invitation/QIVInviteLinkManager.h"
#include "multiplayer/link/PeerIdentity.h"
#include "multiplayer/link/RtmImplHosted.h"
#include "multiplayer/sync/CarEntity.h"
#include "multiplayer/sync/RtmPlayerSync.h"
#include "multiplayer/sync/RtmView.h"
#include "platform/links/LinkInbox.h"
#include "platform/realtime/wire/Host.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"
#include "support/EngineTest.h"
#include "support/LoopbackRelay.h"

#include "drive/MotionFigures.h"

#include <gmock/gmock.h>

#include <functional>

namespace vx {
namespace {

using namespace RtmMessages;
using testing::ElementsAre;
using testing::IsEmpty;

// The game's manager against a bare link, which plays the opponent, through a real relay.
class Online : public EngineTest {
protected:
    Online() {
        Settings::Override("relay.address=" + Relay->Address());
        GameScenario::Instance().Init();
        Rival.emplace().Initialize();
        Rival->NoViewMessageReceivedEvent.Subscribe(
            [this](bool, const std::string&, const Message& message) { RivalHeard.push_back(message); });
        Listen();
    }
    ~Online() override { Rival.reset(); }

    static MultiplayerManager& Game() { return MultiplayerManager::Instance(); }
    void Listen() {
        const std::pair<Event<>&, const char*> events[] = {
            {Game().OnRoomConnectedEvent, "connected"},     {Game().OnLoadGameEvent, "load"},
            {Game().OnOppenentReadyEvent, "ready"},         {Game().OnOppenentFinishedEvent, "finished"},
            {Game().OnOppenentRaceAgainEvent, "again"},     {Game().OnPeerDisconntectedEvent, "peer left"},
            {Game().OnConnectionLostEvent, "lost"},         {Game().OnLeftRoomEvent, "left"},
            {Game().OnLeftRoomSilentEvent, "left silently"}};
        for (const auto& [event, name] : events) {
            event.Clear();
            event.Subscribe([this, name = name] { Reports.emplace_back(name); });
        }
    }
    std::vector<std::string> Await(size_t count) {
        PaceUntil([&] { return Reports.size() >= count; });
        return std::exchange(Reports, {});
    }
    void Idle(float seconds = 0.3f) {
        PaceUntil([] { return false; }, seconds);
    }
    void Connect() {
        Game().Connect();
        ASSERT_TRUE(PaceUntil([] { return NetworkUtils::Rtm()->IsConnectedAndReady(); }));
    }
    void RivalSearches(const std::string& room = "rnd/AllP") {
        Rival->Match1v1(room, Config::Game::Multiplayer::RaceGameVariant, "[ff0000]Bo\n",
                        "http://elsewhere.test/a.png");
    }
    void RivalSends(const Message& message, uint8_t view = RtmView::NoViews) { Rival->SendToAll(true, message, view); }
    void Meet(bool asLeader) {
        const auto search = [] { Game().CreateRoom(MultiplayerManager::RandomRace, "rnd/AllP", "Ada", ""); };
        Connect();
        Rival->Connect();
        PaceUntil([this] { return Rival->IsConnectedAndReady(); });
        asLeader ? search() : RivalSearches();
        Idle();
        asLeader ? RivalSearches() : search();
        ASSERT_THAT(Await(1), ElementsAre("connected"));
        ASSERT_TRUE(PaceUntil([this] { return RivalHeard.size() == 2; }));
    }

    /// The opponent's car, of the race of a set-up that the rival sends after that message.
    RtmPlayerSync& OpponentCar(const std::optional<Message>& before = std::nullopt) {
        Object& car = Object::Create("Opponent");
        car.Add<CarEntity>().SetIsLocal(false);
        car.Add<RtmView>().SetViewId(2);
        RtmPlayerSync& remote = car.Add<RtmPlayerSync>();
        Step();
        RivalSends(RoomSetup{});
        if (before) {
            RivalSends(*before);
        }
        EXPECT_THAT(Await(1), ElementsAre("load"));
        return remote;
    }

    std::optional<LoopbackRelay> Relay{std::in_place};
    std::optional<RtmImplHosted> Rival;
    std::vector<Message> RivalHeard;
    std::vector<std::string> Reports;
};

TEST_F(Online, ARaceFromTheSearchToTheRematch) {
    VehicleInfo::GetVehicleInfoByName(GameScenario::Instance().Vehicle())->BodyColor = {1.2f, 0.5f, 0, 1};
    Meet(true);
    ASSERT_TRUE(Game().IsLeader());
    EXPECT_EQ(Game().Opponent().Name, "Bo");
    EXPECT_EQ(Game().Opponent().AvatarURL, "");
    EXPECT_TRUE(std::holds_alternative<VersionInfo>(RivalHeard[0]));
    const RoomSetup setup = std::get<RoomSetup>(RivalHeard[1]);
    EXPECT_EQ(setup.CarSelection, GameScenario::Instance().Vehicle());
    EXPECT_EQ(std::tuple(setup.BodyColorRed, setup.BodyColorGreen, setup.BodyColorBlue), std::tuple(255, 128, 0));

    RivalSends(RoomSetup{.MultiplayerRaceWins = INT32_MIN,
                         .VehiclePerformanceIndex = INT32_MAX,
                         .DriverScore = -1,
                         .RandomSeed = setup.RandomSeed + 1,
                         .CarSelection = "no such car"});
    RivalSends(ReadyInfo{});
    EXPECT_THAT(Await(2), ElementsAre("load", "ready"));
    Game().SendStartInfo();
    Wait(55);
    Game().SendFinishInfo(60);
    RivalSends(FinishInfo{61.5f}); // A time that loses needs no car states to prove it.
    RivalSends(RaceAgain{});
    EXPECT_THAT(Await(2), ElementsAre("finished", "again"));
    EXPECT_EQ(Game().ObviousRandomSeed, setup.RandomSeed);
    EXPECT_EQ(GameScenario::Instance().OpponentVehicle(), "bmw_1");
    EXPECT_EQ(std::tuple(Game().Opponent().MultiplayerRaceWins, Game().Opponent().VehiclePerformanceIndex,
                         Game().Opponent().DriverScore),
              std::tuple(0, PeerReach::MostPerformanceRating, 0))
        << "what a profile can hold";
    EXPECT_EQ(Game().Opponent().FinishTime, 61.5f);

    Game().SendRaceAgain();
    Game().SendRoomSetup();
    const int seedOfAnEarlyLoad = Game().ObviousRandomSeed;
    RivalSends(RoomSetup{.CarSelection = "AudiR8"});
    EXPECT_THAT(Await(1), ElementsAre("load"));
    ASSERT_TRUE(PaceUntil([this] { return RivalHeard.size() == 7; }));
    EXPECT_EQ(std::get<RoomSetup>(RivalHeard[6]).RandomSeed, seedOfAnEarlyLoad);
    EXPECT_FALSE(Game().Opponent().IsReady || Game().Opponent().RaceAgain);
    EXPECT_EQ(Game().Player().FinishTime, RtmParticipant::NOT_FINISHED);

    Listen();
    Game().LeaveRoomAndDisconnect();
    EXPECT_THAT(Await(1), ElementsAre("left"));
    EXPECT_TRUE(PaceUntil([this] { return Rival->Participants().size() == 1; }));
    EXPECT_THAT(Reports, IsEmpty());
}

// The opponent's game may say anything: a finish counts only after our own start, within a car's reach, where its
// own believed car states bring its car to the line, and no earlier than they let it get there; the first one stands.
// A finish that its states have not brought to the line awaits them, and still counts for nothing if they come too
// late for its time.
TEST_F(Online, OnlyAFinishThatItsOwnCarCouldHaveMadeCounts) {
    Meet(true);
    RtmPlayerSync& remote = OpponentCar(FinishInfo{40});
    Game().SendStartInfo();
    RivalSends(StartInfo{});
    const auto claims = [this](std::initializer_list<float> times) {
        for (const float time : times) {
            RivalSends(FinishInfo{time});
        }
        RivalSends(ReadyInfo{});
        PaceUntil([this] { return std::ranges::count(Reports, "ready") > 0; });
        return std::exchange(Reports, {});
    };
    float z = 0;
    const auto drive = [&](float speed, float untilZ) {
        while (z < untilZ) {
            z += speed * 0.25f * Config::Game::TimeScale;
            remote.DeserializeState(PlayerState{.PositionX = 1.67f, .PositionZ = z, .SpeedMs = speed});
            Step(1, 0.25f);
        }
    };
    Step(20, 0.25f);
    EXPECT_THAT(claims({0.0f, -5.0f, 150.0f, RtmParticipant::NOT_FINISHED, 1e30f, 23.9f}), ElementsAre("ready"));
    drive(34, 400);
    EXPECT_THAT(claims({29}), ElementsAre("ready")) << "within the time bounds, but 400 m along";
    drive(60, 1540);
    Step(4, 0.25f);
    EXPECT_THAT(claims({40}), ElementsAre("ready")) << "the states stopped short of the line";
    drive(60, 3010);
    EXPECT_THAT(claims({}), ElementsAre("ready")) << "the states came to the line too late for 40 s";
    EXPECT_THAT(claims({40}), ElementsAre("ready")) << "earlier than the states let the car get there";
    EXPECT_EQ(Game().Opponent().FinishTime, RtmParticipant::NOT_FINISHED);
    EXPECT_THAT(claims({60, 59}), ElementsAre("finished", "ready"));
    EXPECT_EQ(Game().Opponent().FinishTime, 60);
}

// The opponent's last states before its line are lost, and its car then stands past the line, reporting no more: its
// finish awaits the car, and the time since its last believed state alone carries it there, as the race asks each
// frame. A car last believed far short of the line is held there, and its finish never counts.
TEST_F(Online, AFinishThatAwaitsItsCarCountsOnceTheTimeSinceItsStatesCarriesItThere) {
    Meet(true);
    RtmPlayerSync& remote = OpponentCar();
    Game().SendStartInfo();
    RivalSends(StartInfo{});
    float z = 0;
    const auto drive = [&](float untilZ) {
        for (; z < untilZ; z += 60 * 0.25f * Config::Game::TimeScale) {
            remote.DeserializeState(PlayerState{.PositionX = 1.67f, .PositionZ = z, .SpeedMs = 60});
            Step(1, 0.25f);
        }
    };
    const auto claimAndWait = [&](float time, float seconds) {
        RivalSends(FinishInfo{time});
        RivalSends(ReadyInfo{});
        PaceUntil([this] { return std::ranges::count(Reports, "ready") > 0; });
        for (float waited = 0; waited < seconds; waited += 0.25f) {
            Game().TakeProvenOpponentFinish();
            Step(1, 0.25f);
        }
        return std::exchange(Reports, {});
    };
    drive(1500);
    EXPECT_THAT(claimAndWait(40, 12), ElementsAre("ready")) << "held 1,500 m short of the line";
    drive(2700);
    EXPECT_THAT(claimAndWait(51, 8), ElementsAre("ready", "finished"));
    EXPECT_EQ(Game().Opponent().FinishTime, 51);
}

// Nothing but a new room, or a rematch that both players asked for, takes a set-up and reloads the race.
TEST_F(Online, ASetUpReloadsTheRaceOnlyForARematchThatBothAskedFor) {
    Meet(true);
    RivalSends(RoomSetup{.CarSelection = "AudiR8"});
    EXPECT_THAT(Await(1), ElementsAre("load"));
    Game().SendStartInfo();
    const auto floodAndMark = [this] {
        for (int each = 0; each < 3; ++each) {
            RivalSends(RoomSetup{.CarSelection = "FordFiesta"});
        }
        RivalSends(ReadyInfo{});
    };
    floodAndMark();
    EXPECT_THAT(Await(1), ElementsAre("ready"));
    RivalSends(RaceAgain{});
    floodAndMark();
    EXPECT_THAT(Await(2), ElementsAre("again", "ready"));
    EXPECT_EQ(Game().Opponent().VehicleName, "AudiR8");
    EXPECT_TRUE(Game().Player().StartedToRace);

    Game().SendRaceAgain();
    floodAndMark();
    EXPECT_THAT(Await(2), ElementsAre("load", "ready"));
    EXPECT_EQ(Game().Opponent().VehicleName, "FordFiesta");
    EXPECT_FALSE(Game().Opponent().RaceAgain);
}

// Whoever holds a friend's code, the friend hears at once that it cannot be had, and does not wait out the search.
TEST_F(Online, ATakenCodeFailsTheSearchAtOnce) {
    std::optional<RtmImplHosted> second{std::in_place};
    second->Initialize();
    Config::Game::Multiplayer::IsFriendRace = true;
    Rival->Match1v1("777", Config::Game::Multiplayer::RaceGameVariant, "", "");
    Idle();
    second->Match1v1("777", Config::Game::Multiplayer::RaceGameVariant, "", "");
    ASSERT_TRUE(PaceUntil([&] { return second->Participants().size() == 2; }));
    Connect();
    Game().CreateRoom(MultiplayerManager::FriendRace, "777", "Ada", "");
    EXPECT_THAT(Await(1), ElementsAre("left"));
    Game().CreateRoom(MultiplayerManager::FriendRace, "778", "Ada", "");
    Idle();
    EXPECT_THAT(Reports, IsEmpty()) << "a free code is waited on";
}

TEST_F(Online, TheOtherPlayerTakesTheSeedAndSeesALeaveDuringLoading) {
    Meet(false);
    RivalSends(RoomSetup{.RandomSeed = -1});
    Rival->LeaveRoom();
    EXPECT_THAT(Await(1), ElementsAre("load"));
    EXPECT_EQ(Game().ObviousRandomSeed, 20);
    EXPECT_TRUE(PaceUntil([] { return !Game().Opponent().InRoom; }));
    EXPECT_TRUE(Game().Player().InRoom);
}

TEST_F(Online, LosingTheRelayMarksOurOwnPlayerOutAndNotTheOpponent) {
    Meet(true);
    Relay.reset();
    EXPECT_THAT(Await(2), ElementsAre("lost", "left"));
    EXPECT_FALSE(Game().Player().InRoom);
    EXPECT_TRUE(Game().Opponent().InRoom);
}

// A finish counts as passed on once the relay has acknowledged it; one that the link could no longer send never does.
TEST_F(Online, AFinishCountsOnlyOnceTheRelayAcknowledgedIt) {
    Meet(true);
    RivalSends(RoomSetup{});
    EXPECT_THAT(Await(1), ElementsAre("load"));
    Game().SendStartInfo();
    Idle();
    Game().SendFinishInfo(60);
    EXPECT_FALSE(Game().IsOwnFinishAcknowledged()) << "not yet acknowledged";
    EXPECT_TRUE(PaceUntil([] { return Game().IsOwnFinishAcknowledged(); }));

    Game().SendRoomSetup();
    EXPECT_FALSE(Game().IsOwnFinishAcknowledged()) << "a new race";
    Relay.reset();
    ASSERT_TRUE(PaceUntil([] { return !Game().Player().InRoom; }));
    Game().SendFinishInfo(61);
    Idle();
    EXPECT_FALSE(Game().IsOwnFinishAcknowledged());
}

TEST_F(Online, NewsWaitsWhileAnAdHoldsTheFrames) {
    Meet(true);
    Engine::HoldFrames();
    RivalSends(RaceAgain{});
    Idle();
    EXPECT_THAT(Reports, IsEmpty());
    Engine::ReleaseFrames();
    EXPECT_THAT(Await(1), ElementsAre("again"));
}

TEST_F(Online, NeitherASilentLeaveNorAnIdleDisconnectSwallowsALaterFailure) {
    Game().Disconnect();
    Connect();
    Game().CreateRoom(MultiplayerManager::RandomRace, "rnd/AllP/Car2", "", "");
    Game().LeaveRoom(true);
    EXPECT_THAT(Await(1), ElementsAre("left silently"));
    Game().Disconnect();
    Connect();
    EXPECT_THAT(Reports, IsEmpty());
    Relay.reset();
    EXPECT_THAT(Await(1), ElementsAre("left"));
}

TEST_F(Online, ALinkLeavesTheRoomAndWaitsForTheFriendsOwn) {
    Meet(true);
    QIVInviteLinkManager::Instance();
    QIVInviteLinkManager::OnLoadInvitationRace().Subscribe(
        [] { Game().CreateRoom(MultiplayerManager::FriendRace, GameScenario::Instance().InviteLinkVariant, "", ""); });
    ASSERT_TRUE(LinkInbox::HandOver(ProfileFolder(), QIVInviteLinkManager::InviteLink({{"ROOMID", "4242"}})));
    ASSERT_TRUE(PaceUntil([this] { return Rival->Participants().size() == 1; }));
    Idle();
    GameScenario::Instance().MultiplayerInvitation = false;
    Rival->LeaveRoom();
    RivalSearches(" 4242 ");
    EXPECT_THAT(Await(1), ElementsAre("connected"));
    EXPECT_FALSE(Game().IsLeader()) << "an invited player never makes the room";
}

TEST_F(Online, OnlyTheRemoteCarTakesStatesAndOnlyChangesAreSent) {
    Meet(true);
    const auto addCar = [](bool local, uint8_t view) -> RtmPlayerSync& {
        Object& car = Object::Create("Car");
        car.Add<CarEntity>().SetIsLocal(local);
        car.Add<RtmView>().SetViewId(view);
        return car.Add<RtmPlayerSync>();
    };
    RtmPlayerSync& own = addCar(true, 1);
    const RtmPlayerSync& remote = addCar(false, 2);
    auto& seenByRival = Object::Create("Seen").Add<RtmView>();
    std::vector<float> reported;
    seenByRival.MessageIncomeEvent.Subscribe([&](bool, const std::string&, const Message& message) {
        reported.push_back(std::get<PlayerState>(message).PositionZ);
    });
    seenByRival.SetViewId(1);
    Rival->UpdateViewDictionary(seenByRival);
    own.Owner().Get<RtmView>()->SetViewId(1);
    Step();
    GameSpeed::Hold(GameSpeed::EHolder::eRacePause);
    for (const float z : {5.0f, 5.09f, 6.0f}) {
        own.Owner().SetLocalPosition({0, 0, z});
        Idle();
    }
    EXPECT_TRUE(PaceUntil([&] { return reported.size() >= 2; }));
    EXPECT_THAT(reported, ElementsAre(5, 6));

    PlayerState state;
    state.Raise(PlayerState::eHasNitro, true);
    RivalSends(state, RtmView::AllViews);
    RivalSends(PlayerState{.PositionZ = 3e38f}, 2);
    RivalSends(ReadyInfo{});
    Await(1);
    EXPECT_TRUE(remote.HasNitro());
    EXPECT_FALSE(own.HasNitro());
}

TEST_F(Online, TheSimulationNeedsNoRelay) {
    Config::OverrideSwitch("SimulationEnabled=true");
    Game().CreateRoom(MultiplayerManager::RandomRace, "", "", "");
    Wait(7.2f);
    EXPECT_EQ(Game().Opponent().Name, "OPPONENT453AB");
    Wait(10);
    EXPECT_THAT(Reports, ElementsAre("load", "ready"));
}

using Strangers = EngineTest;

TEST_F(Strangers, PicturesComeOnlyFromNamedHostsAndNamesHoldNoMarkup) {
    Settings::Override("online.avatar_hosts=pictures.test");
    EXPECT_NE(PeerIdentity::TrustedAvatar("https://PICTURES.test/a.png"), "");
    for (const char* address :
         {"https://pictures.test.evil.test/", "https://pictures.test@evil.test/", "ftp://pictures.test/a", "a.png"}) {
        EXPECT_EQ(PeerIdentity::TrustedAvatar(address), "") << address;
    }
    EXPECT_EQ(PeerIdentity::SafeName("[ff[-]0000]Zoë\xFF"), "(ff0000)Zoë\uFFFD");
}

// The relay hears the game's version apart from the build of its online code.
TEST_F(Strangers, TheHelloNamesTheGameVersionAndTheApplicationVersion) {
    struct Listener final : wire::TransportListener {
        void OnConnected(wire::PeerId) override {}
        void OnPacket(wire::PeerId, wire::ByteView packet, wire::Delivery) override {
            const std::optional<wire::Request> request = wire::DecodeRequest(packet);
            if (const auto* hello = request ? std::get_if<wire::Hello>(&*request) : nullptr) {
                Heard = *hello;
            }
        }
        void OnDisconnected(wire::PeerId) override {}

        wire::Host Host{wire::Endpoint{"127.0.0.1", 0}, 1};
        std::optional<wire::Hello> Heard;
    } relay;
    Settings::Override("relay.address=127.0.0.1:" + std::to_string(relay.Host.Port()));
    RtmImplHosted link;
    link.Initialize();
    link.Connect();
    ASSERT_TRUE(PaceUntil([&] {
        relay.Host.Service(relay, std::chrono::milliseconds(1));
        return relay.Heard.has_value();
    }));
    EXPECT_EQ(relay.Heard->GameVersion, Config::Game::Multiplayer::GameVersion);
    EXPECT_EQ(relay.Heard->AppVersion, Config::Game::Multiplayer::ApplicationVersion);
}

TEST_F(Strangers, LinksAreReadFromTheQueryTheFragmentAndThePath) {
    auto& links = QIVInviteLinkManager::Instance();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {" vortaxa://invite/?ROOMID=123456\n", "ROOMID", "123456"},
        {"https://x.test/#roomid=5", "ROOMID", "5"},
        {"https://x.test/go/RoomId=77/a=b", "a", "b"},
        {"https://x.test/#/page?ROOMID=8", "ROOMID", "8"},
        {"https://x.test/?a=1&b&c=x=y", "c", "x=y"},
        {"https://x.test/?n=John+Doe%21", "N", "John Doe!"},
    };
    for (const auto& [link, key, value] : cases) {
        EXPECT_TRUE(links.HandleDeepLink(link)) << link;
        EXPECT_EQ(links.GetInviteLinkParameter(key), value) << link;
    }
    EXPECT_FALSE(links.HandleDeepLink("ROOMID=1"));
    EXPECT_EQ(links.GetInviteLinkParameter("n"), "John Doe!");
    EXPECT_FALSE(links.HandleDeepLink("https://x.test/"));
    EXPECT_EQ(links.GetInviteLinkParameter("n"), "");
    EXPECT_EQ(QIVInviteLinkManager::InviteLink({{"ROOMID", "1 2"}, {"a", "&"}}),
              "vortaxa://invite/?ROOMID=1%202&a=%26");
}

TEST(RemoteMotion, StaysSteadyThroughJitterAndLoss) {
    constexpr float Dt = 0.02f, Speed = 50;
    RemoteMotion motion;
    for (int frame = 0; frame < 3000; ++frame) {
        const int report = frame / 5;
        if (frame % 5 == report * 7 % 5 && report % 11 != 0) {
            motion.Receive({0, 0, float(report * 5) * Dt * Speed}, motion.SmoothetPosition());
        }
        const float before = motion.SmoothetPosition().z;
        motion.Advance(Dt, Speed, 0);
        ASSERT_NEAR(motion.SmoothetPosition().z - before, Speed * Dt, 0.151f * Speed * Dt);
        ASSERT_FALSE(motion.IsAheadOfReports()) << frame;
    }
    EXPECT_NEAR(motion.SmoothetPosition().z, 3000 * Dt * Speed, 15);
}

// After a blackout, or a freeze of the other game, the car is shown as a car could move: never back, and changing its
// speed no faster than a car can brake or speed up. It closes the gap to the reports where they went on, and holds
// back, and then follows, where they stood still or it went on too far.
TEST(RemoteMotion, ClosesTheGapOfABlackoutAsACarCould) {
    constexpr float Dt = 1 / 60.0f, Speed = 30;
    struct Case {
        float Blackout, Faster; ///< Seconds without reports, and m/s faster than the car was last reported.
        bool Frozen;            ///< The car stood still meanwhile, and its reports go on from where they stopped.
    };
    for (const auto [blackout, faster, frozen] : {Case{3, 11.2f, false}, Case{4, 11.2f, false}, Case{4, -20, false},
                                                  Case{2, 50, false}, Case{4.8f, 0, true}, Case{2, -30, false}}) {
        RemoteMotion motion;
        motion.SetShownSpeed(Speed);
        float z = 0, time = 0;
        float fastest = 0, hardestStop = 0, hardestStart = 0, back = 0;
        const auto run = [&](float seconds, float speed, bool reports) {
            for (const float end = time + seconds; time < end; time += Dt) {
                z += speed * Dt;
                if (reports && int(time / 0.1f) != int((time + Dt) / 0.1f)) {
                    motion.Receive({0, 0, z}, motion.SmoothetPosition());
                }
                const float before = motion.SmoothetPosition().z;
                const float speedBefore = motion.ShownSpeed();
                motion.Advance(Dt, reports ? speed : Speed, 0);
                const float step = motion.SmoothetPosition().z - before;
                fastest = std::max(fastest, step / Dt);
                back = std::max(back, -step);
                hardestStop = std::max(hardestStop, (speedBefore - motion.ShownSpeed()) / Dt);
                hardestStart = std::max(hardestStart, (motion.ShownSpeed() - speedBefore) / Dt);
            }
        };
        run(5, Speed, true);
        run(blackout, frozen ? 0 : Speed + faster, false);
        run(15, std::max(Speed + faster, 0.0f), true);
        const std::string name = std::to_string(blackout) + " s at " + std::to_string(faster) + " m/s more";
        EXPECT_LE(back, 0) << name;
        EXPECT_LE(fastest, 140.1f) << name;
        EXPECT_LE(hardestStop, 30.1f) << name;
        EXPECT_LE(hardestStart, 30.1f) << name;
        if (Speed + faster > 0) {
            EXPECT_NEAR(z - motion.SmoothetPosition().z, (Speed + faster) * 0.1f, 4) << name;
        } else {
            EXPECT_EQ(motion.ShownSpeed(), 0) << name;
            EXPECT_LT(motion.SmoothetPosition().z - z, 40) << name << ": held back where it went on too far";
        }
    }
}

// A car that crashes stops dead in its reports, harder than the shown one can brake, and the shown one runs on past the
// place. While it stands beyond its reports it is no place of a car; once the crashed car is back on the road and its
// reports have caught up with it, it is.
TEST(RemoteMotion, ACarShownBeyondItsReportsIsNoPlaceOfACar) {
    constexpr float Dt = 1 / 60.0f;
    RemoteMotion motion;
    motion.SetShownSpeed(100);
    float z = 0, speed = 100, time = 0, farthestAhead = 0;
    int framesAhead = 0;
    const auto run = [&](float seconds, float gain) {
        for (const float end = time + seconds; time < end; time += Dt) {
            speed = std::clamp(speed + gain * Dt, 0.0f, std::max(speed, 80.0f));
            z += speed * Dt;
            if (int(time / 0.1f) != int((time + Dt) / 0.1f)) {
                motion.Receive({0, 0, z}, motion.SmoothetPosition());
            }
            motion.Advance(Dt, speed, 0);
            farthestAhead = std::max(farthestAhead, motion.SmoothetPosition().z - z);
            framesAhead += motion.IsAheadOfReports() ? 1 : 0;
        }
    };
    run(3, 0);
    EXPECT_EQ(framesAhead, 0) << "following its reports";
    speed = 0;
    run(2, 0);
    EXPECT_GT(farthestAhead, 100) << "it cannot brake as hard as a crash stops a car";
    EXPECT_TRUE(motion.IsAheadOfReports());
    speed = 20;
    run(10, 10);
    EXPECT_FALSE(motion.IsAheadOfReports()) << "back on the road, the reports have caught up with it";
    EXPECT_NEAR(motion.SmoothetPosition().z, z, 15);
}

TEST(RemoteMotion, GoesOnBeyondALateReportAndIsPushedOutTheShorterWay) {
    RemoteMotion motion;
    motion.Receive({1, 0, 100}, {});
    for (int frame = 0; frame < 150; ++frame) {
        motion.Advance(0.02f, 30, 0);
    }
    EXPECT_NEAR(motion.InterpolatedPosition().z, 100 + 30 * 0.5f, 0.2f) << "for half a second, and no more";

    const Bounds local{{0, 0, 0}, {2, 1, 4}};
    motion.PushOut(1, {{-1.7f, 0, -3}, {0.3f, 1, 1}}, local);
    EXPECT_EQ(motion.CollisionOffset(), Vec3(0.3f, 0, 0));
    motion.PushOut(1, {{-0.5f, 0, -3.5f}, {1.5f, 1, 0.5f}}, local);
    EXPECT_EQ(motion.CollisionOffset(), Vec3(0, 0, 0.7f));
}

/// The other car's shown motion against the player's car, whose box lies at `player` of the frame's time, as the
/// runner reads it: its hardest stop, and its hardest start read as a stop backwards. Its reports are at `reported` of
/// the time, ten a second, at that speed; where there is none, the car brakes towards where they stopped.
struct Pushed {
    Drive::MotionFigures Stops, Starts;
    Vec3 Farthest{0}; ///< The largest push, across and along the road
    std::vector<float> Places;
};
template <class Player>
Pushed Push(RemoteMotion& motion, float seconds, Player player, float speed = 0,
            const std::function<float(float)>& reported = {}) {
    constexpr float Dt = 0.02f;
    const Vec3 half{0.88f, 0.7f, 1.98f}; // The other car's box, about its place
    Pushed pushed;
    pushed.Stops.From(motion.SmoothetPosition());
    pushed.Starts.From(-motion.SmoothetPosition());
    Vec3 shown = motion.SmoothetPosition();
    for (int frame = 1; frame * Dt <= seconds; ++frame) {
        const float time = frame * Dt;
        if (reported && frame % 5 == 0) {
            motion.Receive({motion.SmoothetPosition().x, 0, reported(time)}, motion.SmoothetPosition());
        }
        motion.Advance(Dt, speed, 0);
        // As in the game, the car's box is where the last frame put it.
        motion.PushOut(Dt, {shown - half, shown + half}, player(time));
        shown = motion.SmoothetPosition() - motion.CollisionOffset();
        pushed.Stops.Frame(shown, Dt);
        pushed.Starts.Frame(-shown, Dt);
        pushed.Farthest = glm::max(pushed.Farthest, glm::abs(motion.CollisionOffset()));
        pushed.Places.push_back(shown.z);
    }
    return pushed;
}

// The other car comes up behind the player's car where it stands past the line, and runs into it: the shorter way out
// of the boxes is back along the road for a frame, and then aside. These are two races against the liar that reports
// more speed than it moves, on a loaded machine, whose other car read as stopping at 148 and 81 m/s a second there:
// its shown place and speed two frames before it met the player's car, braking towards where its reports stopped, and
// the player's box. It is pushed aside all the same, and shown braking no harder than a car can.
TEST(RemoteMotion, APushMovesTheCarAlongTheRoadAsACarCan) {
    constexpr float Lane = 1.67f, Reports = 3120.5332f;
    struct Case {
        float Z, Speed, Next; ///< As shown, and its place a frame on, as the race showed it
        Bounds Player;
    } cases[] = {{3046.1831f, 67.445f, 3047.5198f, {{-0.047f, 0, 3048.524f}, {1.973f, 1.4f, 3053.104f}}},
                 {3046.5115f, 75.82f, 3048.0159f, {{-0.044f, 0, 3049.691f}, {1.976f, 1.4f, 3054.271f}}}};
    for (const Case& c : cases) {
        RemoteMotion motion({Lane, 0, c.Z});
        motion.SetShownSpeed(c.Speed);
        motion.Receive({Lane, 0, Reports}, Vec3{Lane, 0, Reports});
        const Pushed pushed = Push(motion, 1.5f, [&](float) { return c.Player; });
        EXPECT_NEAR(pushed.Places[0], c.Next, 0.01f) << c.Z << ": as the race showed it";
        EXPECT_LE(pushed.Stops.HardestStop, 30 + Drive::MotionFigures::Rounding) << c.Z;
        EXPECT_LE(pushed.Starts.HardestStop, 30 + Drive::MotionFigures::Rounding) << c.Z;
        EXPECT_GT(pushed.Farthest.x, 0.1f) << c.Z << ": pushed aside";
    }
    // The player's car runs into the other one from behind and past it, overlapping it across the road: it is pushed
    // aside, and back once the player's car is nearly past it.
    for (const float speed : {70.0f, 90.0f}) {
        RemoteMotion motion({Lane, 0, 1000});
        motion.SetShownSpeed(60);
        const Pushed pushed = Push(
            motion, 12,
            [&](float time) {
                const Vec3 centre{Lane + 0.38f, 0.7f, 940 + speed * time}, half{1.01f, 0.7f, 2.29f};
                return Bounds{centre - half, centre + half};
            },
            60, [](float time) { return 1000 + 60 * time; });
        EXPECT_LE(pushed.Stops.HardestStop, 30 + Drive::MotionFigures::Rounding) << speed;
        EXPECT_LE(pushed.Starts.HardestStop, 30 + Drive::MotionFigures::Rounding) << speed;
        EXPECT_GT(pushed.Farthest.x, 0.1f) << speed << ": pushed aside";
    }
}

} // namespace
} // namespace vx
