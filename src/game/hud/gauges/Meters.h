// The HUD's simpler instruments, each fed by an output channel. Their scales start at a value of 0.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace vx {

class Sprite;
class Widget;

/// Where a value lies on a scale that covers `range` from low to high. An empty range or scale has a ratio of 1.
constexpr float ScaleReading(float value, float range, float low, float high) {
    return low + value * (range == 0 || low == high ? 1 : (high - low) / range);
}

/// A trembling needle, and a lamp with three zones of which the highest blinks, between color3 and white. It may lack
/// either.
class RPMMeter final : public Component {
public:
    Ref<Widget> needle;
    Ref<Sprite> Effect;
    Color color1, color2, color3;
    float color1Threshold = 0, color2Threshold = 0;
    float color3BlinkTime = 0.2f;
    float minAngle = 135, maxAngle = -135;
    float minValue = 0, maxValue = 105;

    void SetValue(float value);

private:
    float Tremble();
    Color ZoneColor(float value);

    /// Its own, since a gauge runs only while it is shown, and must not disturb the game's numbers.
    RandomStream mRandom;
    float mJitter = 0, mJitterClock = 0, mBlinkClock = 0;
};

/// A bar.
class RPMMeterLinear final : public Component {
public:
    Ref<Sprite> needle;
    float minAngle = 0, maxAngle = 1; ///< Fill amounts.
    float minValue = 0, maxValue = 105;

    void SetValue(float value) const;
};

class Speedometer final : public Component {
public:
    Ref<Widget> gross; ///< The needle.
    float minAngle = 135, maxAngle = -135;
    float minSpeed = 0, maxSpeed = 105;

    void SetSpeed(float speed) const;
};

} // namespace vx
