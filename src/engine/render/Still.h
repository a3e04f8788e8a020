// A posed picture of models, apart from any scene: a thumbnail or a card. Texture::FromStill renders it once.
#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"

namespace vx {

class Object;

struct Still {
    struct Part {
        MeshPtr Shape;
        MaterialPtr Look;
        Mat4 Matrix{1};
        Color Tint;
    };

    /// Adds the enabled mesh renderers of root and of its switched-on descendants, as they stand relative to root.
    void Add(const Object& root, const Mat4& matrix = Mat4{1});

    std::vector<Part> Parts;
    Vec3 Eye{4, 1.6f, 6};
    Vec3 LookAt{0, 0.6f, 0};
    float FieldOfView = 25; ///< Vertical, in degrees.
    Lighting Air;
    Vec3 SunDirection{-0.4f, -0.8f, -0.45f}; ///< The way that its light travels.
    Color SunColor{0.75f, 0.72f, 0.66f};
    Color Background = Colors::Clear; ///< Shown when there is no sky.
};

} // namespace vx
