// The cockpit's geometry and instrument faces. Places are relative to the driver's eye.
#pragma once

#include "content/models/Cockpit.h"
#include "engine/render/Image.h"
#include "toolkit/body/Design.h"

namespace vx::CockpitShapes {

inline constexpr Vec3 Cluster{0, -0.232f, 0.70f};
inline constexpr float DialSpacing = 0.094f; ///< From the cluster's middle to each dial's.
inline constexpr float DialRadius = 0.064f;
inline constexpr Vec3 WheelHub{0, -0.29f, 0.55f};
inline constexpr float WheelRadius = 0.18f;
inline constexpr Vec3 MirrorPlace{0.275f, 0.185f, 0.6f};
inline constexpr Vec2 MirrorSize{0.21f, 0.07f};
inline constexpr float MirrorTurn = 14; ///< Degrees towards the driver.
inline constexpr float BoneLength = 0.33f;

/// Dashboard, doors, pillars and roof. `middle` is the x of the car's middle.
Shape Shell(const Design& design, float middle);
/// The panels that show InstrumentFaces.
Shape Instruments(float middle);
Image InstrumentFaces(const DialRanges& ranges);

/// Facing -z, like the dials.
Shape SteeringWheel(const Design& design);
/// Pointing up.
Shape Needle();
Shape GearLever();
Shape HandBrake();
/// Along +z from its joint.
Shape Sleeve(float nearRadius, float farRadius);
/// A right hand from its wrist, closed round an upright bar ahead of it.
Shape Glove();

} // namespace vx::CockpitShapes
