// A rev counter: a needle and fills that follow the engine at a limited rate, and marks for the car's own limits.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace vx {

class Sprite;

class RPMMeterCircular final : public Component {
public:
    /// As midAngle or midFill: that scale has no bend.
    static constexpr float NoBend = 500;

    Ref<Object> needle; ///< A gauge without one is a bar, whose top is the car's limit.
    std::vector<Ref<Sprite>> FilledSprites;
    Ref<Sprite> RedLineSprite;
    std::vector<Ref<Sprite>> MaxRPMSprites; ///< They cover what lies past the rev limit.
    Ref<Sprite> NumberSprite;               ///< It uncovers the figures up to the car's highest.
    float minAngle = 135, maxAngle = -135, midAngle = NoBend;
    float minValue = 0, maxValue = 105, midValue = 50;
    float minFill = 0, maxFill = 1, midFill = NoBend;
    float MaxSpeed = 8000; ///< Of the shown value, in a second at the normal game speed.

    /// Works out the scales' slopes, from the fields as they stand. It runs at the first frame, and again when the
    /// car's limit becomes the top of a bar.
    void Init();
    void SetValue(float value);
    float ShownValue() const { return mValue; }

    // Each mark has the first fill at lowestRpm and the second at maxValue.
    void SetRMPLimit(float rpm, float lowestRpm, float lowestFill, float topFill);
    void SetRMPLimitNumber(float rpm, float lowestRpm, float lowestFill, float topFill) const;
    void SetRedline(float rpm, float lowestRpm, float lowestFill, float topFill) const;

    void OnFirstFrame() override { Init(); }

private:
    /// A scale from low to high, bent at the middle value unless middle is NoBend.
    struct Slopes {
        float Low = 0, Middle = NoBend, Below = 1, Above = 1;

        Slopes(float low, float middle, float high, const RPMMeterCircular& meter);
        Slopes() = default;
        float At(float value, float midValue) const;
    };

    float MarkFill(float rpm, float lowestRpm, float lowestFill, float topFill) const;

    Slopes mAngles, mFills;
    float mValue = 0;
};

} // namespace vx
