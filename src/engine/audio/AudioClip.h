// A mono sound whose samples are made when it is first heard, so that a run without sound never makes them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx {

class AudioClip {
public:
    static constexpr int SampleRate = 44100;
    /// Fills the samples, which arrive silent and of the clip's length, with values from -1 to 1.
    using Synthesiser = std::function<void(std::vector<float>& samples)>;

    AudioClip(std::string name, float seconds, Synthesiser synthesise);

    const std::string& Name() const { return mName; }
    /// In seconds.
    float Length() const { return mLength; }
    std::vector<float> Synthesise() const;

private:
    std::string mName;
    float mLength;
    Synthesiser mSynthesise;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace vx
