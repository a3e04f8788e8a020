// A light that shines along its object's +z, or all round. A mesh takes one sun, two spots and four points.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Listed.h"
#include "engine/scene/Layers.h"

namespace vx {

class Light : public Listed<Light> {
public:
    /// Spots are worked out for each pixel, points for each vertex.
    enum class Kind { eSun, eSpot, ePoint };
    /// Baked light is in the lightmaps already, so it adds none; a mixed light's bounce is, and it adds its direct
    /// light still.
    enum class BakeType { eRealtime, eBaked, eMixed };

    explicit Light(Kind kind = Kind::eSun) : What(kind) {}

    Kind What;
    Color Colour;
    float Intensity = 1;
    float Range = 10;                    ///< Metres; not for the sun.
    float SpotAngle = 30;                ///< The whole cone, in degrees.
    LayerMask CullingMask = Layers::All; ///< The layers that a spot or point lights.
    BakeType LightmapBakeType = BakeType::eRealtime;
};

} // namespace vx
