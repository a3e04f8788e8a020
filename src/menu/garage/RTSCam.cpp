#include "menu/garage/RTSCam.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/widgets/pointer/Pointing.h"
#include "foundation/config/Game.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "ui/animation/Transitions.h"

namespace vx {

namespace {

constexpr float StartHeight = 0.3f;
constexpr float GlideSeconds = 0.2f;
constexpr float StepsPerSecond = 60;
/// The shares of their speeds that tilt and spin lose in a second.
constexpr float TiltDrag = 12;
constexpr float SpinDrag = 3;
constexpr float ZoomDrag = 6;
constexpr int PanButton = 1;
/// Any further, and the camera would leave the room.
constexpr float MostStandBack = 1.35f;
/// Metres: a zoom never brings the near clip plane closer than this, for the depth buffer's sake.
constexpr float LeastNearClip = 0.3f;

// After a drag the automatic spin dies away, rests, and picks up again.
constexpr float StopSeconds = 1.5f;
constexpr float RestSeconds = 5;
constexpr float StartSeconds = 0.5f;
constexpr const char* StopTween = "StopConstantSpeed";
constexpr const char* StartTween = "StartConstantSpeed";

/// Never negative: a long frame must not turn the momentum round.
float Fading(float drag, float seconds) { return std::max(0.0f, 1 - drag * seconds); }

} // namespace

void RTSCam::OnEnable() {
    Pointing::OnDragging().Subscribe(this, &RTSCam::OnDragging);
    Pointing::OnPinching().Subscribe(this, &RTSCam::OnPinch);
    mConstantRotationSpeed = ConstantRotationSpeed;
}

void RTSCam::OnDisable() {
    Pointing::OnDragging().Unsubscribe(this);
    Pointing::OnPinching().Unsubscribe(this);
}

void RTSCam::OnFirstFrame() {
    Owner().SetLocalPosition({0, StartHeight, mDistance});
    mAutoRotationEnabled = true;
}

void RTSCam::OnUpdate() {
    const float seconds = Time::Delta();
    const Vec3 angles = Owner().Euler();
    const float spin = (mAutoRotationEnabled ? mConstantRotationSpeed : 0) + mOrbitSpeedY;
    const float heading = angles.y + seconds * spin * StepsPerSecond / Config::Game::TimeScale;
    const float pitch = (angles.x > 180 ? angles.x - 360 : angles.x) + mOrbitSpeedX * StepsPerSecond * seconds;
    Owner().Parent()->SetEuler({std::max(std::min(pitch, maxRotX), minRotX), heading, 0});
    const float standBack = fullViewAspect / Owner().Get<Camera>()->Aspect();
    Owner().Parent()->SetLocalScale(Vec3{Math::Clamp(standBack, 1.0f, MostStandBack)});
    // Along the line to the pivot, from where the page (or its glide) puts the camera.
    const float zoom = Math::Clamp(mZoom + zoomSpeed * seconds, minZoom, maxZoom);
    Owner().SetLocalPosition(Owner().LocalPosition() * (zoom / mZoom));
    mZoom = zoom;
    FollowNearClip(*Owner().Get<Camera>(), zoom);

    mOrbitSpeedX *= Fading(TiltDrag, seconds);
    mOrbitSpeedY *= Fading(SpinDrag, seconds);
    zoomSpeed *= Fading(ZoomDrag, seconds);
}

void RTSCam::FollowNearClip(Camera& camera, float zoom) {
    if (camera.NearClip != mNearClipSet) {
        mPageNearClip = camera.NearClip;
    }
    // The garage's near plane lies a little in front of the car. Were it carried along as the camera comes closer, it
    // would cut away the bumper and the lamps: it moves back by as much as the camera moved in.
    const float pivotDepth = glm::dot(Owner().Parent()->Position() - Owner().Position(), Owner().Forward());
    const float movedIn = pivotDepth / zoom - pivotDepth;
    camera.NearClip = std::max(std::min(LeastNearClip, mPageNearClip), mPageNearClip - movedIn);
    mNearClipSet = camera.NearClip;
}

void RTSCam::SetDistance(float distance, float strafe, float up) {
    // Each page starts from its own view: the glide goes from the zoomed place to the page's own.
    mZoom = 1;
    zoomSpeed = 0;
    TweenedPositionObjectTransition(Owner(), {strafe, up, distance}, GlideSeconds, 0);
}

void RTSCam::OnDragging(const DragGesture& drag) {
    if (drag.IsMouse && drag.Index == PanButton) {
        OnMFDragging(drag);
    } else if (drag.IsMouse || drag.FingerCount == 1) {
        // More fingers pinch, which must not spin the car away as well.
        mOrbitSpeedX = rotXSpeedModifier * -drag.Delta.y;
        mOrbitSpeedY = rotYSpeedModifier * drag.Delta.x;
    }
    PauseAutoRotation();
}

void RTSCam::OnPinch(float val) { zoomSpeed -= zoomSpeedModifier * val; }

void RTSCam::OnMFDragging(const DragGesture& drag) {
    Object& pivot = *Owner().Parent();
    const Quat heading = Math::FromEuler({0, pivot.Euler().y, 0});
    Vec3 pan = mPan - heading * Vec3{drag.Delta.x, 0, drag.Delta.y} * (panSpeedModifier * Time::Delta());
    if (const float length = glm::length(pan); length > panLimit) {
        pan *= panLimit / length;
    }
    pivot.SetPosition(pivot.Position() + pan - mPan);
    mPan = pan;
}

void RTSCam::PauseAutoRotation() {
    Tweens::Stop(Owner(), StopTween);
    Tweens::Stop(Owner(), StartTween);
    const auto rest = [this] { DelayedInvoke(this, RestSeconds, [this] { ResumeAutoRotation(); }); };
    Tweens::Value(Owner(), mConstantRotationSpeed, 0, [this](float speed) { mConstantRotationSpeed = speed; },
                  {.Seconds = StopSeconds, .Name = StopTween, .OnComplete = rest});
}

void RTSCam::ResumeAutoRotation() {
    Tweens::Value(Owner(), mConstantRotationSpeed, ConstantRotationSpeed,
                  [this](float speed) { mConstantRotationSpeed = speed; },
                  {.Seconds = StartSeconds, .Name = StartTween});
}

} // namespace vx
