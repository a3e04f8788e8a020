/*
 * Keeps the list of playing sources: starting or resuming a source puts it in, and the next
 * Advance after it stops takes it out.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace vx::Audio {

namespace {
std::vector<Ref<AudioSource>> gPlaying;
}

const std::vector<Ref<AudioSource>>& Playing() { return gPlaying; }

void NotePlaying(AudioSource& source) {
    // A source listed twice would advance twice a frame.
    if (std::find(gPlaying.begin(), gPlaying.end(), &source) == gPlaying.end()) {
        gPlaying.emplace_back(source);
    }
}

void Advance(float realSeconds) {
    // Sweeping comes first, so a source that ends in the loop below stays listed until the next
    // call.
    std::erase_if(gPlaying, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
    for (const Ref<AudioSource>& source : gPlaying) {
        if (!AudioListener::IsPaused() || source->IgnoreListenerPause) {
            source->Advance(realSeconds);
        }
    }
}

void Reset() {
    gPlaying.clear();
    AudioListener::SetVolume(1);
    AudioListener::SetPaused(false);
}

} // namespace vx::Audio
