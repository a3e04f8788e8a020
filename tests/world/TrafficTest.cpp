/*
 * Checks traffic rules, car lamps, collisions and the advertising drone by running a loaded race
 * scene frame by frame. Most tests start a road without traffic, place their own cars on it,
 * change a car's state and then advance the world with Drive. Each Drive moves the player and the
 * camera and, in these races, shifts road and cars back once the player passes 200 m. Brakes,
 * pushes and collisions take effect over the frames that follow, so most checks come after a
 * stretch of driving. Cars belong to a pool, and those on the road and those parked add up to its
 * size.
 */
#include "world/WorldTest.h"

#include "contracts/IVehicleInterface.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Flare.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/config/Layers.h"
#include "world/drone/AdvertingDrone.h"
#include "world/drone/AdvertingDroneAdEventManager.h"
#include "world/environment/EnvManager.h"
#include "world/traffic/AIVehicleBackLights.h"

namespace vx {
namespace {

class TrafficTest : public WorldTest {
protected:
    /// A car placed by hand, on a road without other traffic.
    AIVehicle& Place(int lane, float z, bool isOncoming = false) {
        RoadInfo& piece = *Road->SceneRoads().front();
        const size_t before = Traffic->VehiclesOnRoad().size();
        // The new car is expected at the end of the list, so the size taken beforehand is its
        // index. If no car was created, at() throws instead of handing back a neighbour.
        Traffic->CreateVehicle(piece, {.Count = 1, .Lanes = LaneSet::eRightHalf});
        AIVehicle& car = *Traffic->VehiclesOnRoad().at(before);
        // The manager chose its own spot for the car; this moves it to the wanted lane, height 0
        // and z, and sets its direction.
        car.EnterRoad(piece, {Config::Game::Lines[size_t(lane)], 0, z}, isOncoming);
        return car;
    }

