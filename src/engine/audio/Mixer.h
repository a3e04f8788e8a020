// Makes the playing sources heard, on the sound device or into a recording. It only reads the game.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace vx {

class Mixer {
public:
    enum class Output { eDevice, eRecording };

    /// With no sound device, or one that goes away, the mixer is silent.
    explicit Mixer(Output output);
    ~Mixer();

    /// Call once after each frame.
    void Update();
    /// What has been recorded so far, as the bytes of a WAV file.
    std::string RecordingAsWav() const;
    /// The same as stereo samples, left first.
    std::span<const int16_t> Recording() const;

private:
    class Voices;
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace vx
