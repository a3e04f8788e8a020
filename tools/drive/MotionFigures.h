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
/// `Rounding` m/s a second to a stop; at 60 frames a second over the first 4 km each span is one frame. A car that
/// brakes evenly reads as braking that hard, whatever its frames.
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
        mNow += dt;
        mSpan.Step += step;
        mSpan.Seconds += dt;
        mSpan.EndsBySeconds += mNow * dt;
        mSpan.Farthest = std::max({mSpan.Farthest, std::abs(mLast.z), std::abs(place.z)});
        mLast = place;
        // A frame's step is its speed at its end times its length, as the game steps a car: the span's speed is then
        // its speed at the mean of its frames' ends, weighed by their lengths, and for a single frame at its end.
        const double at = mSpan.EndsBySeconds / mSpan.Seconds;
        // Each end of the span's step may be off by a unit of the float's last place.
        const float unit = std::nextafter(mSpan.Farthest, std::numeric_limits<float>::infinity()) - mSpan.Farthest;
        const float speedRounding = 2 * unit / mSpan.Seconds;
        // A stop is the change from the last span's speed over the time between the two; the first span is held to a
        // last one like itself.
        const float gap = mLastSpeed ? float(at - mLastAt) : mSpan.Seconds;
        if ((mLastSpeed ? mLastSpeedRounding : speedRounding) + speedRounding > Rounding * gap) {
            return;
        }
        const float speed = mSpan.Step.z / mSpan.Seconds;
        Fastest = std::max(Fastest, speed);
        FastestSideways = std::max(FastestSideways, std::abs(mSpan.Step.x) / mSpan.Seconds);
        if (mLastSpeed) {
            HardestStop = std::max(HardestStop, (*mLastSpeed - speed) / gap);
        }
        mLastSpeed = speed;
        mLastSpeedRounding = speedRounding;
        mLastAt = at;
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
        double EndsBySeconds = 0; ///< The sum of each frame's end, in seconds from the first, times its length
        float Farthest = 0;       ///< Metres from the world's origin along the road
    };

    Vec3 mLast{0};
    double mNow = 0; ///< Seconds of frames so far
    std::optional<float> mLastSpeed;
    float mLastSpeedRounding = 0; ///< How far the rounding of places may have put the last speed off, in m/s
    double mLastAt = 0;           ///< The time that the last speed belongs to
    Span mSpan;
};

} // namespace vx::Drive
