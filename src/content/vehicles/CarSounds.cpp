/*
 * Creates the audio sources of a race car and of a showcase engine and hands them, with volume and
 * pitch limits, to the components that use them. AddCarSounds works on a car that already has its
 * simulator, controller and wheels: it reads the cylinder count and rev limits, and writes the
 * sources back. AddShowcaseEngine builds an object of its own, with gearbox and engine, then puts
 * a layer of figures beside each source. Both share the three loop speeds, and a loop's pitch
 * limits are revs divided by the speed it was made at.
 */
#include "content/vehicles/CarSounds.h"

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "vehicle/car/PlayerVehicleController.h"
#include "vehicle/engine/EngineSimulator.h"
#include "vehicle/engine/EngineSound.h"
#include "vehicle/parts/WheelController.h"
#include "vehicle/showcase/EngineSimulator.h"
#include "vehicle/showcase/Gearbox.h"
#include "vehicle/showcase/SoundLayers.h"
#include "vehicle/showcase/VehicleControllerImpl.h"

namespace vx {

namespace {

namespace Showcase = QIVVehicleController;

// The revs at which the three engine loops are made.
constexpr float LowLoopRpm = 2500;
// Each of these speeds both picks the clip and divides the revs into a pitch, so the two stay in
// step when it changes.
constexpr float LoadedLoopRpm = 4500;
constexpr float HighLoopRpm = 5500;

// The clip is read for the child's name, so it must not be null. The source starts at volume 0;
// the volumes set further down are figures of the components and layers, not of the source itself.
AudioSource& AddSource(Object& parent, const AudioClipPtr& clip, bool loops) {
    auto& source = parent.AddChild(clip->Name()).Add<AudioSource>(clip);
    source.Loop = loops;
    source.Volume = 0;
    return source;
}

AudioSource& AddOneShot(Object& parent, std::string_view name) { return AddSource(parent, Sounds::Clip(name), false); }

AudioSource& AddLoop(Object& parent, std::string_view name) { return AddSource(parent, Sounds::Clip(name), true); }

void AddEngineSounds(Object& car, Object& group) {
    // The simulator must be on the car with its cylinder count and rev limits filled in. They are
    // read once, so a later change to them does not reach the pitches below.
    EngineSimulator& engine = *car.Get<EngineSimulator>();
    // Each loop is recorded at one rpm, and is pitched from idle to the limit round it.
    const auto loop = [&](float rpm) -> Ref<AudioSource> {
        return AddSource(group, Sounds::Engine(engine.EngineCylinderCount, rpm), true);
    };
    auto& sound = car.Add<EngineSound>();
    sound.EngineLowRPMSource = loop(LowLoopRpm);
    // An engine that runs from 1000 to 7000 rpm gets 1000 / 2500 = 0.4 and 7000 / 2500 = 2.8 here,
    // and about 0.18 and 1.27 for the loop made at 5500.
    sound.EngineLowRPMMinPitch = engine.MinEngineRPM / LowLoopRpm;
    sound.EngineLowRPMMaxPitch = engine.MaxEngineRPM / LowLoopRpm;
    sound.EngineLowRPMMinVol = 0.04f;
    sound.EngineLowRPMMaxVol = 0.3f;
    sound.EngineHighRPMSource = loop(HighLoopRpm);
    sound.EngineHighRPMMinPitch = engine.MinEngineRPM / HighLoopRpm;
    sound.EngineHighRPMMaxPitch = engine.MaxEngineRPM / HighLoopRpm;
    sound.EngineHighRPMMinVol = 0.02f;
    sound.EngineHighRPMMaxVol = 0.2f;
    sound.EngineThrottleSource = loop(LoadedLoopRpm);
    sound.EngineThrottleMinPitch = engine.MinEngineRPM / LoadedLoopRpm;
    sound.EngineThrottleMaxPitch = engine.MaxEngineRPM / LoadedLoopRpm;
    sound.EngineThrottleMinVol = 0.18f;
    sound.EngineThrottleMaxVol = 0.36f;

    // Every call makes a new source, so on a turbo car the gear change and the end of the nitro
    // use the same clip without sharing a source.
    engine.GearChangeSound = AddOneShot(group, engine.IsTurbo ? "blow-off" : "gear");
    engine.GearChangeSoundVolume = 0.55f;
    engine.NitrousStartSound = AddOneShot(group, "nitro-start");
    engine.NitrousMiddleSound = AddLoop(group, "nitro");
    engine.NitrousEndSound = AddOneShot(group, "blow-off");
    engine.NitrousStartSoundVolume = 0.6f;
    engine.NitrousMiddleSoundVolume = 0.5f;
    engine.NitrousEndSoundVolume = 0.5f;
}

void AddRoadSounds(Object& car, Object& group) {
    PlayerVehicleController& controller = *car.Get<PlayerVehicleController>();
    controller.InterriorSound = AddLoop(group, "wind");
    controller.InterriorSoundMinVolume = 0;
    controller.InterriorSoundMaxVolume = 0.45f;
    controller.InterriorSoundMinPitch = 0.8f;
    controller.SmallCrashSound = AddOneShot(group, "bump");
    controller.BigCrashSound = AddOneShot(group, "crash");
    controller.OvertakeSound = AddOneShot(group, "pass");
    controller.ScrapeSound = AddLoop(group, "scrape");
    controller.ScrapeSoundVolume = 0.6f;

    WheelController& wheels = *car.Get<WheelController>();
    wheels.WheelSKidSoundSource = AddLoop(group, "squeal");
    wheels.WheelSkidSoundLevel = 0.3f;
}

template <class Layer> Layer& AddLayer(AudioSource& source, float minRpm, float maxRpm, float volume) {
    auto& layer = source.Owner().Add<Layer>();
    layer.MinRPM = minRpm;
    layer.MaxRPM = maxRpm;
    layer.MainVolume = volume;
    return layer;
}

void AddShowcaseSounds(Object& stand) {
    using enum Showcase::EngineSound::EngineSoundType;
    constexpr int Cylinders = 8;
    struct Tone {
        float LoopRpm;
        Vec4 Band; ///< Where it begins, is full from, is full to, and ends.
        Showcase::EngineSound::EngineSoundType Type;
        float Volume;
    };
    // The first tone spans 500 to 6000 rpm, so its pitch limits are 500 / 2500 = 0.2 and 6000 /
    // 2500 = 2.4; a straight line between them gives 1 at 2500, the loop's own speed. The other
    // two stay full up to 8600, above the engine's limit of 8500, so a higher MaxEngineRPM needs
    // wider bands.
    for (const Tone& tone : {Tone{LowLoopRpm, {500, 900, 3000, 6000}, None, 0.6f},
                             Tone{LoadedLoopRpm, {1000, 2500, 8600, 9500}, OnThrottle, 0.8f},
                             Tone{HighLoopRpm, {2500, 5000, 8600, 9500}, OfThrottle, 0.5f}}) {
        AudioSource& source = AddSource(stand, Sounds::Engine(Cylinders, tone.LoopRpm), true);
        auto& layer = AddLayer<Showcase::RPMSoundPrameter>(source, tone.Band[0], tone.Band[3], tone.Volume);
        layer.MinRPMAudible = tone.Band[1];
        layer.MaxRPMAudible = tone.Band[2];
        layer.MinVolume = 0.7f;
        layer.MaxVolume = 1;
        layer.MinPitch = layer.MinRPM / tone.LoopRpm;
        layer.MaxPitch = layer.MaxRPM / tone.LoopRpm;
        layer.Type = tone.Type;
    }
    AddLayer<Showcase::TransmissionSoundPrameter>(AddLoop(stand, "turbo"), 0, 9000, 0.25f).MainPitch = 1.3f;
    AddLayer<Showcase::TurboSoundParameter>(AddOneShot(stand, "blow-off"), 3000, 9000, 0.8f);
    auto& pop = AddLayer<Showcase::ExhaustSoundParameter>(AddOneShot(stand, "backfire"), 4500, 8200, 0.8f);
    pop.a = 0; // The clip's crack is at its very start.
    pop.b = 0.02f;
    for (const bool upwards : {false, true}) {
        AddLayer<Showcase::GearChangeSoundParameter>(AddOneShot(stand, "gear"), 0, 0, 0.6f).Upwards = upwards;
    }
    stand.Add<Showcase::EngineSound>().EngineVolume = 0.6f;
}

} // namespace

void AddCarSounds(Object& car, Object& body) {
    AddEngineSounds(car, body.AddChild("EngineSounds"));
    AddRoadSounds(car, body.AddChild("GenericSounds"));
    // Outside both groups, which the online opponent loses.
    PlayerVehicleController& controller = *car.Get<PlayerVehicleController>();
    controller.HornaSound = AddLoop(body, "horn");
    controller.HornaSoundVolume = 0.6f;
}

Object& AddShowcaseEngine(Object& parent) {
    // The scope has a name so that it lasts until the return and covers everything added below,
    // the sounds included.
    const BuildScope builtWhole;
    Object& stand = parent.AddChild("ShowcaseEngine");
    auto& gearbox = stand.Add<Showcase::Gearbox>();
    // Index 0 is negative, index 1 is zero, and the six forward ratios fall from index 2 on. With
    // the final ratio they give 2.6 * 3.4 = 8.84 in the lowest and 0.8 * 3.4 = 2.72 in the
    // highest.
    gearbox.GearRatio = {-3, 0, 2.6f, 1.85f, 1.4f, 1.12f, 0.93f, 0.8f};
    gearbox.FinalGearRatio = 3.4f;

    // It takes about two seconds to reach the limit and three to fall, so a thumb can hold it in a band of revs.
    auto& engine = stand.Add<Showcase::EngineSimulator>();
    engine.MaxEngineRPM = 8500;
    engine.EngineTorqueCurve = {120, 160, 200, 235, 255, 265, 265, 255, 235, 200};
    engine.TorqueCoefficient = 1;
    engine.EngineInertia = 0.3f;
    engine.EngineFriction = 1.5f;
    stand.Add<Showcase::VehicleControllerImpl>();
    AddShowcaseSounds(stand);
    return stand;
}

} // namespace vx
