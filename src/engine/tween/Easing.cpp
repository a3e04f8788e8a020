/*
 * Computes the value of an animation curve from its progress, with one closed formula for each
 * curve. Ease settles both ends before it reaches the formulas, and EasingByName looks a curve up
 * in a small table.
 */
#include "engine/tween/Easing.h"

#include "engine/core/Math.h"

#include <utility>

namespace vx {

namespace {

/// The exponential curves halve what is left this many times.
constexpr float Halvings = 10;
/// Of the whole punch, the share that one swing takes.
constexpr float PunchPeriod = 0.3f;
/// Gives an overshoot of 10%.
constexpr float OvershootPull = 1.70158f;

constexpr std::pair<std::string_view, Easing> NamedCurves[] = {
    {"linear", Easing::eLinear},
    {"easeInCubic", Easing::eCubicIn},
    {"easeOutCubic", Easing::eCubicOut},
    {"easeInOutCubic", Easing::eCubicInOut},
};

float Cube(float x) { return x * x * x; }

} // namespace

float Ease(Easing curve, float progress) {
    // The formulas see only progress strictly between 0 and 1. Without this, the exponential curve
    // would end at 1 - 1/1024 and not at 1.
    if (progress <= 0) {
        return 0;
    }
    if (progress >= 1) {
        return curve == Easing::ePunch ? 0.0f : 1.0f;
    }
    const float left = 1 - progress;
    switch (curve) {
    case Easing::eLinear: break;
    case Easing::eCubicIn: return Cube(progress);
    case Easing::eCubicOut: return 1 - Cube(left);
    // The halves meet in the middle: at 0.5 both give 4 * 0.125 = 0.5.
    case Easing::eCubicInOut: return progress < 0.5f ? 4 * Cube(progress) : 1 - 4 * Cube(left);
    case Easing::eSineInOut: return (1 - std::cos(Pi * progress)) / 2;
    case Easing::eExponentialOut: return 1 - std::exp2(-Halvings * progress);
    case Easing::eOvershootOut: return 1 - (OvershootPull + 1) * Cube(left) + OvershootPull * left * left;
    // A fading factor times a sine. At progress 0.075, a quarter of a swing, the sine is 1 and the
    // factor about 0.59.
    case Easing::ePunch: return std::exp2(-Halvings * progress) * std::sin(2 * Pi * progress / PunchPeriod);
    }
    return progress;
}

// The comparison is exact, capitals included.
Easing EasingByName(std::string_view name) {
    for (const auto& [curveName, curve] : NamedCurves) {
        if (curveName == name) {
            return curve;
        }
    }
    return Easing::eExponentialOut;
}

} // namespace vx
