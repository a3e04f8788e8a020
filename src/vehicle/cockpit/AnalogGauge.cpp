/*
 * Turns a value into a needle angle or a bar's fill. Each SetValue first eases and limits the
 * value with Approach, then reads the result off a scale of straight segments with OnScale. The
 * easing advances by one frame's time per call, so a gauge has to be fed every frame to reach its
 * value.
 */
#include "vehicle/cockpit/AnalogGauge.h"

#include "engine/core/Time.h"
#include "engine/widgets/NamedSetters.h"
#include "engine/widgets/Sprite.h"

namespace vx {

void Gauge::RegisterSetters() {
    NamedSetters::Add<AnalogGauge, float>("AnalogGauge", "Value", &AnalogGauge::SetValue);
    NamedSetters::Add<AnalogGaugeThree, float>("AnalogGaugeThree", "Value", &AnalogGaugeThree::SetValue);
    NamedSetters::Add<AnalogGaugeLCD, float>("AnalogGaugeLCD", "Value", &AnalogGaugeLCD::SetValue);
}

// Needs at least two points in rising order of x. With (0, 0), (50, 90) and (100, 270), 75 falls
// in the second segment and gives 180. Values outside the points follow the first or last line
// onwards.
float Gauge::OnScale(std::span<const Vec2> points, float value) {
    size_t segment = 0;
    bool hasEmptySegment = false;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // One empty segment gives the whole scale a slope of 1, which also avoids dividing by
        // zero.
        hasEmptySegment = hasEmptySegment || points[i].x == points[i + 1].x || points[i].y == points[i + 1].y;
        segment = value >= points[i].x ? i : segment;
    }
    const Vec2 start = points[segment];
    const Vec2 run = points[segment + 1] - start;
    return start.y + (value - start.x) * (hasEmptySegment ? 1 : run.y / run.x);
}

float Gauge::OnScale(float value, float atMin, Vec2 middle, float atMax) const {
    const Vec2 first{minValue, atMin};
    const Vec2 last{maxValue, atMax};
    return middle.y == NoMiddle ? OnScale(std::array{first, last}, value)
                                : OnScale(std::array{first, middle, last}, value);
}

float Gauge::Approach(float value) {
    // The first value is shown at once; later ones move by at most MaxSpeed per second.
    if (!std::exchange(mFirstShot, false)) {
        value = Math::MoveTowards(mValue, value, MaxSpeed * Time::Delta());
    }
    return mValue = Math::Clamp(value, minValue, maxValue);
}

void AnalogGauge::SetValue(float value) {
    // The multiplier comes before the limits, so minValue and maxValue are in multiplied units.
    const float angle = OnScale(Approach(ValueMultiplier * value), minAngle, {midValue, midAngle}, maxAngle);
    if (needle) {
        needle->SetLocalEuler((OnZAxis ? Axis::Forward : Axis::Up) * angle);
    }
}

void AnalogGaugeThree::SetValue(float value) {
    const Vec2 scale[] = {{minValue, minAngle}, {midValue1, midAngle1}, {midValue2, midAngle2}, {maxValue, maxAngle}};
    const float angle = OnScale(scale, Approach(value));
    if (needle) {
        needle->SetLocalEuler(Axis::Up * angle);
    }
}

void AnalogGaugeLCD::OnCreate() {
    if (EffectSprite1) {
        // Read before SetValue can tint the sprite, or the warning colour could be taken for the
        // normal one.
        mNormalColor = EffectSprite1->Tint();
    }
}

void AnalogGaugeLCD::SetValue(float value) {
    const float shown = Approach(value);
    if (FilledSprite) {
        FilledSprite->SetFillAmount(OnScale(shown, minFill, {midValue, midFill}, maxFill));
    }
    if (EffectSprite1) {
        const bool blinks = shown > effectValue;
        mBlinkTimer += Time::RealDelta();
        // With EffectTime1 at 0.2 s the sprite is tinted for 0.2 s and normal for the next 0.2.
        if (!blinks || mBlinkTimer > 2 * EffectTime1) {
            mBlinkTimer = 0;
        }
        EffectSprite1->SetTint(blinks && mBlinkTimer <= EffectTime1 ? EffectColor1 : mNormalColor);
    }
}

} // namespace vx