    void StartEmpty(Way way = Way::eONE_WAY) {
        // Density stays at its default of 0, so the road starts without cars of its own.
        Start({.WayType = way});
        // Never far enough from the player: the cars' own refills place nothing.
        Traffic->PlaceDistance = 1e6f;
        DriveFor(0.2f, 0);
    }
};

// Every frame must satisfy the rules below, while the totals at the end prove that enough traffic
// and lane changes occurred for the rules to be tested at all.
TEST_F(TrafficTest, FiveMinutesOfTwoWayTrafficKeepThePoolAndTheRulesOfTheRoad) {
    struct Watch {
        int Lane = 0;
        // Signals blink and may read 0 at the moment of a check, so these remember whether a side
        // has lit since the car took its lane.
        bool SignalledLeft = false;
        bool SignalledRight = false;
    };
    Start({.Scene = "City", .WayType = Way::eTWO_WAY, .Density = 13});
    ASSERT_EQ(Traffic->LoadedCount(), 41);
    std::map<int, Watch> watches;
    int changes = 0;
    size_t fewest = 41;
    for (int frame = 0; frame < 5 * 60 * 60; ++frame) {
        Drive(35);
        const auto& cars = Traffic->VehiclesOnRoad();
        // No car may be lost or counted twice: with 12 on the road, 29 must be parked.
        ASSERT_EQ(int(cars.size()) + Traffic->ParkedCount(), 41);
        // The first 600 frames are left out so that the road can fill before the minimum is taken.
        fewest = frame > 600 ? std::min(fewest, cars.size()) : fewest;
        // Built afresh each frame, so a car that leaves the road is forgotten and starts with
        // clear signals if its ID returns.
        std::map<int, Watch> next;
        for (const Ref<AIVehicle>& car : cars) {
            const float x = car->Owner().Position().x;
            // Measured from the lane the car currently claims; negative means it sits to the left
            // of that lane's centre.
            const float offLane = x - Config::Game::Lines[size_t(car->LineIndex())];
            Watch watch = watches.contains(car->ID()) ? watches[car->ID()] : Watch{car->LineIndex()};
            watch.SignalledLeft |= car->BackLightController->LeftSignals.Factor() > 0;
            watch.SignalledRight |= car->BackLightController->RightSignals.Factor() > 0;
            ASSERT_EQ(car->IsInverse(), x < 0);
            // The outer side of the car must stay within 7 m of the middle: a car 2 m wide may
            // have its centre at most just under 6 m out.
            ASSERT_LT(std::abs(x) + car->Width() / 2, 7);
            // More than a metre off centre counts as changing lanes. Oncoming cars may not do so,
            // and the others must have signalled towards that side: at an offset of -1.2 the left
            // signal must have lit.
            if (std::abs(offLane) > 1) {
                ASSERT_FALSE(car->IsInverse());
                ASSERT_TRUE(offLane < 0 ? watch.SignalledLeft : watch.SignalledRight);
            }
            if (watch.Lane != car->LineIndex()) {
                // Taking the new lane clears both flags, so the next change needs a signal of its
                // own.
                watch = {car->LineIndex()};
                ++changes;
            }
            next[car->ID()] = watch;
        }
        watches = next;
    }
    EXPECT_GT(changes, 20);
    EXPECT_GT(fewest, 10U);
}

TEST_F(TrafficTest, FractionalCountsAlternateAndTheOpeningPiecesAreHalved) {
    Load({.Scene = "Desert", .Density = 7.5f});
    std::vector<int> counts;
    // Subscribed between Load and Init, because Start would run both and pieces created by Init
    // would go uncounted.
    Road->OnRoadCreatedEvent.Subscribe([&](RoadInfo&) { counts.push_back(Traffic->VehicleCreationCount()); });
    Road->Init("Desert", *Player, 1);
    DriveFor(0.2f, 0);
    // The first two pieces get 4 cars each, about half of 7.5; the later ones alternate between 7
    // and 8 to keep the average near the fraction.
    EXPECT_EQ(counts, (std::vector{4, 4, 7, 8, 7}));
    for (const Ref<AIVehicle>& car : Traffic->VehiclesOnRoad()) {
        // The player stands still here, so this keeps the opening cars more than 45 m away, both
        // ahead and behind.
        EXPECT_GT(std::abs(car->Owner().Position().z), 45);
    }
}

TEST_F(TrafficTest, ACarsColoursFollowItsTemplateAndNotWhatElseTheSceneHolds) {
    const auto colours = [] {
        std::vector<std::pair<std::string, Color>> colours;
        // The road has not started at either call, so the search has to reach the whole pool,
        // including cars that are not driving.
        for (const AIVehicle* car : Scenes::FindComponents<AIVehicle>(Search::eAll)) {
            colours.emplace_back(car->Owner().Name(),
                                 car->RotationTransform->Child("Model")->Get<MeshRenderer>()->Tint);
        }
        return colours;
    };
    Load({.Scene = "City", .Density = 13});
    const auto before = colours();
    ASSERT_EQ(before.size(), 41U);
    // An empty object, as a widget added to the HUD would make, before the same traffic loads again.
    struct Empty : Component {};
    Object::Create("Widget").Add<Empty>();
    // The same race again in the same run, as a restart or a rematch loads it: its cars are dressed as before.
    Load({.Scene = "City", .Density = 13});
    const auto again = colours();
    ASSERT_EQ(again.size(), before.size());
    int differing = 0;
    // Cars are compared by position in the list, so a changed order of names counts as a
    // difference just as a changed tint does.
    for (size_t car = 0; car < before.size(); ++car) {
        differing += again[car] != before[car] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0) << "of " << before.size() << " cars";
    // Copies of one template still differ among themselves.
    std::map<std::string, std::set<std::tuple<float, float, float>>> tints;
    for (const auto& [name, colour] : before) {
        tints[name].insert({colour.R, colour.G, colour.B});
    }
    // Guards against a false pass above: if every copy of a template had one fixed tint, the two
    // loads would match trivially.
    EXPECT_TRUE(std::ranges::any_of(tints, [](const auto& template_) { return template_.second.size() > 1; }));
}

// The player does not move, so the world is not shifted and z can be compared from one frame to
// the next.
TEST_F(TrafficTest, AHardBrakingCarStopsAndDoesNotReverse) {
    StartEmpty();
    AIVehicle& car = Place(2, 30);
    car.SetExtrenalBrake();
    for (int frame = 0; frame < 100; ++frame) {
        const float z = car.Owner().Position().z;
        Drive(0);
        ASSERT_GE(car.Owner().Position().z, z);
    }
    EXPECT_EQ(car.CurrentSpeed(), 0);
    EXPECT_GT(car.BackLightController->BackLights.Factor(), 0);
    // One brake call is not permanent: a second later the car must be back at its minimum speed or
    // above.
    DriveFor(1, 0);
    EXPECT_GE(car.CurrentSpeed(), car.LimitMinSpeed);
}

TEST_F(TrafficTest, ACarBrakesForASlowerOneInsteadOfDrivingThroughIt) {
    StartEmpty();
    AIVehicle& slow = Place(2, 60);
    AIVehicle& fast = Place(2, 20);
    fast.SetCurrentSpeedMs(28);
    for (int frame = 0; frame < 400; ++frame) {
        // Renewed every frame, or the slower car could speed up and the gap would never be tested.
        slow.SetCurrentSpeedMs(slow.LimitMinSpeed);
        Drive(12);
        // Half of both lengths is the centre distance at which bumpers meet: two cars 4 m long
        // must stay more than 4 m apart. A world shift moves both and leaves the gap unchanged.
        ASSERT_GT(slow.Owner().Position().z - fast.Owner().Position().z, (slow.Length() + fast.Length()) / 2);
    }
    EXPECT_LT(fast.CurrentSpeed(), 14);
}

// Times since the hit: signals lit and horn silent at 0.2 s, horn loud at 0.4 s, signals dark at
// 0.8 s, both over at 2.7 s.
TEST_F(TrafficTest, ACarHitFromBehindBlinksAndHonksForAWhile) {
    StartEmpty();
    EnvManager::Instance().SetAudioState(true);
    EnvManager::Instance().SetSmoothSoundLevel(1);
    AIVehicle& car = Place(2, 10);
    const AIVehicleBackLights& lamps = *car.BackLightController;
    const float before = car.CurrentSpeed();
    // The call hands back the speed the car had before the hit.
    EXPECT_EQ(car.SetExternalBackCollision(25), before);
    DriveFor(0.2f, 20);
    EXPECT_TRUE(lamps.LeftSignals.Factor() > 0 && lamps.RightSignals.Factor() > 0);
    EXPECT_FALSE(car.Horn.IsPlaying());
    DriveFor(0.2f, 20);
    EXPECT_GT(car.Horn.HornaSound->Volume, 0.5f);
    DriveFor(0.4f, 20);
    EXPECT_EQ(lamps.LeftSignals.Factor(), 0);
    DriveFor(1.9f, 15);
    EXPECT_FALSE(car.Horn.IsPlaying());
    EXPECT_EQ(lamps.LeftSignals.Factor(), 0);
}

// Tail lamps and beams follow the hour and their own switches; braking doubles the tail; a far car shows fewer flares.
TEST_F(TrafficTest, ACarsLampsFollowTheHourTheirSwitchesAndTheDistance) {
    StartEmpty();
    AIVehicle& morning = Place(2, 30);
    AIVehicleBackLights& dayLamps = *morning.BackLightController;
    DriveFor(0.1f, 0);
    EXPECT_FALSE(dayLamps.LampState());
    EXPECT_EQ(dayLamps.BackLights.Factor(), 0);
    morning.SetExternalBackCollision(25); // The hazard lights, for a while.
    morning.SetExtrenalBrake();
    DriveFor(0.1f, 0);
    ASSERT_GT(dayLamps.LeftSignals.Factor(), 0);
    const float boost = morning.CloseToPlayerVehicle() ? 1 : 1.4f;
    // The braking tail blinks along with the hazard lights. With a signal factor of 0.5, a far car
    // gives 2 * 1.4 * 0.5 = 1.4 and a close one 1.
    EXPECT_NEAR(dayLamps.BackLights.Factor(), 2 * boost * dayLamps.LeftSignals.Factor(), 1e-4f);
    EXPECT_EQ(dayLamps.LeftSignals.Factor(), dayLamps.RightSignals.Factor());
    DriveFor(0.6f, 0); // The dark half of the blinking.
    EXPECT_EQ(dayLamps.LeftSignals.Factor(), 0);
    dayLamps.SetLeftSignal(true); // A signal during the hazard lights keeps the blinking going.
    DriveFor(0.6f, 0);
    EXPECT_GT(dayLamps.LeftSignals.Factor(), 0);

    // Loads a second race; the cars and lamps taken above belong to the first and are not used
    // from here on.
    StartEmpty(Way::eTWO_WAY);
    // Set after the start, because loading a race resets the hour to its default, morning.
    GameScenario::Instance().SetTimeOfDayType(Hour::eEVENING);
    AIVehicle& ahead = Place(2, 30);
    AIVehicle& oncoming = Place(1, 190, true);
    DriveFor(0.1f, 0);
    AIVehicleBackLights& lamps = *ahead.BackLightController;
    AIVehicleBackLights& facing = *oncoming.BackLightController;
    EXPECT_TRUE(lamps.LampState() && facing.LampState());
    EXPECT_GT(lamps.BackLights.Factor(), 0);
    EXPECT_EQ(lamps.HeadLamps.Factor(), 0); // Its headlamps point away from the player.
    EXPECT_GT(facing.HeadLamps.Factor(), 0);
    EXPECT_EQ(facing.BackLights.Factor(), 0);

    const auto litFlares = [](const AIVehicle& car) {
        return std::ranges::count_if(car.Owner().GetAllInChildren<Flare>(), [](Flare* f) { return f->IsEnabled(); });
    };
    EXPECT_FALSE(oncoming.CloseToPlayerVehicle());
    const auto far = litFlares(oncoming);
    EXPECT_TRUE(far > 0 && far <= 2) << far; // Only the first two headlamp flares of a far car.
    facing.SetShortLamps(false);
    DriveFor(0.1f, 0);
    EXPECT_EQ(facing.HeadLamps.Factor(), 0);
    EXPECT_FALSE(facing.LampState());
    EXPECT_FALSE(facing.HeadLightPlaneShort->IsActive());
    EXPECT_LT(litFlares(oncoming), far);
    lamps.SetBackLights(false);
    DriveFor(0.1f, 0);
    EXPECT_EQ(lamps.BackLights.Factor(), 0);
    EXPECT_TRUE(lamps.HeadLightPlaneShort->IsActive());
    // Lamp switches belong to a car; turning them off does not change what the hour calls for.
    EXPECT_TRUE(AIVehicleBackLights::NeedToOpenLamps());
}

TEST_F(TrafficTest, APushedCarPushesTheNextAndTheChainAddsUp) {
    StartEmpty();
    AIVehicle& rear = Place(2, 20);
    AIVehicle& front = Place(2, 60);
    // Leaves 0.2 m between the bumpers. With two cars 4 m long the shift is -35.8, which puts the
    // front car at 24.2, 4.2 m from the rear one's centre.
    front.Shift(-40 + (rear.Length() + front.Length()) / 2 + 0.2f);
    EXPECT_EQ(rear.GetEngagedByFriction(), 8);
    float friction = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // The push is renewed each frame at slightly more than the front car's speed, so the rear
        // car closes the gap.
        rear.SetEngagedByMode(front.CurrentSpeed() + 0.2f, nullptr);
        Drive(15);
        friction = std::max(friction, rear.GetEngagedByFriction());
    }
    // Each car adds 8, so the pair gives 16. The highest value is kept because contact need not
    // last until the final frame.
    EXPECT_EQ(friction, 16);
}

TEST_F(TrafficTest, ASideContactMovesACarOnlyAwayAndOnlyIntoFreeSpace) {
    StartEmpty();
    AIVehicle& car = Place(3, 10);
    DriveFor(0.2f, 15);
    EXPECT_EQ(car.SetExternalLateralCollision(0.5f, 0.3f, -1), 0) << "not touching";
    EXPECT_EQ(car.SetExternalLateralCollision(-0.5f, 0.05f, -1), 0) << "towards the contact";
    // Gap small enough and push directed away from the contact on the left, so the whole 0.5 is
    // accepted.
    EXPECT_EQ(car.SetExternalLateralCollision(0.5f, 0.05f, -1), 0.5f);
    for (int frame = 0; frame < 240; ++frame) {
        car.SetExternalLateralCollision(0.5f, 0.05f, -1);
        Drive(15);
    }
    // However often the push repeats, the car's right side stops at the road's edge, between 6.8
    // and 7 m.
    EXPECT_NEAR(car.Owner().Position().x + car.Width() / 2, 6.9f, 0.1f);
}

TEST_F(TrafficTest, AnOncomingCarFlashesAtWhatComesAtItAndDoesNotBrake) {
    StartEmpty(Way::eTWO_WAY);
    AIVehicle& oncoming = Place(1, 110, true);
    Place(1, 0);
    const float speed = oncoming.CurrentSpeed();
    DriveFor(0.6f, 10);
    EXPECT_TRUE(oncoming.BackLightController->HeadLightPlaneLong->IsActive());
    // It is morning, when lamps are otherwise off, so this light comes from the flashing.
    EXPECT_GT(oncoming.BackLightController->HeadLamps.Factor(), 0);
    EXPECT_TRUE(oncoming.Horn.IsPlaying());
    EXPECT_GT(oncoming.CurrentSpeed(), speed - 0.5f);
}

TEST_F(TrafficTest, ClearingLanesTakesOnlyTheCarsInsideTheWindow) {
    StartEmpty();
    const AIVehicle& inside = Place(2, 20);
    const AIVehicle& otherLane = Place(3, 20);
    const AIVehicle& beyond = Place(2, 60);
    Traffic->DeleteVehicles(Vec3{0}, {2}, 25, 15);
    EXPECT_FALSE(inside.Owner().IsActive());
    EXPECT_TRUE(otherLane.Owner().IsActive() && beyond.Owner().IsActive());
    // The removed car is deactivated and goes back to the pool: 39 parked and 2 on the road make
    // 41.
    EXPECT_EQ(Traffic->ParkedCount(), 39);
}

// Gives the drone a vehicle to follow at a steady 30 m/s; the test itself moves the position.
struct Cruiser final : IVehicleInterface {
    Vec3 DirtyPosition() const override { return Position; }
    float CurrentAcc() const override { return 0; }
    float CurrentSpeedMs() const override { return Speed; }
    void SetCurrentSpeedMs(float speed) override { Speed = speed; }
    float Mass() const override { return 1500; }

