// Plays a clip from an object. It advances by the engine's real time, with or without a sound device.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace vx {

/// The fields may be changed at any time, and are heard from the end of the frame. Deactivation stops the sound.
class AudioSource final : public Component {
public:
    /// Before the game's components, so that their enabling hooks can play it.
    static constexpr int Order = -1000;

    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip) : Clip(std::move(clip)) {}

    AudioClipPtr Clip;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool Mute = false;
    bool PlayOnEnable = false;
    bool IgnoreListenerVolume = false;
    bool IgnoreListenerPause = false;
    /// 0 is heard evenly in both ears and at any distance, 1 from the object's place; between, a share of each.
    float SpatialBlend = 0;
    /// Degrees over which a placed sound is spread round the listener: 0 is a point, 180 or more is even in both ears.
    float Spread = 0;
    float MinDistance = 5;   ///< Metres within which a placed sound is at full volume.
    float MaxDistance = 500; ///< Metres beyond which it gets no quieter.
    float DopplerLevel = 1;

    /// From the start, or from a position set since it last stopped. Does nothing without a clip or while inactive.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void Resume();
    /// True during a delay too.
    bool IsPlaying() const { return mState == State::ePlaying; }
    /// Seconds into the clip.
    float Position() const { return float(mPosition); }
    void SetPosition(float seconds);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    // For the mixer.
    void Advance(float realSeconds);
    bool IsAudible() const { return IsPlaying() && mDelay <= 0; }
    /// Changes whenever the position jumps.
    uint32_t Take() const { return mTake; }

private:
    enum class State { eStopped, ePlaying, ePaused };

    State mState = State::eStopped;
    double mPosition = 0;
    float mDelay = 0;
    uint32_t mTake = 0;
};

} // namespace vx
