// Whether the player looks from the driver's seat, where the rear-view mirror hangs over the top of the road. What
// floats over the road keeps clear of it then.
#pragma once

namespace vx {

bool IsMirrorInView();

} // namespace vx
