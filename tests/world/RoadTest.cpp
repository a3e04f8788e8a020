/*
 * Tests the road and what stands along it: pieces laid end to end, gates, traffic slots, tunnels,
 * light, cameras and merged scenery. Road tests call Load to prepare a scene, or Start to have it
 * running, and then move the player with Drive or DriveFor. Driven is the distance covered since
 * the start, and places are compared through it because the player's own z need not grow with the
 * distance. EveryRoadTest repeats its checks for several scenes, while the CameraAndScenery tests
 * build their few objects by hand and need no road.
 */
#include "world/WorldTest.h"

#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/ObviousRandom.h"
#include "foundation/config/Layers.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraVerticalLensShift.h"
#include "world/camera/CameraWorldYClip.h"
#include "world/environment/EnvManager.h"
#include "world/environment/LensFlareAdjustment.h"
#include "world/environment/PrefabLightmapData.h"
#include "world/environment/RoadCubeMapInfo.h"
#include "world/environment/TimeOfDayManager.h"
#include "world/road/GateFit.h"
#include "world/road/RoadLayout.h"
#include "world/scenery/Cubemapper.h"
#include "world/scenery/MeshCombiner.h"

namespace vx {
namespace {

using RoadTest = WorldTest;
using CameraAndScenery = EngineTest;

// The parameter is the name of the scene whose road is tested.
class EveryRoadTest : public WorldTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryRoadTest, RunsThirtyKilometresFromEveryStartWithoutGapOrJumpOrNewPiece) {
    for (int start = 0; start < RoadManager::StartIndexCount; ++start) {
        SCOPED_TRACE(start);
        Start({.Scene = GetParam()}, start);
        // Inactive pieces are counted too, so the equal count at the end shows that 30 km were
        // laid from the same pool without creating or losing a piece.
        const size_t pieces = Scenes::FindComponents<RoadInfo>(Search::eAll).size();
        DriveFor(0.2f, 0);
        while (Driven < 30000) {
            // The last piece is watched because it is sure to stay: its far end is over 660 m
            // ahead, so after 500 m it is still at least 160 m in front of the player.
            const Ref<RoadInfo> watched = Road->SceneRoads().back();
            const double placeBefore = watched->FarEnd().z - Player->Position().z + Driven;
            Drive(500);
            // Distance ahead plus distance driven is the piece's place on the whole course. It
            // stays the same even if player and road are shifted together, and changes if the
            // piece alone jumps.
            ASSERT_NEAR(watched->FarEnd().z - Player->Position().z + Driven, placeBefore, 0.01);

            const auto& road = Road->SceneRoads();
            ASSERT_GT(road.back()->FarEnd().z - Player->Position().z, 660) << "after " << Driven << " m";
            ASSERT_LT(road.front()->NearEnd().z, Player->Position().z - 100);
            for (size_t i = 1; i < road.size(); ++i) {
                // Compared exactly: neighbours have to share the very same point, so that not even
                // a rounding error opens a seam.
                ASSERT_EQ(road[i - 1]->FarEnd(), road[i]->NearEnd());
            }
        }
        EXPECT_EQ(Scenes::FindComponents<RoadInfo>(Search::eAll).size(), pieces);
    }
}

TEST_P(EveryRoadTest, HasEnoughPiecesForAnOnlineCourseFromEveryStart) {
    for (int start = 0; start < RoadManager::StartIndexCount; ++start) {
        Start({.Scene = GetParam(), .ModeType = Mode::eMULTIPLAYER}, start);
        // Nothing is driven here, so the whole 4800 m must already lie there when the race starts.
        EXPECT_GE(Road->SceneRoads().back()->FarEnd().z, 4800) << start;
    }
}

// Judged by the road's own file: a gate under a roof is the low build, one well out in the open the tall one.
TEST_P(EveryRoadTest, EachGateFitsUnderATunnelsRoofAndStandsTallOutside) {
    constexpr float Spacing = 650; // One gate is planned with each piece laid, and the longest is 600 m.
    constexpr float WellOutside = 10;
    const RoadLayout layout = RoadLayout::Load(GetParam());
    // Gives where the roof begins and ends, in metres along z from the piece's own origin, or
    // nothing for a piece that has no tunnel entry in the layout.
    const auto roofOf = [&layout](const RoadInfo& piece) -> std::optional<Vec2> {
        const auto entry = std::ranges::find(layout.Pieces, piece.Owner().Name(), &RoadLayout::Piece::Name);
        return entry != layout.Pieces.end() && entry->Data["tunnel"] ? std::optional(entry->Data["tunnel"].Vector2())
                                                                     : std::nullopt;
    };
    Start({.Scene = GetParam()}, 1);
    // A thousand gates 650 m apart put the finish 650 km away, far beyond the 16 km driven.
    Road->SetCheckPointData(1000, int(Spacing), 0);
    int roofed = 0;
    int open = 0;
    while (Driven < 16000) {
        Drive(300);
        for (const Object* gate : {Road->CheckPoint(), Road->FinishCheckPoint()}) {
            const float ahead = gate->Position().z - Player->Position().z;
            // Looks at gates from 0 to 300 m ahead after each 300 m driven, so the stretches
            // follow one another and a gate is judged about once. One that is not at road height
            // is not standing on the course and is passed over.
            if (gate->Position().y != 0 || ahead < 0 || ahead > 300) {
                continue;
            }
            bool isUnder = false;
            bool isNear = false;
            for (const Ref<RoadInfo>& piece : Road->SceneRoads()) {
                const float along = gate->Position().z - piece->Owner().Position().z;
                if (const std::optional<Vec2> roof = roofOf(*piece)) {
                    // With a roof from 20 to 100, a gate at 50 is under it and must be low, and
                    // one at 5 is well outside and must be tall. At 15 it is near the mouth, where
                    // either build is accepted.
                    isUnder = isUnder || (along >= roof->x && along <= roof->y);
                    isNear = isNear || (along > roof->x - WellOutside && along < roof->y + WellOutside);
                }
            }
            const bool isLow = gate->Get<GateFit>()->IsRoofed();
            if (isUnder) {
                ASSERT_TRUE(isLow) << "at " << Driven << " m";
            } else if (!isNear) {
                ASSERT_FALSE(isLow) << "at " << Driven << " m";
            }
            (isLow ? roofed : open) += 1;
        }
    }
    // Without at least one gate of each kind the checks above would have passed without testing
    // anything.
    EXPECT_GT(roofed, 0);
    EXPECT_GT(open, 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, EveryRoadTest, testing::Values("City", "Highway", "DesertNight"));

TEST_F(RoadTest, AnOnlineCourseThatRunsOutOfPiecesEndsWithAnError) {
    // Pieces this short use the pool up long before the finish.
    Load({.ModeType = Mode::eMULTIPLAYER});
    for (RoadInfo* piece : Scenes::FindComponents<RoadInfo>()) {
        piece->Length = 16;
        // OnCreate is run again so that whatever the piece works out from its length matches the
        // new one, before Init lays the road.
        piece->OnCreate();
    }
    Road->Init("Highway", *Player, 0);
    EXPECT_EQ(TakeErrors().size(), 1U);
}

// At 0.4 s of game time a frame, the build's timer passes the 4.3 s in which a car at 120 km/h crosses a 150 m piece
// every eleventh piece; at 0.02 s it never does.
TEST_F(RoadTest, AnOnlineBuildInALongFrameLaysMorePiecesForItsTimer) {
    const auto piecesAfter = [this](float frameSeconds) {
        Load({.ModeType = Mode::eMULTIPLAYER});
        for (RoadInfo* piece : Scenes::FindComponents<RoadInfo>()) {
            piece->Length = 150;
            piece->OnCreate();
        }
        // A frame of the wanted length has to run before Init, because the build happens inside
        // one frame and takes its time step from it.
        Step(1, frameSeconds);
        Road->Init("Highway", *Player, 0);
        return Road->SceneRoads().size();
    };
    const size_t plain = piecesAfter(FrameSeconds);
    EXPECT_GT(piecesAfter(1), plain);
    // More pieces, but still within the pool: running out of it would have reported an error.
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(RoadTest, OffersEverySlotOfTheChosenLanesOnce) {
    Start({});
    RoadInfo& piece = *Road->SceneRoads().front();
    // One row of slots for each whole 16 m: a piece of 150 m has 9 rows, which makes 36 slots over
    // four lanes.
    const size_t rows = size_t(piece.Length) / 16;
    // Skipping the rightmost lane takes 4.94 away before the half is chosen, so the right half is
    // left with 1.67 alone.
    const std::tuple<bool, LaneSet, std::set<float>> cases[] = {{false, LaneSet::eAll, {-4.94f, -1.67f, 1.67f, 4.94f}},
                                                                {true, LaneSet::eAll, {-4.94f, -1.67f, 1.67f}},
                                                                {true, LaneSet::eLeftHalf, {-4.94f, -1.67f}},
                                                                {true, LaneSet::eRightHalf, {1.67f}}};
    for (const auto& [skipsRightmost, lanes, expected] : cases) {
        const std::vector<Vec3> slots = piece.GetVehicleCreationPosition(skipsRightmost, lanes);
        std::set<std::pair<float, float>> distinct;
        for (const Vec3& slot : slots) {
            EXPECT_TRUE(expected.contains(slot.x));
            distinct.emplace(slot.x, slot.z);
        }
        EXPECT_EQ(slots.size(), rows * expected.size());
        // A set drops duplicates, so equal sizes mean that no slot was offered twice; with the
        // count above, none is missing either.
        EXPECT_EQ(distinct.size(), slots.size());
    }
}

TEST_F(RoadTest, EachGateStillStandsWhenItIsCrossed) {
    constexpr int Count = 5;
    constexpr float Offset = -1.5f;
    for (const int spacing : {800, 1200, 2400}) {
        Start({});
        Road->SetCheckPointData(Count, spacing, Offset);
        // A second plan, of one gate at 50 m, must not replace the first: the places checked below
        // are still those of the first call.
        Road->SetCheckPointData(1, 50, 0);
        for (int gate = 1; gate <= Count; ++gate) {
            // With a spacing of 800 the gates stand at 798.5, 1598.5 and so on, the offset being
            // added once and not for each gate.
            const double place = gate * spacing + Offset;
            // The gates before the last share one object that moves on after each crossing; the
            // last is the separate finish object.
            const Object& expected = gate == Count ? *Road->FinishCheckPoint() : *Road->CheckPoint();
            // Goes 20 m beyond the gate, so it must still stand just after the crossing. With a
            // spacing of 800, gate 1 is watched to 818.5 and gate 2 from 998.5, which leaves the
            // shared object 180 m in which to move on.
            while (Driven < place + 20) {
                Drive(100);
                if (Driven > place - 600) {
                    ASSERT_NEAR(expected.Position().z - Player->Position().z, place - Driven, 0.1)
                        << spacing << ", gate " << gate;
                    ASSERT_EQ(expected.Position().y, 0);
                }
            }
        }
    }
}

TEST_F(RoadTest, OneOnlineSeedGivesTheSameCourseAndTraffic) {
    const auto run = [this](int seed, float speed) {
        Load({.Scene = "City", .ModeType = Mode::eMULTIPLAYER, .WayType = Way::eTWO_WAY, .Density = 7});
        // The three sequences are seeded after loading and before Init, which draws on them to lay
        // the road and place the traffic.
        ObviousRandomRoadSequence::Seed(seed);
        ObviousRandomVehiclePositions::Seed(seed);
        ObviousRandomVehicleID::Seed(seed);
        Road->Init("City", *Player);
        std::vector<std::tuple<std::string, float, float>> world;
        for (const Ref<RoadInfo>& piece : Road->SceneRoads()) {
            world.emplace_back(piece->Owner().Name(), 0, piece->NearEnd().z);
        }
        // The list is taken before driving, so both runs compare the same cars even if some leave
        // the road on the way.
        const std::vector<Ref<AIVehicle>> cars = Traffic->VehiclesOnRoad();
        EXPECT_GT(cars.size(), 20U);
        DriveFor(4, speed);
        for (const Ref<AIVehicle>& car : cars) {
            world.emplace_back(car->Owner().Name(), car->Owner().Position().x, car->Owner().Position().z);
        }
        return world;
    };
    const auto first = run(5, 20);
    // Same seed but three times the player's speed: one player's driving must not change the
    // traffic that others see.
    const auto second = run(5, 60);
    // The sizes are asserted first because the loop uses one index for both lists.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(std::get<0>(first[i]), std::get<0>(second[i]));
        EXPECT_EQ(std::get<1>(first[i]), std::get<1>(second[i]));
        // A far car moves only in every fourth frame.
        EXPECT_NEAR(std::get<2>(first[i]), std::get<2>(second[i]), 1.5f);
    }
    EXPECT_NE(run(6, 20), first);
}

TEST_F(RoadTest, AMorningTunnelSwitchesLampsAndLightingOnEntryAndBackOnExit) {
    Start({.Scene = "Desert", .WayType = Way::eTWO_WAY, .Density = 10}, 19);
    // Gives the bare player a collider on the layer of a player's vehicle, so the road can notice
    // it as it would a car.
    Object& marker = Player->AddChild("Marker", {0, 3, 0});
    marker.SetLayer(Config::Layers::PlayerVehicleLayer());
    marker.Add<BoxCollider>();
    TimeOfDayManager& lighting = TimeOfDayManager::Instance();
    const Color daylight = Lighting::Current().Ambient;
    // Casts a ray upwards and returns the cube map of the box it meets, which is the reflection a
    // car at this place would show. The mask keeps the marker above the player out of the ray's
    // way.
    const auto reflection = [this] {
        const RayHit hit =
            Physics::Raycast(Player->Position() + Axis::Up, Axis::Up, 20, Config::Layers::IgnoreRaycastLayermask());
        return RoadCubeMapInfo::ByCollider(hit.Collider.Get())->GetCube();
    };
    const TexturePtr outdoors = reflection();

    // By the direction of the car and by whether it switched its lamps on.
    std::set<std::pair<bool, bool>> switches;
    std::map<int, bool> lamps;
    const auto driveUntil = [&](bool inTunnel) {
        // The limit holds for the whole drive and not for each call, as Driven is never reset:
        // entry and exit must both come within about 6000 m.
        while (lighting.InTunnel() != inTunnel && Driven < 6000) {
            Drive(30);
            std::map<int, bool> now;
            for (const Ref<AIVehicle>& car : Traffic->VehiclesOnRoad()) {
                now[car->ID()] = car->LampState();
                // A switch is a difference from the state 30 m earlier. A car seen for the first
                // time has no earlier state, so one that joins with its lamps on is not counted.
                if (lamps.contains(car->ID()) && lamps[car->ID()] != car->LampState()) {
                    switches.emplace(car->IsInverse(), car->LampState());
                }
            }
            // Replaced as a whole, so a car that left the road and later returns counts as new.
            lamps = now;
        }
        ASSERT_EQ(lighting.InTunnel(), inTunnel);
    };
    driveUntil(true);
    EXPECT_EQ(Lighting::Current().Ambient, lighting.Sets[TimeOfDayManager::TunnelIndex].Air.Ambient);
    EXPECT_EQ(lighting.Sun->Intensity, lighting.Sets[TimeOfDayManager::TunnelIndex].DirectionalLightIntensity);
    EXPECT_NE(reflection(), outdoors);
    // The set holds pairs of oncoming and lit, so this is a car in the player's direction
    // switching its lamps on. After the exit the same direction must have switched off, and an
    // oncoming car on.
    EXPECT_TRUE(switches.contains({false, true}));
    driveUntil(false);
    EXPECT_EQ(Lighting::Current().Ambient, daylight);
    EXPECT_TRUE(switches.contains({false, false}));
    EXPECT_TRUE(switches.contains({true, true}));
}

TEST_F(RoadTest, LeavingATunnelDuringTheEntryBlendBringsTheDaylightBack) {
    Load({.TimeOfDay = Hour::eEVENING});
    const Color daylight = Lighting::Current().Ambient;
    TimeOfDayManager::Instance().SetTunnel(true);
    Wait(1);
    // Makes sure that the entry blend has begun; otherwise the return of the daylight below would
    // prove nothing.
    ASSERT_NE(Lighting::Current().Ambient, daylight);
    TimeOfDayManager::Instance().SetTunnel(false);
    Wait(4);
    // The colour has to be the one from before the entry, exactly, and not the half-blended one
    // from which the exit began.
    EXPECT_EQ(Lighting::Current().Ambient, daylight);
}

TEST_F(RoadTest, TheCitysLitWallsTakeLessOfTheSkyAtMidnightThanInTheEvening) {
    const auto wallLight = [this](std::string scene, Hour hour) {
        Start({.Scene = std::move(scene), .TimeOfDay = hour});
        Step();
        const auto& walls = TimeOfDayManager::Instance().DayNightChangeShaders;
        // A scene without such walls gives -1, which fails the checks on both hours instead of
        // passing unnoticed.
        return walls.empty() ? -1 : walls.front().Target->GetFloat("_WallLight");
    };
    EXPECT_EQ(wallLight("City", Hour::eEVENING), 1);
    const float midnight = wallLight("CityNight", Hour::eMIDNIGHT);
    EXPECT_GT(midnight, 0);
    EXPECT_LT(midnight, 0.5f);
}

TEST_F(RoadTest, AFlareDimsWithDistanceAndUnregistersWhenDestroyed) {
    Load({});
    const int before = EnvManager::Instance().AdjusterCount();
    Object& lamp = Object::Create("Lamp");
    lamp.SetPosition(Camera::Main()->Owner().Position() + Axis::Forward * 100.0f);
    const Flare& flare = lamp.Add<Flare>(nullptr, Colors::White, 3.0f);
    lamp.Add<LensFlareAdjustment>();
    Step(2);
    // At 100 m the brightness of 3 is down to a fifth, 0.6.
    EXPECT_NEAR(flare.Brightness, 0.6f, 1e-4f);
    lamp.Destroy();
    Step(2);
    EXPECT_EQ(EnvManager::Instance().AdjusterCount(), before);
}

TEST_F(RoadTest, ANewSoundFadeReplacesTheRunningOne) {
    EnvManager& env = EnvManager::Instance();
    env.SetSoundLevelSmoothly(1, 0.6f);
    Wait(0.3f);
    // Halfway through the fade the level still reads 0, because the audio state is off. Once it is
    // switched on the level is above 0.1 at once, so the fade had been running all along.
    EXPECT_EQ(env.GetSmoothSoundLevel(), 0);
    env.SetAudioState(true);
    EXPECT_GT(env.GetSmoothSoundLevel(), 0.1f);
    env.SetSoundLevelSmoothly(0, 0.2f);
    Wait(1);
    // The first fade had 0.3 s left and would have ended at 1. Reading 0 a second later shows that
    // it no longer runs.
    EXPECT_EQ(env.GetSmoothSoundLevel(), 0);
}

TEST_F(RoadTest, TheCameraKeepsToTheCentreLineFromAboveAndFliesOnAtTheEnd) {
    using enum CameraController::ECameraMode;
    Load({});
    CameraController& camera = *Scenes::FindComponent<CameraController>();
    const Object& eye = camera.Owner();
    Player->SetPosition({4.94f, 0, 100});
    camera.Init(Player.Get(), Player.Get(), Player.Get(), Player.Get(), nullptr);
    camera.SetCameraFollowData({});
    camera.SetCameraMode(VirerirAzazo);
    Step();
    // The player is at x = 4.94 but the camera stays at x = 0, behind by the distance of its
    // landscape profile.
    EXPECT_EQ(eye.Position(), Vec3(0, camera.Landscape.Height, 100 - camera.Landscape.Distance));
    camera.ApplyOrientationProfile(true);
    Step();
    // The other profile is 8 m high and 10.5 m behind, so with the player at z = 100 the camera is
    // at 89.5.
    EXPECT_EQ(eye.Position(), Vec3(0, 8, 89.5f));
    EXPECT_EQ(Camera::Main()->FieldOfView, 90);

    int ends = 0;
    camera.GameOver(30, 1, [&ends] { ++ends; });
    Wait(2);
    EXPECT_EQ(ends, 1);
    // Two seconds pass, but the flight lasts the one second asked for, so it covers 30 m times the
    // time scale and the callback runs once.
    EXPECT_NEAR(eye.Position().z, 89.5f + 30 * Time::Scale(), 1);

    // Another view calls the end off; and the low view turns the short way across north.
    camera.GameOver(30, 1, [&ends] { ++ends; });
    camera.SetCameraMode(Outside);
    Player->SetEuler({0, 350, 0});
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        // From 0 to 350 degrees the short way is 10 degrees back through north. An angle within
        // 5.1 of 355 lies on that arc; the long way round would leave it in the first part of the
        // turn.
        ASSERT_LT(std::abs(Math::AngleBetween(355, eye.Euler().y)), 5.1f);
    }
    EXPECT_NEAR(eye.Euler().y, 350, 0.1f);
    // Still 1 after two seconds, so the second callback was dropped together with its flight.
    EXPECT_EQ(ends, 1);
}

TEST_F(RoadTest, MergedSceneryKeepsItsPlaceAndCopiesShareTheirLightmap) {
    MeshData panel;
    panel.AddPanel(Vec3{0}, Axis::Right, Axis::Up);
    const MaterialPtr material = Material::Make("Diffuse");
    Lighting::Current() = {};
    Object& root = Object::Create("Scenery");
    // The tree is built while inactive, so the combiner and the lightmap data do their work on
    // activation, when their lists are filled.
    root.SetActive(false);
    root.SetPosition({0, 0, 500});
    Object& kept = root.AddChild("Hidden");
    MeshRenderer& hidden = kept.Add<MeshRenderer>(Mesh::From(panel), material);
    // A disabled renderer must not be merged; this child has to survive with its own lightmap
    // index.
    hidden.SetEnabled(false);
    for (const float x : {-10.0f, 10.0f}) {
        root.AddChild("Panel", {x, 0, 0}).Add<MeshRenderer>(Mesh::From(panel), material);
    }
    root.Add<MeshCombiner>().MergedObjects = {root.AddChild("Merged")};
    auto& baked = root.Add<PrefabLightmapData>();
    const TexturePtr colour = Texture::From(Image(1, 1));
    const TexturePtr direction = Texture::From(Image(1, 1));
    const TexturePtr stranger = Texture::From(Image(1, 1));
    // One of the two baked maps is already in the scene's list, so it must be reused and not added
    // twice, which leaves the other at index 1.
    Lighting::Current().Lightmaps = {stranger};
    baked.Lightmaps = {stranger, colour};
    baked.LightmapsDir = {nullptr, direction};
    baked.ShadowMasks = {direction}; // Not one for each colour map, so none go.
    baked.Renderers = {{.Renderer = hidden, .LightmapIndex = 1}};
    Light& lamp = Object::Create("Lamp").Add<Light>(Light::Kind::ePoint);
    baked.Lights = {{.Light = lamp, .LightmapBaketype = Light::BakeType::eMixed}};
    root.SetActive(true);
    Step();
    EXPECT_EQ(lamp.LightmapBakeType, Light::BakeType::eMixed);

    const Object& copy = root.Clone();
    // The two children are Hidden and Merged: the panels were removed once they had been joined,
    // and the copy does not bring them back.
    EXPECT_EQ(copy.Children().size(), 2U);
    const Bounds bounds = copy.Child("Merged")->Get<MeshRenderer>()->GetMesh()->GetBounds();
    // The panel reaches 1 m to each side, so the one at x = 10 ends at 11. The z of 0 shows that
    // the mesh is in the root's own space, without the 500 m of its position.
    EXPECT_EQ(bounds.Max, Vec3(11, 1, 0));
    const Lighting& air = Lighting::Current();
    // The copy registers the same maps as the root and finds them there, so the list still has two
    // entries.
    EXPECT_EQ(air.Lightmaps, (std::vector{stranger, colour}));
    EXPECT_EQ(air.LightmapsDir, (std::vector<TexturePtr>{nullptr, direction}));
    // The refused list leaves an empty mask for each colour map, which keeps the three lists
    // equally long.
    EXPECT_EQ(air.ShadowMasks, (std::vector<TexturePtr>{nullptr, nullptr}));
    EXPECT_EQ(copy.Child("Hidden")->Get<MeshRenderer>()->LightmapIndex, 1);
}

TEST_F(RoadTest, ACombinerJoinsEachListOfMaterialsAndRemovesAtMostTwoHundredObjects) {
    const MaterialPtr a = Material::Make("Diffuse");
    const MaterialPtr b = Material::Make("Diffuse");
    const MeshCombiner2::MyEqualityComparer same;
    EXPECT_TRUE(same(std::vector{a, b}, std::vector{a, b}));
    // Order counts: the same materials in another order belong to another submesh layout and must
    // not be joined.
    EXPECT_FALSE(same(std::vector{a, b}, std::vector{b, a}));
    EXPECT_EQ(same(std::vector{a, b}), same(std::vector{a, b}));
    // The hash starts at 17 and for each material is multiplied by 23 before that material's hash
    // is added, so one material gives 391 plus its own hash.
    EXPECT_EQ(same(std::vector{a}), 17 * 23 + std::hash<MaterialPtr>{}(a));

    MeshData panel;
    panel.AddPanel(Vec3{0}, Axis::Right, Axis::Up);
    Object& root = Object::Create("Scenery");
    root.SetActive(false);
    for (int i = 0; i < 205; ++i) {
        // 204 panels use the first material and one, the fourth, uses the second, so the combiner
        // gets two groups and fills the two merged objects in the order in which the materials
        // appear.
        root.AddChild("Panel", {float(i), 0, 0}).Add<MeshRenderer>(Mesh::From(panel), i == 3 ? b : a);
    }
    root.Add<MeshCombiner>().MergedObjects = {root.AddChild("MergedA"), root.AddChild("MergedB")};
    root.SetActive(true);
    Step();
    EXPECT_EQ(root.Child("MergedA")->Get<MeshRenderer>()->SharedMaterial(), a);
    EXPECT_EQ(root.Child("MergedB")->Get<MeshRenderer>()->SharedMaterial(), b);
    const auto kept = root.Children().size() - 2;
    // Of 205 panels 200 are removed. The five that stay must have their renderers off, or they
    // would be drawn a second time on top of the merged mesh.
    EXPECT_EQ(kept, 5U);
    for (const Object* child : root.Children()) {
        if (const MeshRenderer* renderer = child->Name() == "Panel" ? child->Get<MeshRenderer>() : nullptr) {
            EXPECT_FALSE(renderer->IsEnabled());
        }
    }
}

TEST_F(CameraAndScenery, AHeightClipDrawsItsCameraWithTheClippingShaderWhileItIsOn) {
    Object& view = Object::Create("View");
    Camera& camera = view.Add<Camera>();
    // The camera has to be on the object first: the clip sets its shader as soon as it is added.
    CameraWorldYClip& clip = view.Add<CameraWorldYClip>();
    EXPECT_EQ(camera.ReplacementShader, "WorldYClip");
    clip.YLimit = 2;
    clip.ClipAbove = false;
    // Hands the changed fields to the shader globals, where the flag for clipping above is kept as
    // 0 or 1.
    clip.Apply();
    EXPECT_EQ(std::get<float>(Lighting::Current().Globals.at("_ClipYLimit")), 2);
    EXPECT_EQ(std::get<float>(Lighting::Current().Globals.at("_ClipAbove")), 0);
    clip.SetEnabled(false);
    EXPECT_EQ(camera.ReplacementShader, "");

    Object::Create("Bare").Add<CameraWorldYClip>().Apply(); // Without a camera it does nothing.
}

TEST_F(CameraAndScenery, ALensShiftMovesThePictureWithoutTiltingTheView) {
    Object& view = Object::Create("View");
    Camera& camera = view.Add<Camera>();
    const Mat4 plain = camera.Projection();
    CameraVerticalLensShift& lens = view.Add<CameraVerticalLensShift>();
    // A shift of zero has to give back the camera's ordinary projection, entry by entry.
    lens.ShiftY = 0;
    Step();
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_NEAR(camera.Projection()[column][row], plain[column][row], 1e-5f) << column << "," << row;
        }
    }
    lens.ShiftY = -0.15f;
    Step();
    // The window slides down, so a point straight ahead stands above the middle by as much, at every distance.
    for (const float distance : {1.0f, 50.0f}) {
        const Vec4 clip = camera.Projection() * Vec4(0, 0, -distance, 1);
        // After the division by w the picture runs from -1 to 1, so 0.15 is 7.5 % of its full
        // height. The value must be the same at 1 m and at 50 m.
        EXPECT_NEAR(clip.y / clip.w, 0.15f, 1e-5f) << distance;
    }
    lens.SetEnabled(false);
    // Switching the component off has to empty the custom projection, or the camera would keep the
    // shifted picture.
    EXPECT_FALSE(camera.CustomProjection);
}

TEST_F(CameraAndScenery, AReflectionMarkerLeavesTheRunningSceneWithWhatIsBelowIt) {
    Object& marker = Object::Create("Cubemaps");
    marker.Add<Cubemapper>();
    marker.AddChild("Node").Add<CubemapNode>();
    // The reference is taken before the frames run and turns empty when its object is destroyed,
    // which is how the loss of the child is seen.
    const Ref<Object> node = marker.Child("Node");
    Step(2);
    EXPECT_FALSE(node);
}

} // namespace
} // namespace vx
