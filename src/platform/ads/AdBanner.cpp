/*
 * Scales the banner with the screen's shorter side: 1080 pixels give 64 * 1080 / 720 = 96.
 */
#include "platform/ads/AdBanner.h"

#include "engine/input/Screen.h"

#include <algorithm>

namespace vx::ads {

float AdBanner::HeightPixels() { return Height * float(std::min(Screen::Width(), Screen::Height())) / ScreenUnits; }

} // namespace vx::ads
