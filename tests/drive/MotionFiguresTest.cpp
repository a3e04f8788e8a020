// The runner's figures of a car's shown motion: what a car can do reads as such far down the road and over the short
// frames of a clock that slows to a hold, and what no car can do still shows.
#include "drive/MotionFigures.h"

#include <gtest/gtest.h>

namespace vx::Drive {
namespace {

/// A car shown as the game shows the other car: a float place stepped on at its speed, less an offset, braking at
/// `braking` m/s a second from 58 m/s, in 30 frames of `frame` s that change by `shrink` each frame, down to 2 ms and
/// up to 20 ms.
MotionFigures Braking(float from, float braking, float frame, float shrink) {
    constexpr float Offset = -38.93f;
    float smoothed = from, speed = 58;
    MotionFigures figures;
    figures.From({1.67f, 0, smoothed - Offset});
    for (float dt = frame, frames = 0; frames < 30 && dt >= 0.002f; dt = std::min(dt * shrink, 0.02f), ++frames) {
        speed -= braking * dt;
        smoothed += speed * dt;
        figures.Frame({1.67f, 0, smoothed - Offset}, dt);
    }
    return figures;
}

TEST(MotionFigures, ACarBrakingAsACarCanReadsSo) {
    // 3 km down the road, where a place is stored to 0.24 mm: game time slows to a hold, as at the finish, or comes
    // back from one; and steady frames.
    for (const float change : {0.8f, 1.25f, 1.0f}) {
        float hardest = 0;
        for (float from = 3000; from < 3100; from += 0.37f) {
            hardest = std::max(hardest, Braking(from, 30, change > 1 ? 0.004f : 0.02f, change).HardestStop);
        }
        EXPECT_GT(hardest, 29) << "frames changing by " << change;
        EXPECT_LE(hardest, 30 + MotionFigures::Rounding) << "frames changing by " << change;
    }
}

TEST(MotionFigures, ACarStoppingHarderThanACarCanShows) {
    struct Case {
        float From, Frame, Shrink;
    } cases[] = {{10, 1 / 60.0f, 1}, {3000, 1 / 60.0f, 1}, {6000, 1 / 60.0f, 1}, {3000, 0.02f, 0.8f}};
    for (const Case& c : cases) {
        const MotionFigures figures = Braking(c.From, 80, c.Frame, c.Shrink);
        EXPECT_GT(figures.HardestStop, 55) << c.From << " m, frames of " << c.Frame << " s";
        EXPECT_NEAR(figures.Fastest, 58, 2) << c.From << " m";
    }
    // Dead in one frame of 60 a second.
    MotionFigures figures;
    figures.From({0, 0, 3000});
    figures.Frame({0, 0, 3001}, 1 / 60.0f);
    figures.Frame({0, 0, 3002}, 1 / 60.0f);
    figures.Frame({0, 0, 3002}, 1 / 60.0f);
    EXPECT_GT(figures.HardestStop, 1000);
}

} // namespace
} // namespace vx::Drive
