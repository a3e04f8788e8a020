/*
 * Moves a shown value towards the engine's at a limited rate and draws it as a needle angle and as
 * fills. Init works out the slopes that SetValue uses, so it has to run again whenever a scale's
 * fields change. The limit and redline setters place their marks through MarkFill, measured
 * against maxValue.
 */
#include "game/hud/gauges/RPMMeterCircular.h"

#include "engine/core/Time.h"
#include "engine/widgets/Sprite.h"
#include "foundation/config/Game.h"
#include "game/hud/gauges/Meters.h"

namespace vx {

RPMMeterCircular::Slopes::Slopes(float low, float middle, float high, const RPMMeterCircular& meter)
    : Low(low), Middle(middle) {
    // An empty span or range gives 1 instead of a division by zero.
    const auto slope = [](float span, float range) { return span == 0 || range == 0 ? 1 : span / range; };
    if (middle == NoBend) {
        Below = slope(high - low, meter.maxValue - meter.minValue);
    } else if (middle != low && high != middle && meter.midValue != meter.minValue &&
               meter.maxValue != meter.midValue) {
        // Angles of 135, 0 and -135 at values of 0, 50 and 105 give -2.7 degrees a unit below the
        // bend and about -2.45 above. If either half is empty, both slopes stay at 1.
        Below = (middle - low) / (meter.midValue - meter.minValue);
        Above = (high - middle) / (meter.maxValue - meter.midValue);
    }
}

float RPMMeterCircular::Slopes::At(float value, float midValue) const {
    // The upper half is measured from the bend, so a value equal to midValue gives exactly Middle.
    return Middle != NoBend && value >= midValue ? Middle + (value - midValue) * Above : Low + value * Below;
}

void RPMMeterCircular::Init() {
    mAngles = Slopes(minAngle, midAngle, maxAngle, *this);
    mFills = Slopes(minFill, midFill, maxFill, *this);
}

void RPMMeterCircular::SetValue(float value) {
    constexpr float Overshoot = 1.05f;
    // At normal speed a frame of 0.02 seconds allows a step of 160; a time scale of 0 holds the
    // gauge still.
    const float step = MaxSpeed * Time::RealDelta() * Config::Game::TimeScale;
    // The shown value may pass the top by 5%: 8400 on a scale to 8000.
    mValue = Math::Clamp(Math::MoveTowards(mValue, value, step), minValue, Overshoot * maxValue);
    if (needle) {
        needle->SetLocalEuler({0, 0, mAngles.At(mValue, midValue)});
    }
    for (const Ref<Sprite>& sprite : FilledSprites) {
        sprite->SetFillAmount(mFills.At(mValue, midValue));
    }
}

float RPMMeterCircular::MarkFill(float rpm, float lowestRpm, float lowestFill, float topFill) const {
    // From 1000 to 8000 with fills of 0.1 to 0.8, 4500 lies halfway and gives 0.45.
    return ScaleReading(rpm - lowestRpm, maxValue - lowestRpm, lowestFill, topFill);
}

void RPMMeterCircular::SetRMPLimit(float rpm, float lowestRpm, float lowestFill, float topFill) {
    // A bar takes the limit as its new top, and needs new slopes for it. A dial keeps its scale
    // and only moves its marks.
    if (!needle && !FilledSprites.empty()) {
        maxValue = rpm;
        Init();
    } else if (needle && rpm > lowestRpm) {
        for (const Ref<Sprite>& mark : MaxRPMSprites) {
            mark->SetFillAmount(MarkFill(rpm, lowestRpm, lowestFill, topFill));
        }
    }
}

void RPMMeterCircular::SetRMPLimitNumber(float rpm, float lowestRpm, float lowestFill, float topFill) const {
    if (needle && NumberSprite && rpm > lowestRpm) {
        // Ends halfway past the nearest thousand, so as not to cut a figure: 7200 rounds to 7 and
        // gives 7500.
        const float pastLastFigure = (float(Math::RoundToInt(rpm / 1000)) + 0.5f) * 1000;
        NumberSprite->SetFillAmount(1 - MarkFill(pastLastFigure, lowestRpm, lowestFill, topFill));
    }
}

void RPMMeterCircular::SetRedline(float rpm, float lowestRpm, float lowestFill, float topFill) const {
    // On a bar SetRMPLimit changes maxValue, so the limit has to be set before the redline is
    // placed.
    if ((needle || !FilledSprites.empty()) && RedLineSprite && rpm >= lowestRpm) {
        RedLineSprite->SetFillAmount(MarkFill(rpm, lowestRpm, lowestFill, topFill));
    }
}

} // namespace vx
