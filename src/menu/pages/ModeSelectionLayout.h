// Centres the row of mode buttons, with or without the online one.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class ModeSelectionLayout final : public Component {
public:
    Ref<Object> carrierMode, infiniteMode, timeAgainstMode, freeMode, multiplayerMode;
    /// From centre to centre, in a row of four and of five.
    float spacing4 = 125, spacing5 = 105;

    void UpdateLayout();

    void OnCreate() override { UpdateLayout(); }

private:
    static void SetX(Object& target, float x);
};

} // namespace vx
