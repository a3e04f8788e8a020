/*
 * Keeps three separate meters of the frame rate: timed windows for the text and its history, a
 * running sum over recent calls, and a window whose length the caller sets. Each call counts as
 * one frame, so a second call in the same frame would count it twice.
 */
#include "foundation/QIVFPS.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <fmt/format.h>

namespace vx {

namespace {

// A rate outside these comes from a hitch or a frame that drew nothing.
constexpr float LowestPlausibleRate = 2;
constexpr float HighestPlausibleRate = 80;
constexpr size_t RecentFrames = 250;

// A frame with no elapsed time counts as 0 instead of dividing by zero.
float FrameRate() { return Time::RealDelta() > 0 ? 1 / Time::RealDelta() : 0; }

} // namespace

// Averages the rates of the frames: 60, 60 and 30 give 50. Closing resets the sum and count but
// keeps Rate readable until the next close.
bool QIVFPS::Window::AddFrame(float nextLength) {
    TimeLeft -= Time::Delta();
    Sum += FrameRate();
    ++Frames;
    if (TimeLeft > 0) {
        return false;
    }
    *this = {.TimeLeft = nextLength, .Rate = Sum / float(Frames)};
    return true;
}

const std::string& QIVFPS::GetFPS() {
    if (mShown.AddFrame(UpdateInterval)) {
        mText = fmt::format("{:.2f}", mShown.Rate);
        // An implausible rate is still shown; it only stays out of the history.
        if (mShown.Rate > LowestPlausibleRate && mShown.Rate < HighestPlausibleRate) {
            Remember(mShown.Rate);
        }
    }
    return mText;
}

// While the history fills, its oldest rate stays out of the average.
void QIVFPS::Remember(float rate) {
    float sum = 0;
    int count = 0;
    // Runs from the oldest slot so that each rate is copied before it is overwritten. After 60 and
    // 50, a rate of 40 gives (40 + 50) / 2 = 45.
    for (size_t slot = mHistory.size() - 1; slot > 0; --slot) {
        if (mHistory[slot] != 0) {
            sum += mHistory[slot - 1];
            ++count;
        }
        mHistory[slot] = mHistory[slot - 1];
    }
    mHistory[0] = rate;
    mAverageFPS = (rate + sum) / float(count + 1);
}

float QIVFPS::GetAverageFPS2() {
    mRecentSum += mRecentRates.emplace_back(FrameRate());
    // The 251st call drops the first rate, so the sum matches the deque without being added up
    // anew.
    if (mRecentRates.size() > RecentFrames) {
        mRecentSum -= mRecentRates.front();
        mRecentRates.pop_front();
    }
    return mRecentSum / float(mRecentRates.size());
}

float QIVFPS::GetFPSInterval(float interval) {
    // The interval applies from the next window on; the first lasts UpdateInterval, and until it
    // closes the result is 0.
    mSecond.AddFrame(interval);
    return mSecond.Rate;
}

} // namespace vx
