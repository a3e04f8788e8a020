/*
 * Converts between the world, the view and the screen for a camera placed by its owner's pose.
 * WorldToScreen applies the view and the projection, and ScreenToRay undoes them, so both depend
 * on the same flip between the scene's +z and the projection's -z.
 */
#include "engine/render/Camera.h"

#include "engine/input/Screen.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vx {
namespace {

Vec2 ScreenSize() { return {Screen::Width(), Screen::Height()}; }

} // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Running()) {
        // Equal depths are settled by the lower id, so the result does not depend on the list's
        // order.
        if (!camera->Target && (!main || std::pair{camera->Depth, camera->Id()} < std::pair{main->Depth, main->Id()})) {
            main = camera;
        }
    }
    return main;
}

float Camera::Aspect() const { return Target ? float(Target->Size().x) / float(Target->Size().y) : Screen::Aspect(); }

Mat4 Camera::ViewMatrix() const { return ViewMatrix(Owner().Position(), Owner().Rotation()); }

Mat4 Camera::ViewMatrix(Vec3 position, Quat rotation) {
    // Read from the right: move the camera to the origin, undo its rotation, then flip z.
    return glm::translate(glm::scale(Mat4{1}, {1, 1, -1}) * glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Mat4 Camera::Projection() const {
    return CustomProjection ? *CustomProjection
                            : glm::perspectiveRH_NO(FieldOfView * DegreesToRadians, Aspect(), NearClip, FarClip);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 seen = ViewMatrix() * Vec4{point, 1};
    const Vec4 clip = Projection() * seen;
    // A point level with the eye has a w of 0 under the perspective projection; it lands in the
    // middle of the screen instead of being divided.
    const Vec2 device = clip.w != 0 ? Vec2{clip} / clip.w : Vec2{0};
    return {(device * 0.5f + 0.5f) * ScreenSize(), -seen.z};
}

// Unprojects the pixel onto the near plane, where the ray also starts. With the default settings
// the middle of the screen gives a ray straight ahead from 0.3 in front of the eye.
Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Vec4 seen = glm::inverse(Projection()) * Vec4{pixel / ScreenSize() * 2.0f - 1.0f, -1, 1};
    const Vec3 offset = Owner().Rotation() * (Vec3{seen.x, seen.y, -seen.z} / seen.w);
    return {Owner().Position() + offset, glm::normalize(offset)};
}

} // namespace vx
