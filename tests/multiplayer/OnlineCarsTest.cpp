#include "multiplayer/IMultiplayerGauge.h"
#include "multiplayer/MultiplayerModeManager.h"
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

using OnlineCars = CarRig;

// The opponent is fed the player's own states, a lane to the right, so the two must race side by side.
TEST_F(OnlineCars, TheOpponentKeepsUpWithItsReportsAndTheFinishIsReportedOnce) {
    constexpr float Lane = 3.27f;
    const auto goOnline = [](Object& car, bool local) -> RtmPlayerSync& {
        car.Add<CarEntity>().SetIsLocal(local);
        car.Add<RtmView>();
        return car.Add<RtmPlayerSync>();
    };
    StartRace();
    const RtmPlayerSync& sender = goOnline(Car->Owner(), true);
    Object& other = Templates::Instantiate("AudiR8", Car->Owner().Position() + Axis::Right * Lane);
    RtmPlayerSync& receiver = goOnline(other, false);
    auto& opponent = OpponentVehicleController::Convert(other);
    Game->Owner().Add<VehicleManager>().Init(Car->Owner(), Car.Get(), &opponent);
    auto& gauge = Game->Owner().Add<Gauge>();
    auto& tracker = Game->Owner().Add<MultiplayerModeManager>();
    tracker.Init(&gauge, Car.Get(), &opponent);
    int finishes = 0;
    tracker.OnCompletedEvent.Subscribe([&] { ++finishes; });
    Step(2);
    opponent.StartSync();

    Hold(Key::eUp);
    for (int frame = 0; Car->GetDistanceMeters() < 3050 && frame < 20000; ++frame) {
        if (frame % 5 == 0) {
            RtmMessages::PlayerState state = sender.SerializeState();
            state.PositionX += Lane;
            receiver.DeserializeState(state);
        }
        const float before = other.Position().z;
        Step();
        tracker.Tick();
        ASSERT_GT(other.Position().z, before) << frame;
        ASSERT_NEAR(other.Position().z, Car->Owner().Position().z, 15) << frame;
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_NEAR(gauge.Player.x, 3001, 1);
    EXPECT_NEAR(gauge.Opponent.x, 3001, 15);
    EXPECT_NEAR(gauge.Opponent.y - gauge.Player.y, Lane, 0.05f);
}

} // namespace
} // namespace vx
