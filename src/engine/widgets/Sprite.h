// A widget that shows a named picture of the sprite library: whole, sliced at its borders, or partly filled.
#pragma once

#include "engine/widgets/Widget.h"

#include <string>

namespace vx {

/// How a sprite fills up. The radial fills start at twelve o'clock, unless the fill's arc says otherwise.
enum class FillMode { eNone, eRightwards, eLeftwards, eUpwards, eDownwards, eClockwise, eAnticlockwise };

class Sprite : public Widget {
public:
    FillMode Fill = FillMode::eNone;
    float ArcStart = 0;   ///< Where a radial fill begins, in degrees clockwise from the top.
    float ArcSweep = 360; ///< How many degrees a full radial fill covers.
    float Slant = 0;      ///< How far the top leans right, for each unit of height.
    Color FootTint;       ///< Multiplies the bottom edge, and fades out towards the top.
    bool Mirrored = false;
    /// Whether a picture without borders keeps its proportions, centred in the widget.
    bool KeepsAspect = true;

    /// An empty or unknown name draws nothing. "icon:NAME" is a pictogram of the icon typeface.
    const std::string& SpriteName() const { return mSpriteName; }
    void SetSpriteName(std::string name) { mSpriteName = std::move(name); }
    /// From 0 to 1.
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount) { mFillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    void Paint(Painter& painter) const override;
    bool IsOpaque() const override;

private:
    std::string mSpriteName;
    float mFillAmount = 1;
};

} // namespace vx
