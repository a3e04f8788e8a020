/*
 * Moves a source between stopped, playing and paused, and carries its position forward by real
 * time. Starting and resuming enter it in the list that Audio::Advance walks, which then calls
 * Advance here. A raised mTake tells the mixer to start its voice again at the new position.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace vx {

void AudioSource::PlayDelayed(float seconds) {
    if (!Clip || !IsEnabled() || !Owner().IsActive()) {
        return;
    }
    // A stopped source keeps its position, which Stop has zeroed and SetPosition may have moved
    // since.
    if (mState != State::eStopped) {
        mPosition = 0;
    }
    mState = State::ePlaying;
    mDelay = seconds;
    ++mTake;
    Audio::NotePlaying(*this);
}

void AudioSource::Stop() {
    mState = State::eStopped;
    mPosition = 0;
}

void AudioSource::Pause() {
    if (mState == State::ePlaying) {
        mState = State::ePaused;
    }
}

void AudioSource::Resume() {
    if (mState == State::ePaused) {
        mState = State::ePlaying;
        // Audio::Advance may have dropped the source from its list during the pause.
        Audio::NotePlaying(*this);
    }
}

void AudioSource::SetPosition(float seconds) {
    mPosition = Clip ? Math::Clamp(seconds, 0.0f, Clip->Length()) : 0;
    ++mTake;
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) {
        Play();
    }
}

void AudioSource::Advance(float realSeconds) {
    if (mDelay > 0) {
        mDelay -= realSeconds;
        return;
    }
    mPosition += realSeconds * std::max(0.0f, Pitch);
    if (Clip && mPosition < Clip->Length()) {
        return;
    }
    if (Clip && Loop && std::isfinite(mPosition)) {
        // At 2.5 seconds into a 2 second clip this gives 0.5. mTake stays, as the mixer's voice
        // loops by itself.
        mPosition = std::fmod(mPosition, double{Clip->Length()});
    } else {
        Stop();
    }
}

} // namespace vx
