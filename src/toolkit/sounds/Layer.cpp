/*
 * Renders one layer of a sound from its data node into a buffer of samples. The constructor reads
 * the fields and parses the pattern; MixInto then walks the pattern's steps, has Strike render
 * each note as oscillator, filter and envelope, and lays the note and its echoes over the caller's
 * samples. Random draws come from the caller's stream in a fixed order, so adding or moving one
 * changes what a given stream produces.
 */
#include "toolkit/sounds/Layer.h"

#include <algorithm>
#include <sstream>

namespace vx::Sounds {

namespace {

constexpr float Rate = AudioClip::SampleRate;
constexpr float Tau = 2 * Pi;
/// A layer that holds through a loop overlaps its own start by this many seconds.
constexpr float LoopOverlap = 0.1f;
constexpr int Echoes = 4;

/// From a name such as "F#3"; 0 for anything else.
float NoteHertz(const std::string& name) {
    // The letter's place in the string is its semitone above C, with spaces standing for the
    // sharps. "F#3" gives 5 + 1 - 9 - 12 = -15 semitones from A4, which is about 185 Hz.
    const size_t letter = std::string_view("C D EF G A B").find(name[0]);
    const bool isSharp = name.size() == 3 && name[1] == '#';
    if (letter == std::string_view::npos || name.size() != (isSharp ? 3U : 2U) || std::isdigit(name.back()) == 0) {
        return 0;
    }
    const int fromA4 = int(letter) + (isSharp ? 1 : 0) - 9 + (name.back() - '4') * 12;
    return 440 * std::exp2(float(fromA4) / 12);
}

/// A ramp whose jump is rounded over two samples, which keeps it from aliasing.
float Saw(double phase, float step) {
    // Phase counts cycles and step is cycles per sample. Within one step of the wrap, edge squared
    // pulls the ramp to 0 from both sides: at 0 the value is -1 + 1, and just below 1 it is 1 - 1.
    const auto at = float(phase - std::floor(phase));
    const float edge = at < step ? 1 - at / step : (at > 1 - step ? (1 - at) / step - 1 : 0);
    return 2 * at - 1 + edge * std::abs(edge);
}

// Whole cycles are dropped while the phase is still a double, so a long note loses no precision in
// the float.
float Sine(double phase) { return std::sin(Tau * float(phase - std::floor(phase))); }

} // namespace

// Members initialise in the header's order, and some read others: mLength needs mStart, and
// ReadPattern needs mHertz. Keep those declared first.
Layer::Layer(const DataNode& data, float soundSeconds, bool loops)
    : mLoops(loops), mWave(data["wave"].Choice<Wave>({{"sine", Wave::eSine},
                                                      {"triangle", Wave::eTriangle},
                                                      {"saw", Wave::eSaw},
                                                      {"square", Wave::eSquare},
                                                      {"bell", Wave::eBell},
                                                      {"noise", Wave::eNoise}})),
      mHertz(data["hz"].Or(440.0f)), mGlide(data["glide"].Or(1.0f)), mDetune(data["detune"].Or(0.0f)),
      mSweep(data["sweep"].Or(1.0f)), mResonance(data["q"].Or(0.7f)), mStart(data["at"].Or(0.0f)),
      mUntil(data["until"].Or(0.0f)), mLength(data["length"].Or(soundSeconds - mStart)),
      mAttack(data["attack"].Or(0.003f)), mDecay(data["decay"].Or(0.0f)), mRelease(data["release"].Or(0.02f)),
      mGain(data["gain"].Or(1.0f)), mStep(data["step"] ? data["step"].Float(0.005f, 60) : 0.1f),
      mScatter(data["scatter"].Or(0.0f)), mFade(data["fade"].Or(1.0f)), mVibrato(data["vibrato"].Or(Vec2{0})),
      mTremolo(data["tremolo"].Or(Vec2{0})), mEcho(data["echo"].Or(Vec2{0})), mPattern(ReadPattern(data["notes"])) {
    data.AllowOnly({"wave", "hz",    "glide",   "detune", "low",     "band",    "high",    "sweep",
                    "q",    "at",    "until",   "length", "attack",  "decay",   "release", "gain",
                    "step", "notes", "scatter", "fade",   "vibrato", "tremolo", "echo"});
    using enum Filter::Pass;
    // If a layer names several filters, the last in this order wins, so "high" beats "band" and
    // "low".
    for (const auto& [key, pass] : {std::pair("low", eLow), std::pair("band", eBand), std::pair("high", eHigh)}) {
        if (data[key]) {
            mPass = pass;
            mCutOff = data[key].Float(10, 20000);
        }
    }
    // Replaces any attack and release given. A 2 s loop gets a 2.1 s note: at 2.05 s its tail is
    // at level 0.5, just where the wrapped head has risen to 0.5, so the two sum to 1.
    if (loops && !data["length"]) {
        mLength = soundSeconds + LoopOverlap;
        mAttack = mRelease = LoopOverlap;
    }
}

// Each word is a step, and '+' joins the notes of a chord; "x" is the layer's own pitch. "C3+E3 .
// x" gives chords of two, no and one notes.
std::vector<Layer::Chord> Layer::ReadPattern(const DataNode& notes) const {
    std::vector<Chord> pattern;
    std::istringstream words(notes.Or("x"));
    for (std::string word; words >> word;) {
        Chord& chord = pattern.emplace_back();
        // A rest yields no names but has already added its empty chord, so it still takes up a
        // step.
        std::istringstream names(word == "." ? "" : word);
        for (std::string name; std::getline(names, name, '+');) {
            if (chord.emplace_back(name == "x" ? mHertz : NoteHertz(name)) == 0) {
                notes.Fail("has the unknown note \"" + name + '"');
            }
        }
    }
    if (pattern.empty()) {
        notes.Fail("has no notes");
    }
    return pattern;
}

void Layer::MixInto(std::vector<float>& samples, RandomStream& random) const {
    // With mUntil set, the pattern repeats or is cut to fill the time: from 0 to 2 s in steps of
    // 0.5 s makes 4 steps. Otherwise it plays once.
    const size_t steps = mUntil > 0 ? size_t(std::lround((mUntil - mStart) / mStep)) : mPattern.size();
    float gain = mGain;
    for (size_t step = 0; step < steps; ++step, gain *= mFade) {
        const float start = mStart + (float(step) + mScatter * random.Value()) * mStep;
        // The notes of a chord share one scattered start, but each draws its own pitch error: a
        // scatter of 0.1 allows 4% either way.
        for (const float hertz : mPattern[step % mPattern.size()]) {
            const std::vector<float> note = Strike(hertz * (1 + mScatter * random.Range(-0.4f, 0.4f)), random);
            // Echo 0 is the note itself, at full gain since any number to the power 0 is 1. With
            // mEcho.y at 0.5 the echoes follow at 0.5, 0.25, 0.125 and 0.0625.
            for (int echo = 0; echo <= (mEcho.x > 0 ? Echoes : 0); ++echo) {
                Add(samples, note, start + float(echo) * mEcho.x, gain * std::pow(mEcho.y, float(echo)));
            }
        }
    }
}

std::vector<float> Layer::Strike(float hertz, RandomStream& random) const {
    constexpr size_t ControlInterval = 16; // Samples between changes of pitch and cut-off.
    std::vector<float> note(size_t(mLength * Rate));
    Filter filter(mPass, mCutOff, mResonance);
    double phase = 0;
    float step = 0;
    for (size_t i = 0; i < note.size(); ++i) {
        const float time = float(i) / Rate;
        // Spares a pow and a tan on most samples. It also runs at sample 0, which sets the step
        // before its first use. Glide is a ratio reached at the note's end: 0.5 falls by an
        // octave.
        if (i % ControlInterval == 0) {
            step = hertz / Rate * std::pow(mGlide, time / mLength) * (1 + mVibrato.y * Sine(time * mVibrato.x));
            filter.Tune(mCutOff * std::pow(mSweep, time / mLength));
        }
        // Adding up steps, rather than multiplying time by pitch, keeps the wave continuous when
        // the pitch changes.
        phase += step;
        float wave = Oscillate(phase, step, random);
        if (mDetune > 0) {
            // The offsets 0.3 and 0.7 keep the three voices from starting in phase.
            wave = 0.5f * (wave + Oscillate(phase * (1 + mDetune) + 0.3, step, random) +
                           Oscillate(phase * (1 - mDetune) + 0.7, step, random));
        }
        note[i] = filter.Process(wave) * Envelope(time);
    }
    return note;
}

float Layer::Oscillate(double phase, float step, RandomStream& random) const {
    switch (mWave) {
    case Wave::eSine: return Sine(phase);
    // Four times the distance to the nearest whole cycle, less 1. The quarter-cycle shift makes it
    // start at 0 and rise, as the sine does.
    case Wave::eTriangle: return 4 * std::abs(float(phase + 0.25 - std::round(phase + 0.25))) - 1;
    case Wave::eSaw: return Saw(phase, step);
    // The two ramps cancel and leave only their jumps, a square between -0.5 and 0.5 with the
    // saw's rounded edges.
    case Wave::eSquare: return 0.5f * (Saw(phase, step) - Saw(phase + 0.5, step));
    // The partials of a struck bar, less any that the sample rate cannot carry.
    case Wave::eBell:
        // At a step of 0.08 the top partial runs at 5.4 * 0.08 = 0.432 cycles a sample, just under
        // the limit of 0.5.
        return 0.7f * Sine(phase) + 0.22f * Sine(phase * 2.76) + (step < 0.08f ? 0.08f * Sine(phase * 5.4) : 0);
    default: return random.Range(-1.0f, 1.0f);
    }
}

float Layer::Envelope(float time) const {
    float level = std::min({time / mAttack, (mLength - time) / mRelease, 1.0f});
    // Noise adds up by power, so where a loop's ends overlap, its ramps must too.
    level = mWave == Wave::eNoise && mLoops ? std::sqrt(std::max(level, 0.0f)) : level;
    // The decay starts where the attack ends and falls to about 37% in mDecay seconds; 0 means no
    // decay.
    level *= mDecay > 0 ? std::exp(-std::max(time - mAttack, 0.0f) / mDecay) : 1;
    return mTremolo.y > 0 ? level * (1 - mTremolo.y * (0.5f + 0.5f * Sine(time * mTremolo.x))) : level;
}

void Layer::Add(std::vector<float>& samples, const std::vector<float>& note, float start, float gain) const {
    // Outside a loop the note is cut at the end of the samples; in a loop the index wraps, as
    // often as the note needs.
    auto at = size_t(start * Rate);
    for (size_t i = 0; i < note.size() && (mLoops || at < samples.size()); ++i, ++at) {
        samples[at % samples.size()] += note[i] * gain;
    }
}

void Normalise(std::vector<float>& samples, float peak) {
    // The floor keeps silence from dividing by 0.
    float loudest = 1e-6f;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    for (float& sample : samples) {
        sample *= peak / loudest;
    }
}

} // namespace vx::Sounds
