// The named coats that vehicles are made of (assets/shapes/parts/coats.toml): chrome, rubber, a red lens.
#pragma once

#include "toolkit/body/CarPart.h"
#include "toolkit/shapes/Shape.h"

#include <string_view>

namespace vx {

class DataNode;

struct Coat {
    Color Colour;
    Surface Finish;
    CarPart Part = CarPart::eTrim; ///< The part of a player's car that things in this coat belong to.

    /// Throws for an unknown name.
    static Coat Named(std::string_view name);
    /// The coat that a file's value names.
    static Coat Read(const DataNode& name);

    Shape On(Shape shape) const { return std::move(shape.Paint(Colour, Finish)); }
};

/// The shape in the coat of that name.
inline Shape Coated(std::string_view coat, Shape shape) { return Coat::Named(coat).On(std::move(shape)); }

} // namespace vx
