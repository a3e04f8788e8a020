// Gauges that show a value by a needle's angle or a sprite's fill. An output node drives each through "Value".
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <span>

namespace vx {

class Sprite;

/// What the gauges share: a range, a limit on how fast the shown value moves, and a scale of straight segments.
class Gauge : public Component {
public:
    /// As a middle angle or fill, this means that the scale has no middle point.
    static constexpr float NoMiddle = 500;

    float minValue = 0;
    float maxValue = 105;
    float MaxSpeed = 9000; ///< Units a second.

    /// Lets output nodes find the three kinds below by their names.
    static void RegisterSetters();
    /// The height at value of the line through points of (value, height). A scale with an empty segment rises by 1
    /// for each unit.
    static float OnScale(std::span<const Vec2> points, float value);

    float Shown() const { return mValue; }
    void OnEnable() override { mFirstShot = true; }

protected:
    /// Moves the shown value, and returns it. The first value after enabling is taken at once.
    float Approach(float value);
    float OnScale(float value, float atMin, Vec2 middle, float atMax) const;

private:
    float mValue = 0;
    bool mFirstShot = false;
};

class AnalogGauge final : public Gauge {
public:
    Ref<Object> needle;
    bool OnZAxis = false; ///< Otherwise it turns about y.
    float minAngle = 135, midAngle = NoMiddle, maxAngle = -135;
    float midValue = 50;
    float ValueMultiplier = 1;

    void SetValue(float value);
};

class AnalogGaugeThree final : public Gauge {
public:
    Ref<Object> needle;
    float minAngle = 135, midAngle1 = 180, midAngle2 = 200, maxAngle = 300;
    float midValue1 = 50, midValue2 = 80;

    void SetValue(float value);
};

class AnalogGaugeLCD final : public Gauge {
public:
    AnalogGaugeLCD() { maxValue = 9000; }

    Ref<Sprite> FilledSprite;
    float minFill = 0, midFill = NoMiddle, maxFill = 1;
    float midValue = 50;
    /// Blinks above effectValue, for EffectTime1 real seconds in each colour.
    Ref<Sprite> EffectSprite1;
    float effectValue = 12000;
    Color EffectColor1 = Colors::Clear;
    float EffectTime1 = 0.1f;

    void SetValue(float value);
    void OnCreate() override;

private:
    Color mNormalColor;
    float mBlinkTimer = 0;
};

} // namespace vx
