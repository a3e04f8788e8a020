// Every sound of the game, by name. All are synthesised, when first heard.
//
// Interface: click, back, swoosh, swoosh-out, denied, purchase, upgrade, reward, success, fail, tick, spray, and the
//            loops cash, coin, credits, typing and music.
// Race:      countdown, go, checkpoint, time-warning, combo, pass, crash, bump, explosion, glass, gear, blow-off,
//            backfire, nitro-start, and the loops nitro, squeal, scrape, turbo, wind, drone, horn, horn-high, horn-low
//            and horn-truck.
#pragma once

#include "engine/audio/AudioClip.h"

#include <string_view>

namespace vx::Sounds {

/// Throws for an unknown name.
AudioClipPtr Clip(std::string_view name);
/// A seamless loop of an engine that turns at rpm when it is played at pitch 1.
AudioClipPtr Engine(int cylinders, float rpm);

} // namespace vx::Sounds
