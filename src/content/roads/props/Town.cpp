#include "content/roads/props/Prop.h"

namespace vx::Scenery {

std::span<const Prop> TownProps() { return {}; }

} // namespace vx::Scenery
