// The gear assist's two hints, steadied so that they do not flicker. They share one place on the screen, so one at a
// time stands there: a need that comes takes the place, and its hint slides in once the other has slid out.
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
        bool IsOn = false;     ///< Due, after the delays.
        bool IsWanted = false; ///< Due, and not put aside by the other's coming or by HideAll.
        bool IsShown = false;  ///< Standing, or on its way in.

        /// Whether the hint is due, after the delays have steadied the need.
        bool IsDue(bool isNeeded, float deltaTime) { return OnDelay.Run(OffDelay.Run(isNeeded, deltaTime), deltaTime); }
        /// Only a change of state counts. One that comes on takes the place from the other.
        void Update(bool status, Hint& other);
        bool IsInTheWay() const { return IsShown || Slide.IsHiding(); }
    };

    void UpdateShiftUpWidget(bool status) { mUp.Update(status, mDown); }
    void UpdateShiftDownWidget(bool status) { mDown.Update(status, mUp); }
    /// Slides out what is no longer wanted, and then in what is, once its place is clear.
    void Settle();

    Hint mUp{QIVOnDelayTimer(1), QIVOffDelayTimer(0.7f)};
    Hint mDown{QIVOnDelayTimer(0.2f), QIVOffDelayTimer(0.2f)};
};

} // namespace vx
