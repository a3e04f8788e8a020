// A car's interior as its driver sees it: dashboard, dials, wheel, levers, mirror, pillars and arms.
#pragma once

#include "engine/core/Math.h"

namespace vx {

class CarModel;
class Object;

/// What the two dials read at the end of their sweep. Both start at 0.
struct DialRanges {
    float TopRpm = 8000;
    float RedLineRpm = 6500;
    float TopSpeed = 300; ///< km/h.
};

/// Three joints, each the child of the one before and lying along its parent's +z.
struct DriverArm {
    Object* Shoulder = nullptr;
    Object* Elbow = nullptr;
    Object* Hand = nullptr;      ///< Grips the wheel when it takes the pose of WheelGrip.
    Object* ElbowHint = nullptr; ///< The side to which the elbow bends.
    Object* WheelGrip = nullptr; ///< Turns with the steering wheel.
};

/// The cockpit's objects. Every moving part rests at no local rotation.
struct Cockpit {
    /// A needle's local z angle at 0, and at the end of its dial.
    static constexpr float NeedleStart = 130;
    static constexpr float NeedleEnd = -130;

    Object* Root = nullptr;
    Object* Dashboard = nullptr;     ///< Its material, shared by all the upholstery, takes the time of day's colour.
    Object* SteeringWheel = nullptr; ///< Turns about its local z; positive steers right.
    Object* RevNeedle = nullptr;
    Object* SpeedNeedle = nullptr;
    Object* Display = nullptr;   ///< The middle of a blank screen between the dials, 5 cm wide and 7 cm high.
    Object* GearLever = nullptr; ///< Tilts about its local x.
    Object* HandBrake = nullptr; ///< Tilts about its local x.
    Object* GearGrip = nullptr;
    Object* HandBrakeGrip = nullptr;
    /// Has a material of its own: give it the texture of a camera that looks back, 3 wide to 1 high. It flips it.
    Object* MirrorGlass = nullptr;
    Object* Driver = nullptr; ///< The parent of both arms.
    DriverArm LeftArm;
    DriverArm RightArm;
};

/// Builds it under the object that carries the car's body parts, with both hands on the wheel.
Cockpit AddCockpit(Object& body, const CarModel& car, const DialRanges& dials);

} // namespace vx
