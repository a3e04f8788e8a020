/*
 * Shows a value, a minimum and a maximum as shares of one range. SetMaxValue can widen that range
 * without redrawing the rest, so call it before SetMinValue and SetValue.
 */
#include "ui/controls/UISliderMinMax.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "foundation/NumberText.h"

namespace vx {

namespace {

/// The marks run over this share of the bar, starting this many units from its left end.
constexpr float MarkedShare = 0.98f;
constexpr float MarkInset = 8;

} // namespace

float UISliderMinMax::BarLength() const { return Slider->Foreground->Width() * MarkedShare; }

void UISliderMinMax::SetRange(float range) {
    // Other ranges are ignored, because values are divided by mRange.
    if (range > 0) {
        mRange = range;
    }
}

void UISliderMinMax::SetMaxValue(float value) {
    if (value <= 0) {
        return;
    }
    mRange = std::max(mRange, value);
    // Measured from the bar's middle: with a BarLength of 490, half the range gives 245 - 245 + 8
    // = 8.
    MaxSprite->Owner().SetLocalPosition({BarLength() * (value / mRange) - BarLength() / 2 + MarkInset, 0, 0});
    if (MaxValueLabel) {
        MaxValueLabel->SetText("/ " + FormatNumber(value, LabelStringFormat));
    }
}

void UISliderMinMax::SetMinValue(float value) {
    // Measured from the left end: on the same bar, half the range gives a width of 245 + 8 = 253.
    MinSprite->SetWidth(float(Math::RoundToInt(value / mRange * BarLength() + MarkInset)));
}

void UISliderMinMax::SetValue(float value) {
    Slider->SetValue(value / mRange);
    if (ValueLabel) {
        ValueLabel->SetText(FormatNumber(value, LabelStringFormat));
    }
}

float UISliderMinMax::Value() const { return Slider->Value() * mRange; }

} // namespace vx
