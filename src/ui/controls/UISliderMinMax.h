// A read-only bar that shows a value between a minimum and a maximum, all on one range that starts at 0.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace vx {

class Label;
class ProgressBar;
class Widget;

class UISliderMinMax final : public Component {
public:
    Ref<ProgressBar> Slider;
    Ref<Widget> MinSprite;                ///< Is resized, so it pivots on its left edge.
    Ref<Widget> MaxSprite;                ///< Is moved along x, from the middle of the bar.
    Ref<Label> ValueLabel, MaxValueLabel; ///< Optional.
    std::string LabelStringFormat = "0";

    // Set the range first: nothing is redrawn when it changes. These two ignore values of 0 or less.
    void SetRange(float range);
    /// Widens the range if need be.
    void SetMaxValue(float value);
    void SetMinValue(float value);
    void SetValue(float value);
    float Value() const;

private:
    float BarLength() const;

    float mRange = 1;
};

} // namespace vx
