// An engine's note, from its firing pulses and the resonances of its exhaust.
#pragma once

#include "engine/audio/AudioClip.h"

namespace vx::Sounds {

/// A loop of whole four-stroke cycles. The engines' characters are in assets/sounds/engines.toml.
AudioClipPtr MakeEngineNote(int cylinders, float rpm);

} // namespace vx::Sounds
