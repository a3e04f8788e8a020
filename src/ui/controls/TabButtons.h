// What the tab controls' buttons are bound to.
#pragma once

#include "engine/scene/Component.h"
#include "ui/sound/ButtonSound.h"

namespace vx {

class TabButtons : public Component, public ButtonSound {
public:
    /// The button of this tab was clicked.
    virtual void Handle(int index) = 0;

    void OnButton1Clicked() { Handle(0); }
    void OnButton2Clicked() { Handle(1); }
    void OnButton3Clicked() { Handle(2); }
    void OnButton4Clicked() { Handle(3); }
};

} // namespace vx
