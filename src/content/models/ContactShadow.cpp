/*
 * Draws a vehicle's ground shadow as one flat unit patch, stretched to the vehicle's size. Add
 * hangs it in a scene and ForStill places it in a still picture; both take the same mesh,
 * material, lift and scale, so the two shadows match.
 */
#include "content/models/ContactShadow.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "toolkit/shapes/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vx::ContactShadow {

namespace {

constexpr Vec3 Lift{0, 0.012f, 0};
constexpr float TrafficReach = 260; // Metres; beyond it a shadow is thinner than a pixel.

Color ShadeAt(Vec2 uv) {
    constexpr Vec2 Core{0.42f, 0.66f}; // The fully dark share of the patch, across and along.
    // Zero inside the dark core and 1 at the patch's edge. At the centre the opacity is 0.85; at
    // the middle of a side the length is 1 and the opacity 0.
    const Vec2 beyond = glm::max(glm::abs(uv * 2.0f - 1.0f) - Core, 0.0f) / (1.0f - Core);
    return Colors::Black.WithAlpha(0.85f * (1 - glm::smoothstep(0.05f, 1.0f, glm::length(beyond))));
}

Still::Part Patch() {
    static const Still::Part Shared{
        Mesh::Lazy([] {
            // Laid flat, the panel spans x and z, which is why SizeFor leaves y at 1.
            return Shapes::Panel({1, 1}).Turn(Vec3{90, 0, 0}).ToMesh();
        }),
        Material::Make("Decal", {{"_MainTex", Texture::Lazy([] { return Image::Generate(64, 128, ShadeAt); })}}),
        Mat4{1}, Colors::White};
    return Shared;
}

// A vehicle 1.8 m wide and 4.5 m long gets a patch of about 2.56 by 5.07 m.
Vec3 SizeFor(const VehicleLayout& layout) { return {layout.Size.x * 1.42f, 1, layout.Size.z * 1.06f + 0.3f}; }

} // namespace

Object& Add(Object& parent, const VehicleLayout& layout) {
    Object& shadow = parent.AddChild("Shadow", Lift);
    shadow.SetLocalScale(SizeFor(layout));
    shadow.Add<MeshRenderer>(Patch().Shape, Patch().Look).DrawDistance = TrafficReach;
    return shadow;
}

Still::Part ForStill(const VehicleLayout& layout) {
    Still::Part part = Patch();
    part.Matrix = glm::scale(glm::translate(Mat4{1}, Lift), SizeFor(layout));
    return part;
}

} // namespace vx::ContactShadow
