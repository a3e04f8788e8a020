// Bends a limb of two bones so that its end reaches a goal.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>

namespace vx {

class Object;

/// In world space. Weights run from 0, which leaves the limb alone, to 1.
struct IkGoal {
    Vec3 Position{0};
    Quat Rotation = NoRotation;
    float PositionWeight = 1;
    float RotationWeight = 1;
    std::optional<Vec3> Hint; ///< What the elbow points towards; without one it keeps its side.
    float HintWeight = 1;
};

/// Each joint is a descendant of the one before; the bones may lie along any axis.
struct TwoBoneIk {
    Ref<Object> Upper; ///< The shoulder.
    Ref<Object> Lower; ///< The elbow.
    Ref<Object> End;   ///< The wrist.

    /// Turns the joints. A goal out of reach straightens the limb towards it; a missing joint does nothing.
    void Reach(const IkGoal& goal) const;
};

} // namespace vx
