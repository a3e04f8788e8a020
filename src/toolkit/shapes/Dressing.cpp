/*
 * Adds variety to shapes through their vertices: shading by height, and scattered copies that
 * differ in place, shade, size and turn.
 */
#include "toolkit/shapes/Dressing.h"

#include "engine/core/Random.h"

namespace vx::Dressing {

Shape& BakeShade(Shape& shape, float low, float high, float darkest) {
    for (Vertex& vertex : shape.Vertices) {
        // Multiplies the colour that is there, so repeated calls add up. With darkest 0.5, a
        // vertex halfway between low and high gets 0.75.
        vertex.Colour = vertex.Colour.Shaded(Math::Lerp(darkest, 1, Math::InverseLerp(low, high, vertex.Position.y)));
    }
    return shape;
}

Shape Scatter(const Shape& item, const ScatterOptions& options, RandomStream& random) {
    Shape all;
    for (int i = 0; i < options.Count; ++i) {
        // Every copy draws x, z, shade, size and turn in this order; changing it alters the layout
        // that a given stream produces.
        const float x = options.Area.X + options.Area.Width * random.Value();
        const float z = options.Area.Y + options.Area.Height * random.Value();
        const float shade = 1 + random.Range(-options.ShadeSpread, options.ShadeSpread);
        Shape copy = item;
        for (Vertex& vertex : copy.Vertices) {
            vertex.Colour = vertex.Colour.Shaded(shade);
        }
        copy.Scale(Vec3{random.Range(options.Sizes.x, options.Sizes.y)});
        copy.Turn(Vec3{0, random.Range(0.0f, 360.0f), 0});
        // Moved last, so that the scaling and turning do not shift its place.
        all.Add(copy.Move({x, options.Ground ? options.Ground(x, z) : 0, z}));
    }
    return all;
}

} // namespace vx::Dressing