    Vec3 Position{0};
    float Speed = 30;
};

TEST_F(TrafficTest, TheDroneComesForwardWhileItHasSomethingToShow) {
    using Placement = AdvertingDroneAdEventManager::Placement;
    StartEmpty();
    AdvertingDrone& drone = *Scenes::FindComponent<AdvertingDrone>();
    auto& ads = *drone.Owner().Get<AdvertingDroneAdEventManager>();
    Cruiser car;
    const auto fly = [&](float seconds) {
        for (int frame = 0; frame < int(seconds / FrameSeconds); ++frame) {
            // The car moves before the drone follows it, so the drone sees this frame's position.
            // Drive is not used, so nothing shifts the world back and z keeps growing.
            car.Position.z += car.Speed * FrameSeconds;
            drone.Follow(car, FrameSeconds);
            Step();
        }
    };
    fly(45);
    EXPECT_TRUE(drone.IsFar());
    ads.OnPlaybackInitiated(Placement::eSecondBox);
    fly(12);
    const Vec3 wanted{Config::Game::Lines[3], drone.OutsideCamFlyingPosition.y,
                      car.Position.z + drone.OutsideCamFlyingPosition.z};
    EXPECT_LT(glm::distance(drone.Owner().Position(), wanted), 1);
    EXPECT_LT(ads.BoxBoardObject->LocalPosition().y, 0);
    ads.OnPlaybackCompleted(Placement::eSecondBox);
    // A second after playback ends the drone still shows and its board is still down; it leaves
    // some time later, within the next 10 s.
    fly(1);
    EXPECT_TRUE(drone.Show);
    EXPECT_LT(ads.BoxBoardObject->LocalPosition().y, 0);
    fly(10);
    EXPECT_TRUE(drone.IsFar());
}

} // namespace
} // namespace vx
