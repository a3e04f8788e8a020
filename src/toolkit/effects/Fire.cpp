// Whatever burns: flames, sparks and the explosion. All move with the car, so its speed never tears them off it.
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Object.h"
#include "toolkit/effects/EffectSprites.h"
#include "toolkit/effects/Effects.h"

namespace vx::Effects {
namespace {

using enum EffectSprites::Shape;
using EffectSprites::UvOf;

// Euler angles in degrees, which turn an emitter's +z, the way it throws. Half a turn of yaw
// points it to -z, behind a car that faces +z.
constexpr Vec3 Backwards{0, 180, 0};
// A pitch of -90 swings +z up to +y, so the smaller negative pitches further down, -16 and -3,
// lift the aim just a little.
constexpr Vec3 Upwards{-90, 0, 0};

// Local to the function, the material asks for the atlas at first use instead of at program start.
// Later calls return the same one, so all glowing emitters share it.
const MaterialPtr& Glowing() {
    static const MaterialPtr material = Material::Make("Additive", {{"_MainTex", EffectSprites::Atlas()}});
    return material;
}

/// Covers what is behind it, so that it keeps its colour against a bright sky.
const MaterialPtr& Dense() {
    static const MaterialPtr material = Material::Make("Transparent", {{"_MainTex", EffectSprites::Atlas()}});
    return material;
}

// Each emitter gets a child object of its own, because its aim is the object's rotation and one
// effect needs several aims. The position counts from the effect, not from the car.
void AddEmitter(Object& parent, Vec3 position, Vec3 euler, const ParticleDesc& desc) {
    Object& object = parent.AddChild("Emitter", position);
    object.SetLocalEuler(euler);
    object.Add<ParticleEmitter>(desc);
}

/// A coloured plume round a hot core at each pipe.
Object& AddJets(Object& effect, const std::vector<Vec3>& pipes, float speed, std::vector<Color> plumeColours,
                Color coreColour) {
    // Speed times life gives the length of the jet: at 7.5 the plume reaches roughly 1 to 1.7 m,
    // at 4 about 0.5 to 0.9 m, before the spread. The colours were passed by value and are moved
    // out here, so plumeColours is spent after this.
    const ParticleDesc plume{.Look = Dense(),
                             .Uv = UvOf(eCore),
                             .Rate = 150,
                             .Life = {0.13f, 0.23f},
                             .MinSpeed = speed,
                             .SpeedSpread = 0.2f,
                             .Cone = 4,
                             .Size = {0.22f, 0.32f},
                             .Growth = 0.45f,
                             .Stretch = 0.025f,
                             .Colours = std::move(plumeColours)};
    // Shorter life at the same speed keeps the core near the pipe, about 0.45 to 0.8 m at 7.5. It
    // ends in its own colour at alpha 0, so it fades out without a change of hue.
    const ParticleDesc core{.Look = Glowing(),
                            .Uv = UvOf(eGlow),
                            .Rate = 120,
                            .Life = {0.06f, 0.11f},
                            .MinSpeed = speed,
                            .Cone = 2,
                            .Size = {0.36f, 0.52f},
                            .Growth = 0.4f,
                            .Stretch = 0.02f,
                            .Colours = {coreColour, coreColour.WithAlpha(0)}};
    // Two emitters to a pipe, so twin pipes make four. With no pipes the effect is still made and
    // returned, but holds no emitters.
    for (const Vec3& pipe : pipes) {
        AddEmitter(effect, pipe, Backwards, plume);
        AddEmitter(effect, pipe, Backwards, core);
    }
    return effect;
}

// The common base of the shower from a flank and of the debris. It sets no Rate, Burst or Cone, so
// each caller must choose whether sparks stream or go off at once, and how widely.
ParticleDesc Sparks() {
    return {.Look = Glowing(),
            .Uv = UvOf(eCore),
            .Life = {0.2f, 0.55f},
            .StartSpeed = 13,
            .SpeedSpread = 0.7f,
            .Size = {0.025f, 0.05f},
            .Growth = 0.6f,
            .Stretch = 0.04f,
            .Acceleration = {0, -9, 0},
            .Colours = {Color::Hex(0xfff6d0), Color::Hex(0xffc040), Color::Hex(0xff7a10), Color::Hex(0xff3000, 0)}};
}

} // namespace

// The alphas stay at about half and end at 0, so the road shows through the plume and no particle
// vanishes abruptly.
Object& AddNitroFlames(Object& parent, const std::vector<Vec3>& pipes) {
    return AddJets(parent.AddChild("NitroFlames"), pipes, 7.5f,
                   {Color::Hex(0x30a0ff, 0.55f), Color::Hex(0x1858ff, 0.55f), Color::Hex(0x7a30ff, 0.35f),
                    Color::Hex(0xff5090, 0)},
                   Color::Hex(0x90dcff));
}

Object& AddExhaustFlames(Object& parent, const std::vector<Vec3>& pipes) {
    return AddJets(parent.AddChild("ExhaustFlames"), pipes, 4,
                   {Color::Hex(0xffb030, 0.6f), Color::Hex(0xff7010, 0.6f), Color::Hex(0xe03000, 0)},
                   Color::Hex(0xffe0a0));
}

// The effect stands at the point of contact and both of its emitters sit at its origin, so moving
// the returned object moves the whole shower.
Object& AddSparks(Object& parent, Vec3 position, float side) {
    Object& effect = parent.AddChild("Sparks", position);
    ParticleDesc shower = Sparks();
    shower.Rate = 420;
    shower.Cone = 24;
    shower.Size *= 1.5f;
    // Long in z, so that sparks start along half a metre of the flank and not from one point. The
    // emitter is turned by nearly 180 degrees, which leaves its z axis along the car.
    shower.Box = {0.03f, 0.1f, 0.5f};
    // Side +1 gives a yaw of 176 degrees and side -1 gives 184, mirrored leans of 4 degrees to
    // either side of straight back. Any other value of side scales the lean.
    AddEmitter(effect, Vec3{0}, {-16, 180 - side * 4, 0}, shower);
    // A flicker of light at the contact. At 40 a second and lives of 0.04 to 0.09 s, only two or
    // three of these big glows exist at a time, so their number and size jump about.
    AddEmitter(effect, Vec3{0}, Backwards,
               {.Look = Glowing(),
                .Uv = UvOf(eGlow),
                .Rate = 40,
                .Life = {0.04f, 0.09f},
                .StartSpeed = 3,
                .Box = {0, 0.1f, 0.4f},
                .Size = {0.7f, 1.3f},
                .Colours = {Color::Hex(0xffc060), Color::Hex(0xff7020, 0)}});
    return effect;
}

// Nine emitters in two sets: five that go up from the spot, then four copies thrown forwards.
Object& AddExplosion(Object& parent, Vec3 position) {
    Object& effect = parent.AddChild("Explosion", position);
    // The smoke starts at alpha 0.1 and is densest at its second colour, so it does not hide the
    // young fire. It outlives the fire, 1.4 s at least against 0.95 s at most, and is the only
    // part with a Rate, which keeps it trickling after the burst.
    const ParticleDesc smoke{.Look = Dense(),
                             .Uv = UvOf(ePuff),
                             .Rate = 3,
                             .Burst = 10,
                             .Life = {1.4f, 2.6f},
                             .StartSpeed = 4.5f,
                             .SpeedSpread = 0.6f,
                             .Cone = 65,
                             .Size = {0.9f, 1.4f},
                             .Growth = 2.4f,
                             .Spin = 40,
                             .Acceleration = {0, 2.5f, 0},
                             .Drag = 2,
                             .Colours = {Color::Hex(0x40302a, 0.1f), Color::Hex(0x2c2a2c, 0.75f),
                                         Color::Hex(0x48484c, 0.45f), Color::Hex(0x606066, 0)}};
    const ParticleDesc fire{
        .Look = Dense(),
        .Uv = UvOf(ePuff),
        .Burst = 16,
        .Life = {0.5f, 0.95f},
        .StartSpeed = 8,
        .SpeedSpread = 0.75f,
        .Cone = 90,
        .Size = {0.8f, 1.3f},
        .Growth = 2,
        .Spin = 120,
        .Acceleration = {0, 4, 0},
        .Drag = 4,
        .Colours = {Color::Hex(0xffe890), Color::Hex(0xff9a20), Color::Hex(0xd8400c, 0.8f), Color::Hex(0x401810, 0)}};
    // A copy of the fire, so its puffs, lives, sizes and drag follow any change made above. Only
    // the look, number, speed and colours differ: fewer, slower puffs that add light to the
    // middle.
    ParticleDesc heat = fire;
    heat.Look = Glowing();
    heat.Burst = 7;
    heat.StartSpeed = 4.5f;
    heat.Colours = {Color::Hex(0xffe0a0), Color::Hex(0xff8020, 0.5f), Color::Hex(0xff3000, 0)};
    // A single sprite. Both ends of its ranges are equal, so each flash has the same size and
    // length, with nothing left to chance.
    const ParticleDesc flash{.Look = Glowing(),
                             .Uv = UvOf(eGlow),
                             .Burst = 1,
                             .Life = Vec2{0.3f},
                             .Size = Vec2{8},
                             .Colours = {Color::Hex(0xfff0c0), Color::Hex(0xff8020, 0)}};
    ParticleDesc debris = Sparks();
    debris.Burst = 70;
    debris.Cone = 85;
    debris.Life = {0.5f, 1.3f};
    debris.Size = {0.04f, 0.08f};
    for (const ParticleDesc& desc : {smoke, fire, heat, flash, debris}) {
        AddEmitter(effect, Vec3{0}, Upwards, desc);
    }
    // The camera flies on at the speed of the crash, so only what is thrown down the road stays in the picture.
    constexpr Vec3 DownTheRoad{-3, 0, 0};
    // Taken by value, because the list's elements are const and the first set must keep its own
    // settings. The flash is left out, as it stays where the crash was.
    for (ParticleDesc thrown : {smoke, fire, heat, debris}) {
        // Stops the smoke's trickle here, so that the stream comes from the first set alone. The
        // bursts double: 20 of smoke, 32 of fire, 14 of heat and 140 of debris.
        thrown.Rate = 0;
        thrown.Burst *= 2;
        thrown.StartSpeed = 85;
        thrown.SpeedSpread = 0.8f;
        // Of these four only the debris sets a Stretch, so this test gives sparks the wider cone
        // and puffs the narrow one. A Stretch added to smoke or fire would widen them too.
        thrown.Cone = thrown.Stretch > 0 ? 10 : 4;
        thrown.Drag = 1.2f;
        // Brings the debris from 0.04 to about 0.013, to make up for a start speed of 85 instead
        // of 13.
        thrown.Stretch /= 3;
        thrown.Size *= 1.5f;
        AddEmitter(effect, Vec3{0}, DownTheRoad, thrown);
    }
    return effect;
}

} // namespace vx::Effects
