// Small pictures of the cars, in the paint that the player has paid for.
#pragma once

namespace vx::screens {

/// Adds one sprite for each car, named by the car's key and twice as wide as high.
void AddCarSprites();

} // namespace vx::screens
