/*
 * Drives a car with simulated keys, touches and tilt, then checks what a player would notice:
 * speed, gears, lamps, skid marks, sounds, crashes and overtakes. Tests call StartRace, directly
 * or through Approach, and subscribe to events after it, since Car is empty before. Typically a
 * key is then held for some seconds and the car's state is compared with the expected figures.
 * TrafficContactTest adds a traffic car moved by hand, and its Approach leaves the strongest hit
 * in Impact for the test to judge. Two tests turn a second car into an opponent whose position is
 * reported by ReportedCar.
 */
#include "CarRig.h"
#include "contracts/VehiclePerformanceData.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "foundation/config/Layers.h"
#include "player/PlayerData.h"
#include "vehicle/cockpit/CarInteriorController.h"
#include "vehicle/cockpit/HandsAnimator.h"
#include "vehicle/engine/ExhaustFireParticleAdjuster.h"
#include "vehicle/opponent/IOpponentSync.h"
#include "vehicle/opponent/OpponentVehicleController.h"
#include "vehicle/parts/SkidmarkManager.h"
#include "vehicle/parts/WorldLabel.h"
#include "world/environment/RoadCubeMapInfo.h"
#include "world/road/RoadInfo.h"
#include "world/traffic/AIVehicle.h"

namespace vx {
namespace {

using DrivingTest = CarRig;

TEST_F(DrivingTest, RollsAtTheFloorThenClimbsThroughTheGearsToTheMeasuredTopSpeed) {
    StartRace();
    Wait(3);
    EXPECT_NEAR(Car->GetSpeed(), 40, 0.01);

    std::vector<int> gears;
    // Subscribed after three seconds at the floor, so shifts made on the way there are not in the
    // list, which has to begin at 3.
    Car->OnShiftGearEvent.Subscribe([&](int gear) { gears.push_back(gear); });
    Hold(Key::eW);
    Wait(100);
    EXPECT_EQ(gears, (std::vector{3, 4, 5, 6, 7}));
    // The second car is never driven; it only supplies the top speed of its performance
    // simulation. No frame runs after it is made, so it cannot get in the way of the first.
    EXPECT_NEAR(Car->GetSpeed(), MakeCar("HondaS2000").PerformanceSimulation().TopSpeed, 1);
}

TEST_F(DrivingTest, BrakingLightsTheLampsMarksTheRoadAndEndsAtTheFloor) {
    StartRace();
    // 50 m/s is 180 km/h, far enough above the floor for a long braking that leaves more than 100
    // marks.
    Car->SetCurrentSpeedMs(50);
    Step();
    const int marks = SkidmarkManager::Instance().MarkCount();
    Hold(Key::eS);
    Wait(6);
    EXPECT_TRUE(Car->GetBrakeLights());
    EXPECT_NEAR(Car->GetSpeed(), 40, 0.8);
    EXPECT_GT(SkidmarkManager::Instance().MarkCount(), marks + 100);

    const float lastZ = SkidmarkManager::Instance().BuildMesh().ComputeBounds().Max.z;
    const int distance = Car->GetDistanceMeters();
    // Marks and car move back by the same 400 m, as when the world is shifted towards its origin.
    // The newest mark has to end up 400 m lower in z, while the distance driven must not take the
    // jump for driving.
    SkidmarkManager::Instance().ShiftSkidMarks(-400);
    Car->SetDeltaTransform({0, 0, -400});
    // The brake is let go before the frame runs, so the lamps can go out in it and the last mark
    // stays the one measured above.
    Hold(Key::eS, false);
    Step();
    EXPECT_FALSE(Car->GetBrakeLights());
    EXPECT_NEAR(SkidmarkManager::Instance().BuildMesh().ComputeBounds().Max.z, lastZ - 400, 0.01);
    EXPECT_NEAR(Car->GetDistanceMeters(), distance, 1);
}

TEST_F(DrivingTest, LowQualityDrawsTheNewerHalfOfTheMarks) {
    StartRace();
    SkidmarkManager& marks = SkidmarkManager::Instance();
    marks.SetMaxMarks(100);
    int last = SkidmarkManager::NoMark;
    for (int i = 0; i < 250; ++i) {
        // Each mark is given the index of the one before, which chains them into one strip; NoMark
        // begins the chain.
        last = marks.AddSkidMark({0, 0, float(i)}, Axis::Up, 1, last);
    }
    Quality::Force(Quality::Full);
    const Bounds full = marks.BuildMesh().ComputeBounds();
    Quality::Force(Quality::Low);
    const MeshData low = marks.BuildMesh();
    Quality::Force(std::nullopt);
    // With room for 100 of the 250 marks, the newest are those at 150 to 249, and the mesh is
    // expected to begin one later, at 151. The newer half is 200 to 249, so the low mesh begins at
    // 201 and still ends at 249.
    EXPECT_NEAR(full.Min.z, 151, 0.01);
    EXPECT_NEAR(low.ComputeBounds().Min.z, 201, 0.01);
    EXPECT_NEAR(low.ComputeBounds().Max.z, 249, 0.01);
}

TEST_F(DrivingTest, ScrapesTheBarrierUntilSteeredAwayAndCountsTheOncomingSide) {
    GameScenario::Instance().SetWayType(GameScenario::EWayType::eTWO_WAY);
    StartRace();
    std::vector<bool> crossings;
    Car->OnReverseLineEvent.Subscribe([&](bool oncoming) { crossings.push_back(oncoming); });
    Hold(Key::eA);
    Wait(3);
    // The left flank, half a width from the centre, is what rests against the barrier, so the
    // expected place holds for a car of any width.
    EXPECT_NEAR(X() - Car->GetSize().x / 2, -7.03, 0.001);
    EXPECT_TRUE(Car->LeftParticles->IsActive());
    EXPECT_TRUE(Car->ScrapeSound->IsPlaying());
    EXPECT_GT(Car->GetInstantReverseLineSeconds(), 2.5);

    // Left is released first, so that right is the only steering key down.
    Hold(Key::eA, false);
    Hold(Key::eD);
    ASSERT_TRUE(StepUntil([&] { return X() > 1; }, 2));
    EXPECT_FALSE(Car->LeftParticles->IsActive());
    EXPECT_FALSE(Car->ScrapeSound->IsPlaying());
    // One entry for crossing over and one for coming back: a repeated event while the car stays on
    // a side would lengthen the list. The instant time falls to zero on return, but the total
    // keeps what was gathered.
    EXPECT_EQ(crossings, (std::vector{true, false}));
    EXPECT_EQ(Car->GetInstantReverseLineSeconds(), 0);
    EXPECT_GT(Car->GetTotalReverseLineSeconds(), 2.5);
}

TEST_F(DrivingTest, NitroShowsFlamesAndEmptiesTheTank) {
    StartRace();
    const Object& flames = *Car->Owner().GetInChildren<ExhaustFireParticleAdjuster>()->NitrousEffect;
    Car->SetNitroLevel(100);
    Step();
    bool isAvailable = true;
    // The frame before this lets the filled tank take effect, so the event that matters here is
    // the one reporting it empty. The flag starts true and must still be true after 13 seconds,
    // then false half a second later.
    Car->OnNitroAvailableEvent.Subscribe([&](bool available) { isAvailable = available; });
    Hold(Key::eF);
    Wait(13);
    EXPECT_TRUE(flames.IsActive() && isAvailable);
    EXPECT_GT(Car->GetSpeed(), 200);
    Wait(0.5f);
    EXPECT_FALSE(flames.IsActive() || isAvailable);
    EXPECT_TRUE(Car->GetNitroUsed());
}

TEST_F(DrivingTest, ShiftsByHandDownToNeutralWhereTheCarStillHasDrag) {
    StartRace();
    Car->SetAutomaticTransmission(false);
    Tap(Key::eT);
    EXPECT_EQ(Car->GetGearStr(), "M2");
    // Two presses take M2 through M1 to N; the other two must leave the gear at N.
    for (int i = 0; i < 4; ++i) {
        Tap(Key::eG);
    }
    EXPECT_EQ(Car->GetGearStr(), "N");
    Car->SetCurrentSpeedMs(50);
    Wait(3);
    // Without drag in neutral the car would stay at 50 m/s; it has to lose more than 2 m/s in
    // three seconds.
    EXPECT_LT(Car->GetSpeedMs(), 48);
}

TEST_F(DrivingTest, AFrameOfNoLengthLeavesNothingBroken) {
    StartRace();
    Hold(Key::eW);
    Hold(Key::eD);
    Step(10);
    const float dt = RaceClock::DeltaTime;
    // The race clock and the engine's frame are both set to zero, because a division by either
    // would give an infinity or NaN. The ten frames before have the car accelerating and steering,
    // so there are changing values to divide.
    RaceClock::DeltaTime = 0;
    Step(2, 0);
    RaceClock::DeltaTime = dt;
    Wait(2);
    EXPECT_GT(Car->GetSpeed(), 50);
    // A NaN that got into smoothed state would outlive the two normal seconds, and the sum is
    // finite only if both terms are, so one check covers camera and acceleration.
    EXPECT_TRUE(std::isfinite(Car->GetCameraFollowData().Back.CameraStrafe + Car->GetAcceleration().x));
}

TEST_F(DrivingTest, EveryControllerModeSteersOnAPhone) {
    // Where the steering settles: tilt, buttons, and a wheel that is half turned.
    for (const auto& [mode, steer] : {std::pair{0, 0.787}, {1, 0.787}, {2, 1.0}, {3, 1.0}, {4, 0.5}, {5, 0.5}}) {
        // The restart follows SetUp, so the road is opened again, with its scenes and templates,
        // before the next car is made.
        Restart({"device=phone"});
        OpenRoad();
        StartRace("FordFiesta", mode);
        IOManager& input = IOManager::Instance();
        Send(TiltEvent{{0.2f, 0, 0}});
        // Integer division pairs the modes: 0 and 1 give 0, 2 and 3 give 1, 4 and 5 give 2. The
        // tilt is sent in every mode, so modes 2 to 5 also show that it does not disturb their
        // steering.
        input.SetTurnRightButtonPressed(mode / 2 == 1);
        input.SetSteer(mode / 2 == 2 ? 0.5f : 0);
        input.OnThrottlePressed();
        Wait(1.5f);
        EXPECT_NEAR(Car->GetSteer(), steer, 0.002) << mode;
        EXPECT_GT(X(), 4) << mode;
        EXPECT_GT(Car->GetSpeed(), 45) << mode;

        input.SetInputsEnabled(false);
        Step();
        // Exactly zero after one frame: switching the input off drops the steering at once instead
        // of easing it back.
        EXPECT_EQ(Car->GetSteer(), 0) << mode;
    }
}

TEST_F(DrivingTest, WithOneHandATapKeepsNitroAndHornOn) {
    StartRace();
    IOManager& input = IOManager::Instance();
    input.ResetTransientInputsForOrientationChange(true);
    Car->SetNitroLevel(100);
    input.OnNitroButtonPressed();
    input.OnSelectorButtonPressed();
    Step();
    // This lets go of the buttons. Nitro and horn must still be on 0.6 s later and off after 4.6
    // s, without another press.
    input.ResetButtonPressed();
    Wait(0.6f);
    EXPECT_TRUE(Car->UsingNitro() && Car->GetSelector());
    Wait(4);
    EXPECT_FALSE(Car->UsingNitro() || Car->GetSelector());
    // In the nitro test a full tank lasts between 13 and 13.5 s, so the 20.2 used here is about
    // 2.7 s of burning at that rate.
    EXPECT_NEAR(Car->GetNitroLevel(), 79.8, 0.2);
}

TEST_F(DrivingTest, InTheCockpitThingsMoveAndAShiftWaitsForTheHand) {
    StartRace();
    Car->SetAutomaticTransmission(false);
    Car->SetPartsEnabledState(EPartsView::eInterior);
    const auto& interior = *Car->Owner().Get<CarInteriorController>();
    const auto& hands = *Car->Owner().GetInChildren<HandsAnimator>();
    const Object& needle = *interior.GearLever->Parent()->Child("RevNeedle");
    Wait(1);
    // The needle is compared with its own resting angle, read after a second of settling, so its
    // mounting angle does not matter. AngleBetween is signed, and a negative result means it
    // turned the expected way.
    const float idleAngle = needle.LocalEuler().z;
    Hold(Key::eW);
    Hold(Key::eA);
    Wait(0.7f);
    EXPECT_TRUE(Car->MirrorCamera->IsActive());
    EXPECT_LT(Math::AngleBetween(idleAngle, needle.LocalEuler().z), -5);
    EXPECT_LT(Math::AngleBetween(0, interior.SteeringWheel->LocalEuler().z), -40);
    EXPECT_LT(glm::distance(hands.LeftArm.End->Position(), hands.leftHandSteer->Position()), 0.03);
    // Two characters, so the label shows just the digits of a speed from 10 to 99, without a unit.
    EXPECT_EQ(interior.SpeedLabel->Text().size(), 2U);

    Tap(Key::eT);
    // Tap has already run two frames, yet the gear is still M1: in this view the press only sends
    // the hand off, and the shift comes when it arrives.
    EXPECT_EQ(Car->GetGearStr(), "M1");
    ASSERT_TRUE(StepUntil([&] { return Car->GetGearStr() == "M2"; }, 0.5f));
    EXPECT_TRUE(hands.IsHandOnGear());
    Wait(1);
    EXPECT_EQ(hands.State(), HandsAnimator::RightHandState::ON_STEERING);

    // Presses quicker than the hand shift once each, as it reaches the lever, and a press down undoes one up.
    Tap(Key::eT);
    Tap(Key::eT);
    EXPECT_EQ(hands.State(), HandsAnimator::RightHandState::GOING_TO_GEAR);
    // Waits for the first change away from M2, which has to be straight to M4; a stop at M3 would
    // fail the next check.
    ASSERT_TRUE(StepUntil([&] { return Car->GetGearStr() != "M2"; }, 0.5f));
    EXPECT_EQ(Car->GetGearStr(), "M4");
    Wait(1);
    Tap(Key::eT);
    Tap(Key::eT);
    // From M4, two up and one down leave one up, so the hand brings M5.
    Tap(Key::eG);
    Wait(1);
    EXPECT_EQ(Car->GetGearStr(), "M5");
}

// Fixture for contact with one traffic car. Its only result is Impact, which stays 0 when the cars
// pass without touching.
class TrafficContactTest : public CarRig {
protected:
    static constexpr float TrafficKmh = 60;

