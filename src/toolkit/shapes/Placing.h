// Puts a shape into the scene.
#pragma once

#include "engine/render/Material.h"
#include "toolkit/shapes/Shape.h"

#include <functional>

namespace vx {

class Object;

/// Adds a child with a mesh renderer. The shape is made when it is first drawn.
Object& AddShape(Object& parent, std::string name, MaterialPtr material, std::function<Shape()> make,
                 Vec3 localPosition = Vec3{0});

} // namespace vx
