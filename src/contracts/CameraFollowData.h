// What the player's car asks of the race camera. The car writes it in its update; the camera reads it after the frame.
#pragma once

#include "engine/core/Math.h"

namespace vx {

/// Distances are metres added to the camera's resting place; angles are degrees.
struct CameraFollowData {
    /// The chase camera.
    struct CBack {
        float CameraFar = 0;
        float CameraTilt = 0;
        float CameraFOV = 50;
        float CameraHeight = 0;
        float CameraStrafe = 0;
    };
    /// The cockpit camera.
    struct CInside {
        float CameraFar = 0;
        float CameraFOV = 50;
    };
    /// The high chase camera, and the fly-over at the end of a race.
    struct CZIRovoz {
        float CameraFar = 0;
        float CameraTilt = 0;
        float CameraHeight = 0;
    };

    Vec3 Shake{0}; ///< Added in every view: the nitro's tremor and the crash.
    CBack Back;
    CInside Inside;
    CZIRovoz ZIRovoz;
};

} // namespace vx
