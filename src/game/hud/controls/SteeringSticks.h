// The on-screen sticks, which write the input manager's analogue inputs.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace vx {

class Widget;

/// A knob that chases a point on its background, and returns to the centre without one.
class UISteeringtickBase : public Component {
public:
    /// Before the input manager reads the inputs.
    static constexpr int Order = -20;

    // Units a second.
    float CenterSpd = 1500;
    float MAxSpd = 1000;
    Ref<Widget> ForegroundWidget; ///< The knob.
    Ref<Widget> BackGroundWidget; ///< Half its size is the knob's travel. Without it a held knob stays where it is.
    Ref<Widget> MainCollider;     ///< What takes the touches.

    virtual void Reset();
    void OnDisable() override { Reset(); }

protected:
    /// The travel becomes half the background's size, in whole units, when there is a background.
    void MeasureTravel(float& x, float& y) const;
    /// Whether MainCollider is under the point. Outside every widget root, or without one, it warns in the stick's
    /// name.
    bool IsOnStick(Vec2 screenPoint, const char* name) const;
    /// Moves the knob on the axes that are 1 within the travel, and returns its place from -1 to 1.
    Vec2 MoveKnob(std::optional<Vec2> screenPoint, Vec2 travel, Vec2 axes);

private:
    Vec2 mKnob{0};
};

/// Steers, for as long as a finger lies on it.
class UISteeringStick final : public UISteeringtickBase {
public:
    float MaxPosition = 90; ///< The knob's travel to each side, in units.

    void OnFirstFrame() override;
    void OnUpdate() override;
};

/// Steers, accelerates and brakes. It follows the finger that began on it, wherever that goes.
class UISteeringStickFourAxis final : public UISteeringtickBase {
public:
    float MaxPositionX = 90, MaxPositionY = 90;
    bool InvertY = false;
    float FullThrottleBrakeAt = 0.64f; ///< A share of the travel.
    float ThrottleBrakeExponent = 0.75f;

    bool HasActiveTouch() const { return mPointer.has_value(); }
    void BeginPointerForFloating(int pointerId) { mPointer = pointerId; }
    /// From a deflection of -1 to 1: positive is throttle, negative brake.
    float ThrottleBrake(float deflection) const;

    void Reset() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    std::optional<Vec2> FollowPointer();

    std::optional<int> mPointer;
};

/// For one-hand play: puts the four-axis stick under each new touch.
class UIFloatingJoystickPositioner final : public Component {
public:
    static constexpr int Order = UISteeringtickBase::Order - 1;

    Ref<Widget> JoystickRoot;
    Ref<UISteeringStickFourAxis> Joystick;
    Ref<Widget> ActivationSurface;
    float FallbackClampPaddingPixels = 150; ///< Half the stick's size, until its background has been measured.
    Ref<Widget> JoystickBackground;         ///< Measured once, on the first placing.
    /// They let go of their anchors at the first frame, so that the layout does not pull the stick back. Without any,
    /// JoystickRoot does.
    std::vector<Ref<Widget>> AnchoredRoots;

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void ReleaseAnchors();
    void PlaceAt(Vec2 screenPoint);

    Vec2 mHalfStick{0}; ///< Pixels.
    bool mIsMeasured = false;
    bool mAnchorsReleased = false;
};

} // namespace vx
