// The asphalt, its shoulders and its markings.
#pragma once

#include "content/roads/PieceSite.h"
#include "engine/render/MeshData.h"

namespace vx::Scenery {

/// The markings lie at y = 0, just above the asphalt, and take its grain.
MeshData BuildCarriageway(Stretch stretch, bool isTwoWay, Color asphalt, Color shoulder);

} // namespace vx::Scenery
