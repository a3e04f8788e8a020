// A horizontal bar whose value the player sets by pressing or dragging.
#pragma once

#include "engine/widgets/controls/ProgressBar.h"

namespace vx {

class Slider : public ProgressBar {
public:
    int Steps = 0; ///< How many values the player can choose from; below 2, any.
    /// The player changed the value.
    Event<float> OnChangeEvent;

    Slider() { SetTakesPointer(true); }

    bool WantsDrags() const override { return true; }

protected:
    void HandlePress(bool pressed) override;
    void HandleDrag(Vec2 pixels) override;

private:
    void FollowPointer();
};

} // namespace vx
