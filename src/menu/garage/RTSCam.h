// Carries the menu's camera round the car: slowly by itself, or with momentum after a drag. It sits on the camera and
// turns the camera's parent, the pivot.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vx {

class Camera;
struct DragGesture;

class RTSCam final : public Component {
public:
    // Speeds are in degrees for each sixtieth of a second.
    float ConstantRotationSpeed = 0.05f;
    float rotXSpeedModifier = 0.25f; ///< Tilt speed for each pixel of a drag.
    float rotYSpeedModifier = 0.25f; ///< Spin speed, likewise.
    /// How fast the camera comes closer (below 0) or stands back, as a share of its distance each second.
    float zoomSpeed = 0;
    float zoomSpeedModifier = 5; ///< Zoom speed for a pinch as wide as the screen is high.
    // How close a pinch may bring the camera, and how far it may take it back, as shares of the page's distance.
    float minZoom = 0.85f;
    float maxZoom = 1.2f;
    float minRotX = -20;
    float maxRotX = 70;
    float panSpeedModifier = 1;
    float panLimit = 1;      ///< Metres that the pivot may be moved from where it starts, so as to stay in the room.
    float mDistance = -5.8f; ///< Where the camera starts, along the pivot's forward axis.
    /// In a window narrower than this, width over height, the camera stands back so that the car still fits.
    float fullViewAspect = 0;

    /// Glides to that place relative to the pivot.
    void SetDistance(float distance, float strafe, float up);
    void SetAutoRotationEnabled(bool enabled) { mAutoRotationEnabled = enabled; }
    void OnDragging(const DragGesture& drag);
    /// Fingers moving apart (a positive share of the screen's height) bring the camera closer.
    void OnPinch(float val);

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    /// Pans over the floor.
    void OnMFDragging(const DragGesture& drag);
    void PauseAutoRotation();
    void ResumeAutoRotation();

    float mOrbitSpeedX = 0;
    float mOrbitSpeedY = 0;
    float mConstantRotationSpeed = 0;
    bool mAutoRotationEnabled = true;
    /// Keeps the near clip plane where the page's own view has it, wherever the zoom takes the camera.
    void FollowNearClip(Camera& camera, float zoom);

    Vec3 mPan{0};
    float mZoom = 1;         ///< The share of the page's distance at which the camera stands now.
    float mPageNearClip = 0; ///< Metres: the near clip that the page (or its tween) gave the camera.
    float mNearClipSet = -1; ///< The near clip that the zoom made of it; any other value came from the page.
};

} // namespace vx
