#include "game/hud/gauges/RPMMeterCircular.h"

#include "engine/core/Time.h"
#include "engine/widgets/Sprite.h"
#include "foundation/config/Game.h"
#include "game/hud/gauges/Meters.h"

namespace vx {

void RPMMeterCircular::SetValue(float value) {
    constexpr float Overshoot = 1.05f;
    const float step = MaxSpeed * Time::RealDelta() * Config::Game::TimeScale;
    mValue = Math::Clamp(Math::MoveTowards(mValue, value, step), minValue, Overshoot * maxValue);
    if (needle) {
        needle->SetLocalEuler({0, 0, OnScale(minAngle, midAngle, maxAngle)});
    }
    for (const Ref<Sprite>& sprite : FilledSprites) {
        sprite->SetFillAmount(OnScale(minFill, midFill, maxFill));
    }
}

float RPMMeterCircular::OnScale(float low, float middle, float high) const {
    if (middle == NoBend) {
        return ScaleReading(mValue, maxValue - minValue, low, high);
    }
    return mValue < midValue ? ScaleReading(mValue, midValue - minValue, low, middle)
                             : ScaleReading(mValue - midValue, maxValue - midValue, middle, high);
}

float RPMMeterCircular::MarkFill(float rpm, float lowestRpm, float lowestFill, float topFill) const {
    return ScaleReading(rpm - lowestRpm, maxValue - lowestRpm, lowestFill, topFill);
}

void RPMMeterCircular::SetRMPLimit(float rpm, float lowestRpm, float lowestFill, float topFill) {
    if (!needle && !FilledSprites.empty()) {
        maxValue = rpm;
    } else if (needle && rpm > lowestRpm) {
        for (const Ref<Sprite>& mark : MaxRPMSprites) {
            mark->SetFillAmount(MarkFill(rpm, lowestRpm, lowestFill, topFill));
        }
    }
}

void RPMMeterCircular::SetRMPLimitNumber(float rpm, float lowestRpm, float lowestFill, float topFill) const {
    if (needle && NumberSprite && rpm > lowestRpm) {
        const float pastLastFigure = (float(Math::RoundToInt(rpm / 1000)) + 0.5f) * 1000;
        NumberSprite->SetFillAmount(1 - MarkFill(pastLastFigure, lowestRpm, lowestFill, topFill));
    }
}

void RPMMeterCircular::SetRedline(float rpm, float lowestRpm, float lowestFill, float topFill) const {
    if ((needle || !FilledSprites.empty()) && RedLineSprite && rpm >= lowestRpm) {
        RedLineSprite->SetFillAmount(MarkFill(rpm, lowestRpm, lowestFill, topFill));
    }
}

} // namespace vx
