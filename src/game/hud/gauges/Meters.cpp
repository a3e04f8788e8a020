/*
 * Shows readings as needle angles, a bar's fill and a lamp's colour. Each setter limits its value,
 * maps it with ScaleReading and skips a part that is not set. RPMMeter also keeps clocks for its
 * tremble and blinking, which advance only when SetValue is called.
 */
#include "game/hud/gauges/Meters.h"

#include "engine/core/Time.h"
#include "engine/widgets/Sprite.h"

namespace vx {

void RPMMeter::SetValue(float value) {
    value = Math::Clamp(value, minValue, maxValue) + Tremble();
    if (needle) {
        // With the default scale, 0 stands at 135 degrees, 52.5 at 0 and 105 at -135.
        needle->Owner().SetLocalEuler({0, 0, ScaleReading(value, maxValue - minValue, minAngle, maxAngle)});
    }
    if (Effect) {
        Effect->SetTint(ZoneColor(value));
    }
}

float RPMMeter::Tremble() {
    constexpr float Period = 0.05f;
    constexpr float ShareOfScale = 0.015f;
    mJitterClock += Time::Delta();
    // The random offset is drawn anew only after each period and held in between.
    if (mJitterClock > Period) {
        mJitterClock = 0;
        mJitter = mRandom.Range(-ShareOfScale, ShareOfScale) * (maxValue - minValue);
    }
    return mJitter * Math::Clamp01(Time::Delta());
}

Color RPMMeter::ZoneColor(float value) {
    if (value < color1Threshold || value < color2Threshold) {
        // Leaving the top zone restarts the blink, so the next one begins with color3.
        mBlinkClock = 0;
        return value < color1Threshold ? color1 : color2;
    }
    mBlinkClock += Time::Delta();
    const Color color = mBlinkClock < color3BlinkTime ? color3 : Colors::White;
    // With the default 0.2, color3 shows for 0.2 seconds, then white until 0.3.
    if (mBlinkClock > 1.5f * color3BlinkTime) {
        mBlinkClock = 0;
    }
    return color;
}

void RPMMeterLinear::SetValue(float value) const {
    if (needle) {
        needle->SetFillAmount(
            ScaleReading(Math::Clamp(value, minValue, 2 * maxValue), maxValue - minValue, minAngle, maxAngle));
    }
}

void Speedometer::SetSpeed(float speed) const {
    if (gross) {
        const float angle =
            ScaleReading(Math::Clamp(speed, minSpeed, maxSpeed), maxSpeed - minSpeed, minAngle, maxAngle);
        gross->Owner().SetLocalEuler({0, 0, angle});
    }
}

} // namespace vx
