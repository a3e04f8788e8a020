// Bakes a piece's light as seen from above: lamp pools in red, the sun's shadows in green, soft shade in blue.
#pragma once

#include "content/roads/scenery/Plan.h"
#include "engine/render/Image.h"

namespace vx::Scenery {

Image BakeLightmap(const Plan& plan, Vec3 towardsSun);
/// What maps a mesh's x and z onto that picture.
Vec4 LightmapScaleOffset(const PieceSite& site);

} // namespace vx::Scenery
