/*
 * Turns pointers into steering, throttle and brake. Each frame a stick picks its pointer, moves
 * its knob towards it at a limited speed, and writes the knob's share of its travel to the input
 * manager, so the inputs ramp as the knob does. The floating positioner runs one step ahead of the
 * four-axis stick: it moves the stick under a new touch and hands over the pointer's id, which the
 * stick then follows in the same frame.
 */
#include "game/hud/controls/SteeringSticks.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/pointer/Pointing.h"
#include "foundation/config/Game.h"
#include "game/hud/controls/DrivingPointers.h"
#include "player/PlayerData.h"
#include "vehicle/input/IOManager.h"

namespace vx {

void UISteeringtickBase::Reset() {
    mKnob = Vec2{0};
    if (ForegroundWidget) {
        ForegroundWidget->Owner().SetLocalPosition(Vec3{0});
    }
    // Disabling a stick ends up here too, and that can happen during teardown, when the input
    // manager may already be gone.
    if (!IOManager::IsDestroyed()) {
        IOManager::Instance().SetSteer(0);
    }
}

void UISteeringtickBase::MeasureTravel(float& x, float& y) const {
    if (BackGroundWidget) {
        // The integer division drops fractions: a width of 181 gives a travel of 90.
        x = float(int(BackGroundWidget->Width()) / 2);
        y = float(int(BackGroundWidget->Height()) / 2);
    }
}

bool UISteeringtickBase::IsOnStick(Vec2 screenPoint, const char* name) const {
    // The root that draws the stick maps the screen onto it; a stick outside every root cannot be touched.
    if (!Owner().GetInParents<WidgetRoot>()) {
        Log::Warning("{}: No valid camera found for raycasting.", name);
        return false;
    }
    if (!MainCollider) {
        Log::Warning("{}: MainCollider is missing!", name);
        return false;
    }
    // Only the widget found at the point counts, so a touch that lands on another widget over the
    // stick is not the stick's.
    return MainCollider == Pointing::WidgetAt(screenPoint);
}

Vec2 UISteeringtickBase::MoveKnob(std::optional<Vec2> screenPoint, Vec2 travel, Vec2 axes) {
    // Without a point the knob heads for the centre, which needs no background. With a point but
    // no background there is nothing to map it onto, so the knob is left alone.
    if (!screenPoint || BackGroundWidget) {
        const Vec2 target =
            screenPoint ? glm::clamp(BackGroundWidget->ScreenToLocal(*screenPoint), -travel, travel) * axes : Vec2{0};
        // At 60 frames a second and the default speeds, a held knob moves about 16.7 units a frame
        // and needs six frames for a travel of 90; a released one moves 25 and is back in four.
        const float step = (screenPoint ? MAxSpd : CenterSpd) * Time::Delta();
        mKnob = {Math::MoveTowards(mKnob.x, target.x, step), Math::MoveTowards(mKnob.y, target.y, step)};
    }
    if (ForegroundWidget) {
        ForegroundWidget->Owner().SetLocalPosition({mKnob, 0});
    }
    // The one-axis stick passes a vertical travel of 0, which must give 0 and not a division by
    // zero.
    const auto share = [](float knob, float most) { return most > 0 ? knob / most : 0; };
    return {share(mKnob.x, travel.x), share(mKnob.y, travel.y)};
}

void UISteeringStick::OnFirstFrame() {
    float unused = 0;
    MeasureTravel(MaxPosition, unused);
    Reset();
}

void UISteeringStick::OnUpdate() {
    if (Config::Game::ExternalPause) {
        return;
    }
    std::optional<Vec2> touch;
    for (const Pointer& pointer : Input::Pointers()) {
        if (CanDrive(pointer) && IsOnStick(pointer.Position, "UISteeringStick")) {
            // The loop runs on, so with several fingers on the stick the last in the list steers.
            touch = pointer.Position;
        }
    }
    IOManager::Instance().SetSteer(MoveKnob(touch, {MaxPosition, 0}, {1, 0}).x);
}

void UISteeringStickFourAxis::Reset() {
    UISteeringtickBase::Reset();
    mPointer.reset();
    if (!IOManager::IsDestroyed()) {
        IOManager::Instance().SetAnalogThorttleBrake(0);
    }
}

void UISteeringStickFourAxis::OnFirstFrame() {
    MeasureTravel(MaxPositionX, MaxPositionY);
    Reset();
}

std::optional<Vec2> UISteeringStickFourAxis::FollowPointer() {
    for (const Pointer& pointer : Input::Pointers()) {
        // A pointer already held is matched by its id alone, wherever it is. A new one must begin
        // on the stick in this very frame, so a finger that slides onto it from elsewhere is not
        // taken.
        if (CanDrive(pointer) && (mPointer ? pointer.Id == *mPointer
                                           : pointer.Began && IsOnStick(pointer.Position, "UISteeringStickFourAxis"))) {
            mPointer = pointer.Id;
            return pointer.Position;
        }
    }
    mPointer.reset();
    return std::nullopt;
}

float UISteeringStickFourAxis::ThrottleBrake(float deflection) const {
    // At the default settings a deflection of 0.32 is half of 0.64, and 0.5 to the power 0.75
    // gives about 0.59; from 0.64 on the result is 1. The lower limits keep the division and the
    // power sound.
    const float share = std::min(std::abs(deflection) / Math::Clamp(FullThrottleBrakeAt, 0.01f, 1.0f), 1.0f);
    return Math::Sign(InvertY ? -deflection : deflection) * std::pow(share, std::max(ThrottleBrakeExponent, 0.01f));
}

void UISteeringStickFourAxis::OnUpdate() {
    if (!Config::Game::ExternalPause) {
        const Vec2 deflection = MoveKnob(FollowPointer(), {MaxPositionX, MaxPositionY}, {1, 1});
        IOManager::Instance().SetSteer(deflection.x);
        IOManager::Instance().SetAnalogThorttleBrake(ThrottleBrake(deflection.y));
    }
}

void UIFloatingJoystickPositioner::OnFirstFrame() {
    mHalfStick = Vec2{FallbackClampPaddingPixels};
    SetEnabled(PlayerData::PortraitOneHandControlsActive());
}

void UIFloatingJoystickPositioner::ReleaseAnchors() {
    if (std::exchange(mAnchorsReleased, true)) {
        return;
    }
    if (AnchoredRoots.empty()) {
        JoystickRoot->ClearAnchors();
    }
    for (const Ref<Widget>& root : AnchoredRoots) {
        root->ClearAnchors();
    }
}

void UIFloatingJoystickPositioner::OnUpdate() {
    ReleaseAnchors();
    if (Config::Game::ExternalPause || Joystick->HasActiveTouch()) {
        return;
    }
    const auto& pointers = Input::Pointers();
    const auto fresh = std::ranges::find_if(pointers, [](const Pointer& each) { return each.Began && CanDrive(each); });
    const Widget* hit = fresh == pointers.end() ? nullptr : Pointing::WidgetAt(fresh->Position);
    // A touch that lands on some other widget, such as a button, leaves the stick where it is.
    if (hit && (ActivationSurface == hit || Joystick->MainCollider == hit)) {
        PlaceAt(fresh->Position);
        Joystick->BeginPointerForFloating(fresh->Id);
    }
}

// The whole stick stays inside the safe area.
void UIFloatingJoystickPositioner::PlaceAt(Vec2 screenPoint) {
    if (JoystickBackground && !std::exchange(mIsMeasured, true)) {
        mHalfStick = Vec2{JoystickBackground->ScreenRect().Width, JoystickBackground->ScreenRect().Height} / 2.0f;
    }
    const Rect safe = Screen::SafeArea();
    // A stick larger than the safe area gets no room and sits at its centre. With a safe width of
    // 1000 from 0 and half a stick of 150, the room is 350, so a touch at x = 50 places the stick
    // at 150.
    const Vec2 room = glm::max(Vec2{safe.Width, safe.Height} / 2.0f - mHalfStick, Vec2{0});
    const Vec2 place = glm::clamp(screenPoint, safe.Centre() - room, safe.Centre() + room);
    JoystickRoot->Owner().SetPosition({JoystickRoot->Root()->ScreenToWorld(place), 0});
}

} // namespace vx