    /// Puts the traffic's first car ahead of the player's, with that gap between their flanks (negative: in line), and
    /// drives up to it and past it at a steady speed.
    void Approach(float kmh, float gap) {
        StartRace();
        Config::Game::PlayerVehiclePerformancedata = std::make_shared<VehiclePerformanceData>();
        auto& traffic = Game->Owner().Add<VehicleManager>();
        bool isLoaded = false;
        traffic.LoadAIVehicles([&] { isLoaded = true; });
        ASSERT_TRUE(StepUntil([&] { return isLoaded; }));
        traffic.Init(Car->Owner(), Car.Get(), nullptr);
        // The manager is switched off once it is set up, so the loop below alone moves the traffic
        // car, by TickMove.
        traffic.SetEnabled(false);
        // Pooled cars are still inactive at this point, so the search has to include inactive
        // objects. One of them must have the ID 0, as the result is dereferenced twice: iterator,
        // then pointer.
        const auto pool = Scenes::FindComponents<AIVehicle>(Search::eAll);
        AIVehicle& other = **std::ranges::find(pool, 0, &AIVehicle::ID);
        other.Owner().SetActive(true);
        other.FrontOvertakeColliderTransform->SetActive(true);
        other.BackOvertakeColliderTransform->SetActive(false);
        // The distance between centres is half of both widths plus the gap. With widths of 1.8 and
        // 2.0 m and a gap of 0.5, the other car stands 1.9 + 0.5 = 2.4 m to the left.
        const float x = gap < 0 ? X() : X() - (Car->GetSize().x + other.Width()) / 2 - gap;
        other.Owner().SetPosition({x, 0, Car->Owner().Position().z + 20});

        Car->OnCrashEvent.Subscribe([this](Vec3 impact, bool) { Impact = std::max(Impact, glm::length(impact)); });
        // Both speeds are set anew in each frame, so neither drag nor gearbox alters the closing
        // speed. The loop ends at the first hit or after 300 frames; at 120 against 60 km/h, the
        // 20 m close at 16.7 m/s, in about 1.2 s.
        for (int frame = 0; frame < 300 && Impact == 0; ++frame) {
            Car->SetCurrentSpeedMs(kmh / KmhPerMs);
            other.SetCurrentSpeedMs(TrafficKmh / KmhPerMs);
            other.TickMove(RaceClock::DeltaTime);
            Step();
        }
        // No speed is forced in these two frames, so what the hit did to the car remains to be
        // seen.
        Step(2);
    }

