// One voice of a sound: a wave, a filter and an envelope, struck once or by a pattern of notes.
// assets/sounds/effects.toml explains the fields.
#pragma once

#include "engine/core/Random.h"
#include "engine/storage/DataFile.h"
#include "toolkit/sounds/Filter.h"

#include <vector>

namespace vx::Sounds {

class Layer {
public:
    Layer(const DataNode& data, float soundSeconds, bool loops);

    /// Adds the layer to the samples. In a loop, what rings past the end sounds at the start.
    void MixInto(std::vector<float>& samples, RandomStream& random) const;

private:
    enum class Wave { eSine, eTriangle, eSaw, eSquare, eBell, eNoise };
    using Chord = std::vector<float>; ///< Hertz; empty for a rest.

    std::vector<Chord> ReadPattern(const DataNode& notes) const;
    std::vector<float> Strike(float hertz, RandomStream& random) const;
    float Oscillate(double phase, float step, RandomStream& random) const;
    float Envelope(float time) const;
    void Add(std::vector<float>& samples, const std::vector<float>& note, float start, float gain) const;

    bool mLoops;
    Wave mWave;
    Filter::Pass mPass = Filter::Pass::eAll;
    float mHertz, mGlide, mDetune, mCutOff = 1000, mSweep, mResonance;
    float mStart, mUntil, mLength, mAttack, mDecay, mRelease, mGain, mStep, mScatter, mFade;
    Vec2 mVibrato, mTremolo, mEcho;
    std::vector<Chord> mPattern;
};

/// Scales the samples so that the loudest is at peak.
void Normalise(std::vector<float>& samples, float peak);

} // namespace vx::Sounds
