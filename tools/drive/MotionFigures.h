// How fast a car was shown to go, across and along the road, and how hard it was shown to stop, from its place in each
// frame and the frame's game time.
#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vx::Drive {

/// A place is stored as a float, to a quarter of a millimetre at 3 km down the road. A speed is a step over a span of
/// time, and a stop a change of speed over another, so the rounding of the places counts over the square of the span:
/// over the short frames of a clock that slows to a hold, as after the finish, it alone would read as a stop far
/// harder than a car's. Frames are therefore gathered into spans long enough for the rounding to add no more than
/// `Rounding` m/s a second to a stop; at 60 frames a second over the first 4 km each span is one frame.
class MotionFigures {
public:
    static constexpr float Rounding = 5; ///< m/s a second

    /// Figures from here on go from that place.
    void From(Vec3 place) {
        mLast = place;
        mLastSpeed.reset();
        mSpan = {};
    }

    /// The car is at that place after a frame of that many seconds.
    void Frame(Vec3 place, float dt) {
        const Vec3 step = place - mLast;
        LongestBack = std::max(LongestBack, -step.z);
        mSpan.Step += step;
        mSpan.Seconds += dt;
        mSpan.Farthest = std::max({mSpan.Farthest, std::abs(mLast.z), std::abs(place.z)});
        mLast = place;
        // Each end of the span's step may be off by a unit of the float's last place; a stop compares two spans.
        const float unit = std::nextafter(mSpan.Farthest, std::numeric_limits<float>::infinity()) - mSpan.Farthest;
        if (mSpan.Seconds * mSpan.Seconds < 4 * unit / Rounding) {
            return;
        }
        const float speed = mSpan.Step.z / mSpan.Seconds;
        Fastest = std::max(Fastest, speed);
        FastestSideways = std::max(FastestSideways, std::abs(mSpan.Step.x) / mSpan.Seconds);
        if (mLastSpeed) {
            HardestStop = std::max(HardestStop, (*mLastSpeed - speed) / mSpan.Seconds);
        }
        mLastSpeed = speed;
        mSpan = {};
    }

    float Fastest = 0; ///< m/s along the road
    float FastestSideways = 0;
    float HardestStop = 0; ///< m/s a second
    float LongestBack = 0; ///< Metres in one frame

private:
    struct Span {
        Vec3 Step{0};
        float Seconds = 0;
        float Farthest = 0; ///< Metres from the world's origin along the road
    };

    Vec3 mLast{0};
    std::optional<float> mLastSpeed;
    Span mSpan;
};

} // namespace vx::Drive
