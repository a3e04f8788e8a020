/*
 * Synthesises the sound of an engine as a loop. `Fire` writes a train of pressure pulses,
 * `Resonate` colours them as exhaust pipes would, and the result is brought to a common level.
 * Both treat the samples as a ring in which the end runs on into the start. That works because the
 * clip lasts a whole number of engine cycles, so the firing pattern closes on itself.
 */
#include "toolkit/sounds/EngineNote.h"

#include "toolkit/sounds/Layer.h"

#include <fmt/core.h>

namespace vx::Sounds {

namespace {

// A target only; the real length is rounded to whole cycles.
constexpr float LoopSeconds = 1.5f;
constexpr float Peak = 0.6f;

struct Character {
    std::vector<float> Strengths; ///< One for each cylinder, in firing order.
    std::vector<Vec3> Resonances; ///< Hertz, sharpness, gain.
    float Rasp = 0;
    float Roughness = 0;
    float Drive = 1;
};

Character ReadCharacter(int cylinders) {
    const DataNode file = DataFile::Load("sounds/engines.toml");
    const DataNode data = file[std::to_string(cylinders)];
    data.AllowOnly({"strengths", "resonances", "rasp", "roughness", "drive"});
    Character character{data["strengths"].Floats(),
                        {},
                        data["rasp"].Float(0, 1),
                        data["roughness"].Float(0, 1),
                        data["drive"].Float(0.1f, 10)};
    // The firing rate follows from the number of strengths, so six of them under four cylinders
    // would sound half as fast again.
    if (int(character.Strengths.size()) != cylinders) {
        data["strengths"].Fail("needs one number for each cylinder");
    }
    for (const DataNode& resonance : data["resonances"].Items()) {
        character.Resonances.push_back(resonance.Vector3());
    }
    return character;
}

/// Each firing is a puff of pressure with a sharp front, and the hiss of the gas that it pushes out.
void Fire(std::vector<float>& samples, const Character& character, int cycles) {
    RandomStream random(character.Strengths.size());
    const size_t firings = size_t(cycles) * character.Strengths.size();
    // In samples, and not rounded, so that the firings stay evenly spread. With 66000 samples and
    // 44 firings it is 1500, and the width below is 165.
    const float interval = float(samples.size()) / float(firings);
    const float width = interval * 0.11f;
    for (size_t firing = 0; firing < firings; ++firing) {
        const float strength = character.Strengths[firing % character.Strengths.size()];
        // Weak cylinders also arrive late, as they do down the longer pipes of a manifold.
        const float start =
            (float(firing) + (1 - strength) * 0.3f + character.Roughness * 0.1f * random.Value()) * interval;
        const float force = strength * (1 - character.Roughness * random.Value());
        // The tail runs past the next firing and overlaps it. By then the age is about 10.9 and
        // the pulse down to some 0.0005 of its peak, so stopping there makes no audible step.
        for (auto at = size_t(start) + 1; float(at) < start + interval * 1.2f; ++at) {
            const float age = (float(at) - start) / width;
            // `age * exp(1 - age)` rises from 0 to exactly 1 at an age of 1, then dies away
            // slowly. The remainder carries the last tails over to the start of the loop.
            samples[at % samples.size()] +=
                force * age * std::exp(1 - age) * (1 + character.Rasp * random.Range(-1.0f, 1.0f));
        }
    }
}

void Resonate(std::vector<float>& samples, const Character& character, float rpm) {
    constexpr float Rumble = 35;
    std::vector<Filter> pipes;
    pipes.reserve(character.Resonances.size());
    for (const Vec3& resonance : character.Resonances) {
        // A filter remembers earlier samples, so each resonance needs one of its own, fed once per
        // sample.
        pipes.emplace_back(Filter::Pass::eBand, resonance.x, resonance.y);
    }
    // The puffs only push one way, so their constant part is removed before the distortion.
    // `centred` then removes what `tanh` brings back by bending the two halves of the wave
    // unequally.
    Filter steady(Filter::Pass::eHigh, Rumble, 0.7f);
    Filter centred(Filter::Pass::eHigh, Rumble, 0.7f);
    Filter silencer(Filter::Pass::eLow, 1200 + rpm * 0.45f, 0.7f);

    // Twice round: the filters end the first pass as they must begin the loop, so its ends meet without a click.
    const std::vector<float> pulses = samples;
    // Reads from the copy, because the first pass already overwrites `samples` and the second
    // needs the same input again.
    for (size_t i = 0; i < 2 * pulses.size(); ++i) {
        const float pulse = steady.Process(pulses[i % pulses.size()]);
        float pressure = 0.35f * pulse;
        for (size_t pipe = 0; pipe < pipes.size(); ++pipe) {
            pressure += pipes[pipe].Process(pulse) * character.Resonances[pipe].z;
        }
        // `tanh` keeps the pressure between -1 and 1 and adds overtones as `Drive` grows. The
        // silencer comes after it to soften those, and opens with speed: 2550 Hz at 3000 rpm.
        samples[i % pulses.size()] = silencer.Process(centred.Process(std::tanh(pressure * character.Drive)));
    }
}

} // namespace

AudioClipPtr MakeEngineNote(int cylinders, float rpm) {
    // Two turns of the crankshaft, in which each cylinder of a four-stroke engine fires once. At
    // 900 rpm that is 0.133 s, and 11 cycles make a loop of 1.467 s. `rpm` must be above 0.
    const float cycleSeconds = 120 / rpm;
    const int cycles = std::max(1, Math::RoundToInt(LoopSeconds / cycleSeconds));
    return std::make_shared<AudioClip>(fmt::format("engine-{}-{}", cylinders, rpm), float(cycles) * cycleSeconds,
                                       [=, character = ReadCharacter(cylinders)](std::vector<float>& samples) {
                                           Fire(samples, character, cycles);
                                           Resonate(samples, character, rpm);
                                           Normalise(samples, Peak);
                                       });
}

} // namespace vx::Sounds
