/*
 * Measures the cars by simulation and checks that their figures fit the prices, the career's
 * stages and the garage's bars. Further tests cover tuning and the mirrored twin, the gauge, the
 * showcase engine, the shift hint, failures during set-up and the lettering of the plates. A car
 * comes from MakeCar under its record's name, and its setup is then changed through setters before
 * it is measured again. Records changed by a test have to be written before the car is made, since
 * it takes its tuning from them.
 */
#include "CarRig.h"
#include "content/vehicles/CarSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "player/CarrierInfo.h"
#include "vehicle/cockpit/AnalogGauge.h"
#include "vehicle/engine/EngineSimulator.h"
#include "vehicle/parts/WorldLabel.h"
#include "vehicle/setup/PrefabRefs.h"
#include "vehicle/setup/ReflectionVehicleSetup.h"
#include "vehicle/setup/VehicleSetupSafe.h"
#include "vehicle/showcase/EngineSimulator.h"
#include "vehicle/showcase/SoundLayers.h"
#include "vehicle/showcase/VehicleControllerImpl.h"

namespace vx {
namespace {

class CarFiguresTest : public CarRig {
protected:
    struct Figures {
        std::string Key;
        int Price;
        VehiclePerformanceData Stock, Upgraded;
    };

    // Runs the simulation and fills in the rating that its figures give together with the car's
    // present handling. Upgrades must therefore be set before the call. The agreement of the two
    // units is checked on the way, so this holds for stock and upgraded cars alike.
    static VehiclePerformanceData Measure(PlayerVehicleController& car) {
        VehiclePerformanceData data = car.PerformanceSimulation();
        data.PerformanceRating = data.Rating(car.VehicleSetup().Handling());
        ExpectUnitsAgree(data, car.Owner().Name());
        return data;
    }

    /// The miles' band, 30 to 95 mph, is 48 to 152 km/h: a little wider than 50 to 150. Braking slows evenly, so its
    /// time grows with the band's width; the engine pulls less at the top, so acceleration grows a little more.
    static void ExpectUnitsAgree(const VehiclePerformanceData& data, const std::string& key) {
        // The bands are 152 - 48 = 104 and 150 - 50 = 100 km/h wide, so a car that brakes in 2.5
        // seconds needs 2.6 for the miles' band.
        EXPECT_NEAR(data.BrakingTimeMil, data.BrakingTime * 104 / 100, 0.01) << key;
        EXPECT_GT(data.AccTimeMil, data.AccTime) << key;
        EXPECT_LT(data.AccTimeMil, data.AccTime * 1.1f) << key;
    }

