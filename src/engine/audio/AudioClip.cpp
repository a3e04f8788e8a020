/*
 * Turns a clip's length and synthesiser into samples, anew on each call, since no result is kept
 * here.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

namespace vx {

AudioClip::AudioClip(std::string name, float seconds, Synthesiser synthesise)
    : mName(std::move(name)), mLength(seconds), mSynthesise(std::move(synthesise)) {}

std::vector<float> AudioClip::Synthesise() const {
    // Half a second gives 22050 samples.
    std::vector<float> samples(size_t(std::lround(double{mLength} * SampleRate)));
    mSynthesise(samples);
    return samples;
}

} // namespace vx
