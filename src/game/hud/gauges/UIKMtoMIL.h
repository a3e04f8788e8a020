// Writes the player's unit of distance or speed on a label.
#pragma once

#include "engine/widgets/Label.h"
#include "player/PlayerData.h"

namespace vx {

class UIKMtoMIL final : public Component {
public:
    Ref<Label> label;
    bool isSpeed = false;
    bool changeOnEnable = false;

    void OnFirstFrame() override { Write(); }
    void OnEnable() override {
        if (changeOnEnable) {
            Write();
        }
    }

private:
    void Write() const {
        const bool usesMiles = PlayerData::Instance().Units.Get() == 1;
        label->SetText(isSpeed ? (usesMiles ? "MPH" : "KMH") : (usesMiles ? "MIL" : "KM"));
    }
};

} // namespace vx
