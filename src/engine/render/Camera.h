// A view of the scene along its object's +z, drawn to the screen or into a texture.
#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <string>

namespace vx {

class Camera : public Listed<Camera> {
public:
    /// The running screen camera of least depth, or null.
    static Camera* Main();

    /// Width over height of the target or the screen.
    float Aspect() const;
    /// From the world to a view space that looks along -z, as the projections expect.
    Mat4 ViewMatrix() const;
    static Mat4 ViewMatrix(Vec3 position, Quat rotation);
    Mat4 Projection() const;
    /// Pixels from the bottom left corner, and in z the metres in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 pixel) const;

    float FieldOfView = 60; ///< Vertical, in degrees.
    float NearClip = 0.3f;
    float FarClip = 1000;
    /// Replaces the projection that the three above give. GLM's indices are [column][row].
    std::optional<Mat4> CustomProjection;
    LayerMask CullingMask = Layers::All;
    /// Cameras with a target are drawn first; then lower depths before higher.
    int Depth = 0;
    /// From Texture::Target; null for the screen.
    TexturePtr Target;
    /// Shown when the scene has no sky, or ShowsSky is off.
    Color Background = Colors::Black;
    bool ShowsSky = true;
    bool ShowsFlares = true;
    /// When set, every opaque surface is drawn with this shader in place of its own.
    std::string ReplacementShader;
};

} // namespace vx