    float Impact = 0;
};

TEST_F(TrafficContactTest, Closing36KmhIsABump) {
    Approach(TrafficKmh + 36, -1);
    // 36 km/h is 10 m/s, so the impact is the closing speed in metres per second. The next test
    // closes at 11.1 m/s and crashes, which puts the limit between the two.
    EXPECT_NEAR(Impact, 10, 0.1);
    EXPECT_FALSE(Car->Crashed());
    EXPECT_LT(Car->GetSpeed(), TrafficKmh + 8);
    EXPECT_TRUE(Car->SmallCrashSound->IsPlaying());
}

TEST_F(TrafficContactTest, Closing40KmhIsFatalUntilTheRaceGoesOn) {
    Approach(TrafficKmh + 40, -1);
    EXPECT_TRUE(Car->Crashed() && Car->GetExplosionActive());
    EXPECT_EQ(Car->GetSpeed(), 0);
    // The same car is readied again with no frame in between, so these two calls must clear the
    // crash and the explosion themselves.
    Car->InitVehicle(true);
    Car->StartRace();
    EXPECT_FALSE(Car->Crashed() || Car->GetExplosionActive());
}

struct Pass {
    float Kmh;
    float Gap;
    int Overtakes;
};
struct OvertakeTest : TrafficContactTest, testing::WithParamInterface<Pass> {};

TEST_P(OvertakeTest, CountsOnlyWhenFastAndClose) {
    Approach(GetParam().Kmh, GetParam().Gap);
    // A touch would end Approach early, so a pass without contact is checked before the count
    // means anything.
    EXPECT_EQ(Impact, 0);
    EXPECT_EQ(Car->GetTotalOvertake(), GetParam().Overtakes);
}

// The first pass is fast and close and counts; the second changes only the gap and the third only
// the speed, so each limit is tested by itself.
INSTANTIATE_TEST_SUITE_P(Passes, OvertakeTest,
                         testing::Values(Pass{120, 0.5f, 1}, Pass{120, 1.4f, 0}, Pass{95, 0.5f, 0}),
                         [](const auto& pass) { return std::to_string(pass.index); });

// Stands in for the source of an opponent's position: it reports a point 2 m ahead of where the
// car is, and keeps the offset handed to StartSync.
struct ReportedCar final : Component, IOpponentSync {
    std::optional<float> Offset;

