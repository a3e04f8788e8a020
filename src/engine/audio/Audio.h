// The sources that are playing. The engine advances them; a mixer, if there is one, reads them.
#pragma once

#include "engine/audio/AudioSource.h"

#include <vector>

namespace vx::Audio {

/// May still hold sources that have stopped since the last frame.
const std::vector<Ref<AudioSource>>& Playing();
void NotePlaying(AudioSource& source);
void Advance(float realSeconds);
void Reset();

} // namespace vx::Audio
