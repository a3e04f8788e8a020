#include "multiplayer/IMultiplayerGauge.h"
#include "multiplayer/MultiplayerModeManager.h"
#include "multiplayer/NetworkUtils.h"
#include "multiplayer/PeerReach.h"
#include "multiplayer/sync/CarEntity.h"
#include "multiplayer/sync/RtmPlayerSync.h"
#include "multiplayer/sync/RtmView.h"
#include "vehicle/CarRig.h"
#include "vehicle/opponent/OpponentVehicleController.h"

namespace vx {
namespace {

struct Gauge final : Component, IMultiplayerGauge {
    void SetGaugeMode(bool, bool, CarrierInfo::ECarrierInfoType, const std::string&, const std::string&, int, int,
                      int) override {}
    void UpdateMultiplayerRace(Vec2 player, Vec2 opponent) override {
        Player = player;
        Opponent = opponent;
    }

    Vec2 Player{0}, Opponent{0};
};

struct OnlineCars : CarRig {
    static RtmPlayerSync& GoOnline(Object& car, bool local) {
        car.Add<CarEntity>().SetIsLocal(local);
        car.Add<RtmView>();
        return car.Add<RtmPlayerSync>();
    }
};

// The opponent is fed the player's own states, a lane to the right, so the two must race side by side.
TEST_F(OnlineCars, TheOpponentKeepsUpWithItsReportsAndTheFinishIsReportedOnce) {
    constexpr float Lane = 3.27f;
    StartRace();
    NetworkUtils::SendStartInfo();
    const RtmPlayerSync& sender = GoOnline(Car->Owner(), true);
    Object& other = Templates::Instantiate("AudiR8", Car->Owner().Position() + Axis::Right * Lane);
    RtmPlayerSync& receiver = GoOnline(other, false);
    auto& opponent = OpponentVehicleController::Convert(other);
    Game->Owner().Add<VehicleManager>().Init(Car->Owner(), Car.Get(), &opponent);
    auto& gauge = Game->Owner().Add<Gauge>();
    auto& tracker = Game->Owner().Add<MultiplayerModeManager>();
    tracker.Init(&gauge, Car.Get(), &opponent);
    int finishes = 0;
    tracker.OnCompletedEvent.Subscribe([&] { ++finishes; });
    Step(2);
    opponent.StartSync();

    // Two reports are spoilt on the way: one that no car could make, which must not move the opponent at all, and one
    // within reach but far out, which the next report must put right.
    constexpr int Impossible = 1000, Wrong = 1500, PutRightWithin = 12;
    Hold(Key::eUp);
    for (int frame = 0; Car->GetDistanceMeters() < 3050 && frame < 20000; ++frame) {
        if (frame % 5 == 0) {
            RtmMessages::PlayerState state = sender.SerializeState();
            state.PositionX += Lane;
            if (frame == Impossible) {
                state.PositionZ = state.SpeedMs = 999999;
            } else if (frame == Wrong) {
                state.PositionZ += 70;
            }
            receiver.DeserializeState(state);
        }
        const float before = other.Position().z;
        Step();
        tracker.Tick();
        if (frame < Wrong || frame >= Wrong + PutRightWithin) {
            ASSERT_GT(other.Position().z, before) << frame;
            ASSERT_NEAR(other.Position().z, Car->Owner().Position().z, 15) << frame;
        }
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_NEAR(gauge.Player.x, 3001, 1);
    EXPECT_NEAR(gauge.Opponent.x, 3001, 15);
    EXPECT_NEAR(gauge.Opponent.y - gauge.Player.y, Lane, 0.05f);
}

// Before the start the opponent's car rolls by itself, and its reports only measure how far it is shown behind them, an
// offset that is smoothed as it rolls. From the start on it is shown that smoothed offset behind its reports, and it
// goes on from where and as fast as it rolled: no hop, whatever the last reports before the start said.
TEST_F(OnlineCars, TheOpponentGoesOnFromItsStartRollAtTheSmoothedOffset) {
    StartRace();
    NetworkUtils::SendStartInfo();
    Object& other = Templates::Instantiate("AudiR8", Car->Owner().Position() + Axis::Right * 3.27f);
    RtmPlayerSync& receiver = GoOnline(other, false);
    auto& opponent = OpponentVehicleController::Convert(other);
    Game->Owner().Add<VehicleManager>().Init(Car->Owner(), Car.Get(), &opponent);
    const auto measured = [&] { return receiver.SmoothetPosition().z - other.LocalPosition().z; };

    // The other car waits at its line, 30 m ahead, while this one rolls at 40 km/h: the offset shrinks in every frame,
    // and the smoothed one lags behind it.
    const RtmMessages::PlayerState waiting{.PositionX = other.LocalPosition().x,
                                           .PositionZ = other.LocalPosition().z + 30};
    std::optional<float> smoothed;
    float lastStep = 0;
    const auto frame = [&](int number) {
        if (number % 6 == 0) {
            receiver.DeserializeState(waiting);
        }
        const float before = other.Position().z;
        Step();
        return other.Position().z - before;
    };
    for (int number = 0; number < 180; ++number) {
        lastStep = frame(number);
        smoothed = smoothed ? Math::Lerp(*smoothed, measured(), 0.2f) : measured();
    }
    ASSERT_GT(*smoothed - measured(), 0.5f) << "the measure of the test";
    opponent.StartSync();
    for (int number = 0; number < 120; ++number) {
        const float step = frame(number);
        ASSERT_GE(step, 0) << number;
        ASSERT_NEAR(step, lastStep, 0.05f) << number;
        lastStep = step;
        ASSERT_NEAR(measured(), *smoothed, 0.02f) << number;
    }
}

// The opponent crashes: its reports stop dead, and the car shown runs on past the place, braking as a car can. Where
// it stands then is no place of a car, and the player drives through it; once the crashed car is back on the road and
// its reports have caught up, it is solid again.
TEST_F(OnlineCars, TheOpponentShownBeyondItsReportsIsNoObstacle) {
    StartRace();
    NetworkUtils::SendStartInfo();
    Object& other = Templates::Instantiate("AudiR8", Car->Owner().Position() + Axis::Right * 3.27f);
    other.Add<CarEntity>().SetIsLocal(false);
    other.Add<RtmView>();
    RtmPlayerSync& receiver = other.Add<RtmPlayerSync>();
    auto& opponent = OpponentVehicleController::Convert(other);
    Game->Owner().Add<VehicleManager>().Init(Car->Owner(), Car.Get(), &opponent);
    Step(2);
    opponent.StartSync();

    RtmMessages::PlayerState state{.PositionX = other.LocalPosition().x, .PositionZ = other.LocalPosition().z};
    float speed = 20;
    bool wasEverThrough = false;
    const auto drive = [&](float raceSeconds, float gain, float top) {
        for (float time = 0; time < raceSeconds; time += RaceClock::DeltaTime) {
            speed = std::clamp(speed + gain * RaceClock::DeltaTime, 0.0f, top);
            state.PositionZ += speed * RaceClock::DeltaTime;
            state.SpeedMs = speed;
            if (int(time / 0.1f) != int((time + RaceClock::DeltaTime) / 0.1f)) {
                receiver.DeserializeState(state);
            }
            Step();
            wasEverThrough = wasEverThrough || !opponent.IsSolid();
        }
    };
    drive(6, 10, 70);
    EXPECT_FALSE(wasEverThrough) << "following its reports";
    speed = 0;
    drive(2, 0, 0);
    EXPECT_GT(other.LocalPosition().z, state.PositionZ + 30) << "no car brakes as hard as a crash stops one";
    EXPECT_FALSE(opponent.IsSolid());
    speed = 20;
    drive(10, 10, 70);
    EXPECT_TRUE(opponent.IsSolid());
    EXPECT_NEAR(other.LocalPosition().z, state.PositionZ, 15);
}

// The reach that the opponent's reports are held to must stay beyond the fastest car, fully upgraded, on nitro for
// ever, and so must the speed that it may gain in a second.
TEST_F(OnlineCars, NoCarOutrunsTheReachOfTheReports) {
    StartRace("Ferrari488");
    IVehicleSetupInterface& setup = Car->VehicleSetup();
    setup.SetEngineUpgrade(setup.EngineUpgradeCount_() * setup.EngineUpgradeGain_());
    Hold(Key::eW);
    Hold(Key::eF);
    float fastest = 0;
    const float start = Car->Owner().Position().z;
    const float gainEachSecond = PeerReach::MostGain(1) - PeerReach::MostGain(0);
    for (int second = 1; second <= 60; ++second) {
        Car->SetNitroLevel(100);
        const float before = Car->GetSpeedMs();
        Wait(1 / Config::Game::TimeScale);
        ASSERT_LT(Car->GetSpeedMs() - before, gainEachSecond) << second << " s of race time";
        fastest = std::max(fastest, Car->GetSpeedMs());
        const float covered = Car->Owner().Position().z - start;
        ASSERT_LT(covered, PeerReach::FarthestFromStart(float(second))) << second << " s of race time";
        ASSERT_GT(covered, PeerReach::FarthestFromStart(float(second)) * 0.7f) << "the measure of the reach";
    }
    EXPECT_GT(fastest, 115) << "the measure of the reach";
    EXPECT_LT(fastest, PeerReach::TopSpeedMs);
    EXPECT_NEAR(PeerReach::ShortestRaceSeconds(), 27, 0.5f) << "3,000 m; the car itself takes 29.7 s";
}

// A room's set-up may claim no better performance than the garage can rate for the best car, fully upgraded and
// tuned for it.
TEST_F(OnlineCars, NoCarIsRatedAboveTheMostThatASetUpMayClaim) {
    int best = 0;
    for (const VehicleInfo* record : VehicleInfo::All()) {
        PlayerVehicleController& car = MakeCar(record->Name.Get());
        Step();
        IVehicleSetupInterface& setup = car.VehicleSetup();
        setup.SetEngineUpgrade(setup.EngineUpgradeCount_() * setup.EngineUpgradeGain_());
        setup.SetBrakeUpgrade(setup.BrakeUpgradeCount_() * setup.BrakeUpgradeGain_());
        setup.SetHandlingUpgrade(float(setup.HandlingUpgradeCount_()) * setup.HandlingUpgradeGain_());
        for (const int gears : {0, 5, 10}) {
            for (const int height : {-35, 20}) {
                for (const float camber : {0.0f, 10.0f}) {
                    setup.SetFinalDriveAdjustment(gears);
                    setup.SetRideHeightAdjusment(height);
                    setup.SetFrontCamberAdjustment(camber);
                    setup.SetRearCamberAdjustment(camber);
                    best = std::max(best, car.PerformanceSimulation().Rating(setup.Handling()));
                }
            }
        }
    }
    EXPECT_LE(best, PeerReach::MostPerformanceRating);
    EXPECT_GT(best, PeerReach::MostPerformanceRating - 20) << "the measure of the bound";
}

} // namespace
} // namespace vx