    static Figures MeasureCar(const std::string& key) {
        PlayerVehicleController& car = MakeCar(key);
        IVehicleSetupInterface& setup = car.VehicleSetup();
        const VehicleInfo& record = *VehicleInfo::GetVehicleInfoByName(key);
        // Has to be taken before the upgrades below, which change this same car.
        const VehiclePerformanceData stock = Measure(car);
        // The setters take the whole gain and not the number of stages, so a full upgrade is the
        // count times the gain of one stage.
        setup.SetEngineUpgrade(setup.EngineUpgradeCount_() * setup.EngineUpgradeGain_());
        setup.SetBrakeUpgrade(setup.BrakeUpgradeCount_() * setup.BrakeUpgradeGain_());
        setup.SetHandlingUpgrade(float(setup.HandlingUpgradeCount_()) * setup.HandlingUpgradeGain_());
        // The ends of the garage's bars.
        EXPECT_TRUE(setup.Power() <= 700 && setup.BrakeWithUpgrade() <= 250 && setup.HandlingWithUpgrade() <= 1.5001f)
            << key;
        EXPECT_EQ(setup.EngineUpgradeCost_(), record.UpgradeCost.Get()) << key;
        // The second measurement runs here, with the three upgrades in place.
        return {key, record.Price.Get(), stock, Measure(car)};
    }
};

// The neighbours in the list are compared, so the vehicle list has to run from cheap to dear. A
// new car in the wrong place, or one whose rating does not fit its price, fails here.
TEST_F(CarFiguresTest, RatingsRiseWithPriceAndCashOpensEveryStage) {
    std::vector<Figures> forSale;
    for (const std::string& key : GameScenario::Instance().GetVehicleList()) {
        // A negative price marks a car that is not for sale. A price of 0 stays in: those are the
        // free cars.
        if (const Figures car = MeasureCar(key); car.Price >= 0) {
            forSale.push_back(car);
        }
    }
    for (size_t i = 1; i < forSale.size(); ++i) {
        const auto &cheaper = forSale[i - 1], &dearer = forSale[i];
        // A full set of upgrades has to be worth more than 10 points of rating.
        EXPECT_GT(dearer.Upgraded.PerformanceRating, dearer.Stock.PerformanceRating + 10) << dearer.Key;
        // Cars of equal price may have their ratings in either order.
        EXPECT_TRUE(dearer.Price == cheaper.Price || dearer.Stock.PerformanceRating > cheaper.Stock.PerformanceRating)
            << dearer.Key;
    }
    // The rating that a stage of the career asks for. The stage must exist, as the record is used
    // without a check.
    const auto gate = [](int stage) {
        return CarrierInfo::GetCarrierInfoByName(fmt::format("LEVEL {}", stage))->PerformanceRating;
    };
    // The cheapest car opens stage 7 without an upgrade.
    EXPECT_GE(forSale.front().Stock.PerformanceRating, gate(7));
    EXPECT_LT(forSale[1].Upgraded.PerformanceRating, gate(16)) << "the free cars must not carry the career";
    // The third dearest car must open stage 80 as bought, so the top of the career does not depend
    // on the last two cars or on upgrades.
    EXPECT_GE(forSale[forSale.size() - 3].Stock.PerformanceRating, gate(80));
    EXPECT_GT(forSale.back().Upgraded.TopSpeed, 375) << "an achievement asks for it";
}

// No step of the engine's or of the handling's upgrades changes either braking figure, in either unit.
TEST_F(CarFiguresTest, BrakingInBothUnitsKeepsToTheBrakes) {
    for (const char* key : {"FordFiesta", "VWAmarok"}) {
        PlayerVehicleController& car = MakeCar(key);
        IVehicleSetupInterface& setup = car.VehicleSetup();
        const VehiclePerformanceData stock = Measure(car);
        for (int engine = 0; engine <= setup.EngineUpgradeCount_(); ++engine) {
            // Handling is tried at its two ends only, but with every engine stage.
            for (const int handling : {0, setup.HandlingUpgradeCount_()}) {
                // A setter replaces the gain set before rather than adding to it. That is why
                // handling can go back to 0 when the next engine stage begins.
                setup.SetEngineUpgrade(float(engine) * setup.EngineUpgradeGain_());
                setup.SetHandlingUpgrade(float(handling) * setup.HandlingUpgradeGain_());
                const VehiclePerformanceData upgraded = Measure(car);
                const std::string step = fmt::format("{}, engine {}, handling {}", key, engine, handling);
                EXPECT_NEAR(upgraded.BrakingTime, stock.BrakingTime, 0.005) << step;
                EXPECT_NEAR(upgraded.BrakingTimeMil, stock.BrakingTimeMil, 0.005) << step;
            }
        }
    }
}

TEST_F(CarFiguresTest, MeasuringLeavesTheRacesCountersAlone) {
    PlayerVehicleController& car = MakeCar("BMW_M4");
    EXPECT_GT(car.PerformanceSimulation().TopSpeed, 280);
    // The simulation has just passed 280 km/h, yet the race's own top speed and high-speed time
    // must still read 0.
    EXPECT_EQ(car.GetMaxReachedSpeed(), 0);
    EXPECT_EQ(car.GetTotalHighSpeedSeconds(), 0);
    // With an argument this small the simulation gives no figures, and the top speed stays 0.
    EXPECT_EQ(car.PerformanceSimulation(0.0005f).TopSpeed, 0);

    const VehiclePerformanceData times = car.CarrierPerformanceSimulation(0.01f);
    // The first time is above zero and the rest do not fall, so together the two checks cover the
    // whole list.
    EXPECT_TRUE(times.MarkSeconds.front() > 0 && std::ranges::is_sorted(times.MarkSeconds));
    times.SerializeToFile(ProfileFolder() / "times.txt");
    const std::string report = Files::Read(ProfileFolder() / "times.txt");
    EXPECT_TRUE(report.starts_with("800 METER : \t"));
    EXPECT_EQ(std::ranges::count(report, '\n'), 39);
}

TEST_F(CarFiguresTest, TuningChangesTheFiguresAndTheTwinMirrorsIt) {
    LoadScene("Menu");
    VehicleInfo& record = *VehicleInfo::GetVehicleInfoByName("Porche911");
    // The tuning goes into the record first, because MakeCar below builds the car from it.
    record.RideHeight.Set(-35);
    record.FrontCamber.Set(4);
    record.RearCamber.Set(6);
    auto& setup = *MakeCar("Porche911").Owner().Get<PlayerVehicleSetup>();
    // The differences from the standard values leave the tuning's share alone, whatever the car's
    // own figures are.
    EXPECT_NEAR(setup.Handling() - setup.StandartHandling(), 0.21, 1e-5);
    EXPECT_NEAR(setup.Brake() - setup.StandartBrake(), -6.21, 1e-4);
    EXPECT_NEAR(setup.FrictionDampingCoefficient() - setup.StandartFrictionCefficient, -0.0112, 1e-6);

    // The twin is placed where the car stands, so that the two can be compared in world space.
    Object& twin = *PrefabRefs::Instance().LoadItem("Porche911Reflection", setup.Owner().Position(), Vec3{0});
    auto& mirrored = *twin.Get<ReflectionVehicleSetup>();
    mirrored.Load(record);
    EXPECT_EQ(mirrored.Plate(), setup.Plate());
    // The mirror is the plane y = 0: a point on the real part, with its height negated, must meet
    // the same local point on the image. The point has three different coordinates, so a wrong
    // rotation or a swapped axis shows as well as a wrong position.
    const auto expectMirrored = [](const Object& real, const Object& image) {
        const Vec3 point{0.1f, 0.2f, 0.3f};
        EXPECT_LT(glm::distance(real.PointToWorld(point) * Vec3{1, -1, 1}, image.PointToWorld(point)), 1e-4);
    };
    expectMirrored(*setup.RideHeightAdjustPosition, *twin.Child("RideHeight/Shell"));
    expectMirrored(*setup.RLCamberTransform, *mirrored.RLCamberTransform->Child("Axis"));
    setup.SetBodyColor(Colors::Black);
    // Nothing was called on the twin. In the menu the car paints the material that both share, so
    // the colour reaches the twin by itself.
    EXPECT_EQ(twin.Child("RideHeight/Shell/Paint")->Get<MeshRenderer>()->SharedMaterial()->GetColor(), Colors::Black);

    LoadScene("City");
    // The car is made again for the new scene, and here painting gives the renderer a material of
    // its own.
    auto& racer = *MakeCar("Porche911").Owner().Get<PlayerVehicleSetup>();
    racer.SetBodyColor(Colors::White);
    EXPECT_EQ(racer.BodyRenderers.front()->OwnMaterial()->GetColor(), Colors::White);
    EXPECT_NE(racer.BodyMaterial->GetColor(), Colors::White) << "a race paints copies";
}

TEST_F(CarFiguresTest, AnEnginesCatalogueFiguresComeFromItsCurve) {
    EngineSimulator engine;
    engine.EngineTorqueCurve = {0, 200, 300, 350, 300};
    engine.ApplyAdditionalPower(10);
    EXPECT_EQ(engine.GetPower(), 179);
    // The curve's highest point is 350; the figure lies above it because the additional power is
    // counted in.
    EXPECT_NEAR(engine.GetTorque(), 367.8, 0.01);
}

TEST_F(CarFiguresTest, AGaugeJumpsOnceAndThenKeepsToItsSpeed) {
    // A frame has to have passed, since the limited movement below depends on the length of a
    // frame.
    Step();
    auto& gauge = Object::Create("Gauge").Add<AnalogGaugeThree>();
    gauge.needle = gauge.Owner();
    gauge.MaxSpeed = 100;
    // The first value is shown at once, without regard to the speed limit.
    gauge.SetValue(65);
    EXPECT_NEAR(gauge.needle->LocalEuler().y, 190, 0.01);
    gauge.SetValue(1000);
    // The needle heads for 1000 but moves by 100 a second at most. In a frame of 0.02 seconds that
    // is 2, so it shows 65 + 2 = 67.
    EXPECT_NEAR(gauge.Shown(), 67, 0.01);
}

TEST_F(CarFiguresTest, TheShowcaseEngineRevsBouncesOnItsLimiterAndBlowsOff) {
    namespace Showcase = QIVVehicleController;
    Object& stand = AddShowcaseEngine(Object::Create("Screen"));
    auto& vehicle = *stand.Get<Showcase::VehicleControllerImpl>();
    const Showcase::IEngineStates& engine = vehicle.EngineState();
    GameSpeed::Play(1);
    Time::SetPhysicsStep(0.015f);
    vehicle.SetRun(true);
    vehicle.SetSoundEnabled(true);
    vehicle.SetThrottle(1);
    // Full throttle must take more than a second to reach 8000 rpm.
    EXPECT_FALSE(StepUntil([&] { return engine.RPM() > 8000; }, 1)) << "too quick for a thumb";
    // Time enough to reach the limiter, so that the frames sampled next show its bounce and not
    // the climb.
    Wait(3);
    // The two start beyond the expected values on opposite sides, so that the first frame replaces
    // both.
    float lowest = 9000;
    float highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        lowest = std::min(lowest, engine.RPM());
        highest = std::max(highest, engine.RPM());
    }
    // The revs swing between about 8217 and 8595 rpm: they fall three times as far below the
    // limiter's 8500 as they rise above it. The 30 allows for the turning points that fall between
    // two frames.
    EXPECT_NEAR(lowest, 8500 - 283.5, 30);
    EXPECT_NEAR(highest, 8500 + 94.5, 30);

