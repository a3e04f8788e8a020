// Shows the on-screen controls of the player's controller mode and gearbox.
#pragma once

#include "engine/scene/Object.h"
#include "game/hud/controls/SteeringSticks.h"

namespace vx {

class UIControllerManager final : public Component {
public:
    std::vector<Ref<Object>> ManualGearButtons;
    std::vector<Ref<Object>> Controllers; ///< One layout for each controller mode.
    std::vector<Ref<UISteeringtickBase>> SteeringSticks;

    /// A mode outside the list shows no layout.
    void SetControllerMode(int mode) const {
        for (size_t i = 0; i < Controllers.size(); ++i) {
            Controllers[i]->SetActive(int(i) == mode);
        }
    }

    void SetGearboxUIController(bool isAutomaticGear) const {
        for (const Ref<Object>& button : ManualGearButtons) {
            button->SetActive(!isAutomaticGear);
        }
    }

    void Reset() const {
        for (const Ref<UISteeringtickBase>& stick : SteeringSticks) {
            stick->Reset();
        }
    }
};

} // namespace vx
