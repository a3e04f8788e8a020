/*
 * Turns drags round the collider's centre into a wheel angle, and the angle into steering. OnDrag
 * adds to the angle while a finger holds the wheel, and OnUpdate brings it back to 0 after the
 * release. Both end in Turn, which limits the angle, rotates the widget and steers.
 */
#include "game/hud/controls/UISteeringWheel.h"

#include "engine/core/Time.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/pointer/Pointing.h"
#include "foundation/config/Game.h"
#include "player/PlayerData.h"
#include "vehicle/input/IOManager.h"

namespace vx {

namespace {
constexpr float FastestTurn = 300; ///< Degrees a second.
constexpr float TurnPerPixel = 50;
} // namespace

void UISteeringWheel::OnCreate() {
    ColliderWidget->OnPressEvent.Subscribe(this, &UISteeringWheel::OnPress);
    ColliderWidget->OnDragEvent.Subscribe(this, &UISteeringWheel::OnDrag);
}

void UISteeringWheel::OnDrag(Vec2 pixels) {
    mIsReleased = false;
    // A setting of 0.5 gives 0.42; a setting of 0 gives 0.07, which is raised to 0.1.
    const float sensitivity =
        Math::Clamp(PlayerData::Instance().ControllerSensitivity.Get() * 0.7f + 0.07f, 0.1f, 0.9f);
    const Vec2 finger = ColliderWidget->ScreenToLocal(Pointing::LastPosition());
    const float bearing = std::atan2(finger.y, finger.x);
    // Only the part of the drag along the circle counts. With the finger at bearing 0, a drag of
    // (3, 10) gives 10; one straight towards the centre gives 0.
    const float round = pixels.y * std::cos(bearing) - pixels.x * std::sin(bearing);
    Turn(mAngle + Time::Delta() * Math::Clamp(TurnPerPixel * sensitivity * round, -FastestTurn, FastestTurn));
}

void UISteeringWheel::OnUpdate() {
    if (!Config::Game::ExternalPause) {
        // A held wheel sends its angle again every frame. A released one needs 0.3 seconds to come
        // back from 90 degrees.
        Turn(!mIsReleased ? mAngle : Math::MoveTowards(mAngle, 0, FastestTurn * Time::Delta()));
    }
}

void UISteeringWheel::Reset() {
    mIsReleased = true;
    // Disabling also leads here, possibly when the input manager is already gone, and Turn needs
    // it.
    if (SteeeringWheel && !IOManager::IsDestroyed()) {
        Turn(0);
    }
}

void UISteeringWheel::Turn(float angle) {
    mAngle = Math::Clamp(angle, -MaxAngle, MaxAngle);
    SteeeringWheel->Owner().SetLocalEuler({0, 0, mAngle});
    // The angle grows anticlockwise and the steering the other way: 45 of 90 degrees gives -0.5.
    IOManager::Instance().SetSteer(-mAngle / MaxAngle);
}

} // namespace vx
