/*
 * Tests the owner's sphere against the frustums of running cameras whose mask includes its layer,
 * and fires the event only on a change.
 */
#include "engine/render/VisibilityWatcher.h"

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Object.h"

namespace vx {

void VisibilityWatcher::OnAfterFrame() {
    SetVisible(std::ranges::any_of(Camera::Running(), [this](const Camera* camera) {
        return (camera->CullingMask & Layers::Mask(Owner().Layer())) != 0 &&
               Frustum(camera->Projection() * camera->ViewMatrix()).Touches(Owner().Position(), Radius);
    }));
}

void VisibilityWatcher::OnDisable() { SetVisible(false); }

void VisibilityWatcher::SetVisible(bool visible) {
    if (visible != mVisible) {
        // Stored before firing, so a listener that calls IsVisible gets the new answer.
        mVisible = visible;
        OnVisibilityChanged.Fire(visible);
    }
}

} // namespace vx
