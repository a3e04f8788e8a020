// A group that can clip the widgets under it to its rectangle.
#pragma once

#include "engine/widgets/Widget.h"

namespace vx {

class Panel : public Widget {
public:
    bool Clips = true;

    std::optional<Rect> ClipRect() const override { return Clips ? std::optional(LocalRect()) : std::nullopt; }
};

} // namespace vx
