// The gear assist's two hints, steadied so that they do not flicker.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/timers/SignalBlocks.h"
#include "ui/animation/PositionAnimatedEnable.h"

namespace vx {

class UIShiftUpDownPopUp final : public Component {
public:
    Ref<Widget> ShiftUpPopUp, ShiftDownPopUp;

    void Tick(bool shiftUp, bool shiftDown, float deltaTime);
    /// A hint that was on comes back only after its need has passed and come again.
    void HideAll(float duration, float delay);

    void OnCreate() override;

private:
    struct Hint {
        QIVOnDelayTimer OnDelay;
        QIVOffDelayTimer OffDelay;
        PositionAnimatedEnable Slide{};
        bool IsOn = false;

        /// Whether the hint is due, after the delays have steadied the need.
        bool IsDue(bool isNeeded, float deltaTime) { return OnDelay.Run(OffDelay.Run(isNeeded, deltaTime), deltaTime); }
        void Update(bool status);
    };

    void UpdateShiftUpWidget(bool status) { mUp.Update(status); }
    void UpdateShiftDownWidget(bool status) { mDown.Update(status); }

    Hint mUp{QIVOnDelayTimer(1), QIVOffDelayTimer(0.7f)};
    Hint mDown{QIVOnDelayTimer(0.2f), QIVOffDelayTimer(0.2f)};
};

} // namespace vx
