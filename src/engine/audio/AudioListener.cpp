/*
 * Keeps the enabled listeners in order of enabling, beside one volume and one pause flag that all
 * of them share.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Math.h"

#include <vector>

namespace vx {

namespace {
std::vector<AudioListener*> gEnabled;
float gVolume = 1;
bool gPaused = false;
} // namespace

// With A enabled before B, B is current; once B is disabled, A is again.
AudioListener* AudioListener::Current() { return gEnabled.empty() ? nullptr : gEnabled.back(); }
float AudioListener::Volume() { return gVolume; }
void AudioListener::SetVolume(float volume) { gVolume = Math::Clamp01(volume); }
bool AudioListener::IsPaused() { return gPaused; }
void AudioListener::SetPaused(bool paused) { gPaused = paused; }

void AudioListener::OnEnable() { gEnabled.push_back(this); }
void AudioListener::OnDisable() { std::erase(gEnabled, this); }

} // namespace vx