    Step(1, 0);
    vehicle.SetThrottle(0);
    const auto& blowOff = *stand.GetInChildren<Showcase::TurboSoundParameter>()->Owner().Get<AudioSource>();
    // Closing the throttle at high revs sets off the blow-off sound, which sits on the same object
    // as its TurboSoundParameter.
    EXPECT_TRUE(StepUntil([&] { return blowOff.IsPlaying(); }, 0.3f));
    EXPECT_TRUE(StepUntil([&] { return engine.RPM() < 1030; }, 6));

    vehicle.SetAutomaticTransmission(true);
    vehicle.SetIncrementGear(true);
    // One step up from neutral in automatic mode. Only the first letter is checked here; one step
    // down must then give exactly N again.
    EXPECT_EQ(engine.GearStr().front(), 'S');
    vehicle.SetDecrementGear(true);
    EXPECT_EQ(engine.GearStr(), "N");
}

// The hint asks for the gear with the most power that stays 800 rpm below the limit. With a curve whose power peaks
// near the top, that is the gear below at middling revs, before any shift lamp is lit; near the top it is not.
TEST_F(CarFiguresTest, TheShiftDownHintAsksForTheGearWithTheMostPower) {
    EngineSimulator& engine = *MakeCar("FordFiesta").Owner().Get<EngineSimulator>();
    // The gear has to stay in third, so the automatic gearbox must not change it while the revs
    // are held.
    engine.SetAutomaticTransmission(false);
    constexpr int Third = Gears::First + 2;
    engine.SetGear(Third, true);
    // Holds the engine at the given revs by feeding it the speed that third gear would have there.
    // After 200 steps of 0.01, 2 seconds in all, the revs have settled, which is checked before
    // the hints are read as down and up.
    const auto at = [&engine](float rpm, float throttle) {
        engine.SetThrottle(throttle);
        for (int step = 0; step < 200; ++step) {
            engine.Simulate(0.01f, rpm / (engine.GearRatio[Third] * engine.GetFinalRatio()), true);
        }
        EXPECT_NEAR(engine.RPM(), rpm, 1);
        return std::pair{engine.NeedShiftDown(), engine.NeedShiftUp()};
    };
    EXPECT_EQ(at(4500, 1), std::pair(true, false)); // Second gear turns at 5650 rpm, nearer the power peak.
    // Without throttle no power is asked for, so no lower gear is suggested.
    EXPECT_EQ(at(4500, 0), std::pair(false, false));
    // Second gear turns 5650 / 4500 = 1.256 times as fast as third, which makes about 6650 rpm
    // here. That is above 6200, the limit of 7000 less 800.
    EXPECT_EQ(at(5300, 1), std::pair(false, false)); // Second gear would pass 6200 rpm.
}

TEST_F(CarFiguresTest, ABrokenPartOfTheSetUpIsReportedAndTheGarageGoesOn) {
    auto& setup = *MakeCar("FordFiesta").Owner().Get<PlayerVehicleSetup>();
    VehicleSetupSafe::SafeSet(setup, [] { throw std::runtime_error("bent pivot"); });
    VehicleSetupSafe::SafeSet(setup, [] { throw 42; }); // Not even an exception of the library.
    // Taking the errors also empties the list, so the check at the end of this test sees only what
    // came later.
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_EQ(errors[0], "VehicleSetupSafe Exception: bent pivot");
    // A thrown number carries no message, so just the beginning of the report is certain.
    EXPECT_THAT(errors[1], testing::HasSubstr("VehicleSetupSafe Exception"));

    // What is missing is skipped, and a record's field is written only through a setter.
    Ref<Object> pivot = Object::Create("Pivot");
    // The reference still names the object after this, and IsNull has to tell that it is gone.
    pivot->DestroyNow();
    EXPECT_TRUE(VehicleSetupSafe::IsNull(pivot));
    VehicleSetupSafe::SetRideHeightSafe(setup, pivot, Vec3{0}, 20);
    // The missing pivot is skipped, but the wheel's own transform must still be turned and moved.
    VehicleSetupSafe::SetTransformRotationAndPositionSafe(setup, pivot, setup.FRCamberTransform, 2);
    EXPECT_NEAR(setup.FRCamberTransform->LocalEuler().z, 2, 1e-4f);
    EXPECT_NEAR(setup.FRCamberTransform->LocalPosition().x, 0.006f, 1e-6f);
    // An empty setter means there is nowhere to write: no call and no error.
    VehicleSetupSafe::SetVehicleInfoFieldSafe<int>(setup, 3, {});
    int written = 0;
    VehicleSetupSafe::SetVehicleInfoFieldSafe<int>(setup, 3, [&written](int value) { written = value; });
    EXPECT_EQ(written, 3);
    EXPECT_TRUE(TakeErrors().empty());
}

// A letter cut by the plate's edge leaves ink in its outermost rows; one drawn whole leaves them clear.
TEST_F(CarFiguresTest, APlateShowsDescendersAccentsAndCyrillicWhole) {
    auto& setup = *MakeCar("FordFiesta").Owner().Get<PlayerVehicleSetup>();
    // Counts the pixels of a row with an alpha above 0.25, so the faint rim of smoothed letters
    // does not count as ink.
    const auto inkInRow = [](const Image& image, int y) {
        int inked = 0;
        for (int x = 0; x < image.Width; ++x) {
            inked += image.Get(x, y).A > 0.25f;
        }
        return inked;
    };
    // Together the texts reach below the line, as j, g and y do, and above the capitals, as the
    // dots of the accented letters do.
    for (const std::string text : {"jana", "\u00c4\u00d6", "\u0416\u0436", "VX 283", "gypsy"}) {
        setup.SetPlate(text);
        for (const Ref<WorldLabel>& plate : setup.Plates) {
            // Fetched again for each text, because it is the lettering after SetPlate that counts.
            const Image& lettering = plate->Owner().Get<MeshRenderer>()->SharedMaterial()->GetTexture()->Pixels();
            EXPECT_EQ(inkInRow(lettering, 0), 0) << text;
            EXPECT_EQ(inkInRow(lettering, lettering.Height - 1), 0) << text;
            int rows = 0;
            for (int y = 0; y < lettering.Height; ++y) {
                rows += inkInRow(lettering, y) > 0;
            }
            // Tiny letters or an empty plate would pass both checks of the edges. More than half
            // of the rows must hold ink, so neither passes here.
            EXPECT_GT(rows, lettering.Height / 2) << text; // Still large enough to read.
        }
    }
}

} // namespace
} // namespace vx