    void StartSync(float offset) override { Offset = offset; }
    Vec3 SmoothetPosition() const override { return Owner().Position() + Axis::Forward * 2.0f; }
    bool HasNitro() const override { return true; }
};

TEST_F(DrivingTest, TheOpponentRollsToTheStartAndThrowsThePlayerBack) {
    StartRace();
    Object& other = Templates::Instantiate("AudiR8", Car->Owner().Position() + Axis::Forward * 12.0f);
    const auto& sync = other.Add<ReportedCar>();
    auto& opponent = OpponentVehicleController::Convert(other);
    opponent.SetPlate("RIVAL");
    Game->Owner().Add<VehicleManager>().Init(Car->Owner(), Car.Get(), &opponent);
    Step(2);
    // Convert leaves no player controller or engine sounds on the car; this is checked two frames
    // later.
    EXPECT_FALSE(other.Get<PlayerVehicleController>() || other.Child("Vehicle/Body/EngineSounds"));
    EXPECT_EQ(opponent.MainCollider->Owner().Layer(), Config::Layers::OpponentVehicleLayer());
    EXPECT_EQ(opponent.Plates.front()->Text(), "RIVAL");

    float impact = 0;
    // Only z is kept, and the wait below asks for a positive value, so the sign of the push is
    // tested too.
    Car->OnCrashEvent.Subscribe([&](Vec3 hit, bool) { impact = hit.z; });
    Car->SetCurrentSpeedMs(20);
    ASSERT_TRUE(StepUntil([&] { return impact > 0; }, 2));
    EXPECT_FALSE(Car->Crashed());
    // From 72 km/h the player is thrown back almost to the floor of 40, without counting as
    // crashed.
    EXPECT_LT(Car->GetSpeed(), 41);

    opponent.StartSync();
    // The offset is the reported position less the car's own, here the 2 m that ReportedCar adds.
    EXPECT_NEAR(sync.Offset.value_or(0), 2, 0.001);
    opponent.SetSpeedMs(30);
    opponent.SetExplosion(true);
    opponent.SetSelector(true);
    EXPECT_NEAR(opponent.ExplostionTransform->LocalPosition().z, 3.3, 0.001);
    EXPECT_TRUE(opponent.HornaSound->IsPlaying());
}

TEST_F(DrivingTest, TheOpponentsReflectionsStreamPastAtItsOwnSpeed) {
    StartRace();
    Object& sky = Object::Create("Reflection");
    sky.SetLayer(Layers::IgnoreRaycast);
    sky.SetPosition(Axis::Up * 10.0f);
    // A box 1000 m long around z = 0 reaches from -500 to 500, so it lies above both cars
    // throughout the test.
    sky.Add<BoxCollider>(BoxCollider::Desc{.Size = {100, 1, 1000}});
    sky.Add<RoadCubeMapInfo>();
    Object& other = Templates::Instantiate("AudiR8", Axis::Forward * 100.0f);
    other.Add<ReportedCar>();
    auto& opponent = OpponentVehicleController::Convert(other);
    Game->Owner().Add<VehicleManager>().Init(Car->Owner(), Car.Get(), &opponent);
    opponent.StartSync();
    opponent.SetSpeedMs(30);
    const auto degrees = [&opponent] {
        const Mat4 turn = std::get<Mat4>(*opponent.BodyRenderers.front()->OwnMaterial()->Find("_Rotation"));
        // For a turn about the x axis, the second column of the matrix is (0, cos, sin), so the
        // angle comes from its z and y.
        return std::atan2(turn[1].z, turn[1].y) * RadiansToDegrees;
    };
    Wait(1);
    const float before = degrees();
    Step(60);
    // Half a degree for each metre: 60 frames are one second, in which 30 m/s covers 30 m times
    // the time scale, giving 15 degrees times that scale.
    EXPECT_NEAR(degrees() - before, 0.5 * 30 * Config::Game::TimeScale, 0.1);
}

TEST_F(DrivingTest, ACarWithoutARideHeightPointDrives) {
    StartRace();
    // The point is optional: without it the car must still accelerate, here from 40 to over 55
    // km/h in two seconds.
    Car->Owner().Get<PlayerVehicleSetup>()->RideHeightAdjustPosition = nullptr;
    Hold(Key::eW);
    Wait(2);
    EXPECT_GT(Car->GetSpeed(), 55);
}

} // namespace
} // namespace vx
