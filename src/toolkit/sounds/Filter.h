// A resonant filter that stays stable while its cut-off sweeps.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace vx::Sounds {

// A state-variable filter whose three outputs come from two integrator states, mBand and mLow.
// Resonance must not be 0, as the damping is its inverse.
class Filter {
public:
    enum class Pass { eAll, eLow, eBand, eHigh };

    Filter(Pass pass, float hertz, float resonance) : mPass(pass), mDamping(1 / resonance) { Tune(hertz); }

    // The clamp keeps tan off its pole at half the sample rate: 0.45 gives about 6.3. The state is
    // left alone, so retuning mid-note causes no restart.
    void Tune(float hertz) { mRate = std::tan(Pi * Math::Clamp(hertz / AudioClip::SampleRate, 1e-4f, 0.45f)); }

    float Process(float input) {
        const float high = (input - (mDamping + mRate) * mBand - mLow) / (1 + mRate * (mDamping + mRate));
        const float band = mRate * high + mBand;
        const float low = mRate * band + mLow;
        mBand = band + mRate * high;
        mLow = low + mRate * band;
        switch (mPass) {
        case Pass::eLow: return low;
        // The band's gain at the cut-off is 1 / mDamping, so this brings its peak to 1 at any
        // resonance.
        case Pass::eBand: return band * mDamping;
        case Pass::eHigh: return high;
        default: return input;
        }
    }

private:
    Pass mPass;
    float mDamping;
    float mRate = 0;
    float mBand = 0;
    float mLow = 0;
};

} // namespace vx::Sounds
