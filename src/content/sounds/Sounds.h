// Every sound of the game, by name. All are synthesised when first heard, from the descriptions in assets/sounds/.
#pragma once

#include "engine/audio/AudioClip.h"

#include <string_view>

namespace vx::Sounds {

/// Throws for an unknown name.
AudioClipPtr Clip(std::string_view name);
std::vector<std::string> Names();
/// A seamless loop of an engine that turns at rpm when it is played at pitch 1.
AudioClipPtr Engine(int cylinders, float rpm);

} // namespace vx::Sounds
