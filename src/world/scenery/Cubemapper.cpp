/*
 * Clears the authoring markers away by destroying their parent object.
 */
#include "world/scenery/Cubemapper.h"

#include "engine/scene/Object.h"

namespace vx {

void Cubemapper::OnFirstFrame() { Owner().Destroy(); }

} // namespace vx
