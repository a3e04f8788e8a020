// A button that is on or off. A click flips it before the click's handlers run; setting it from code raises nothing.
#pragma once

#include "engine/widgets/controls/Button.h"

namespace vx {

class Toggle : public Button {
public:
    Ref<Widget> Mark;     ///< Fades in when on.
    Ref<Widget> Knob;     ///< Slides from -KnobTravel (off) to +KnobTravel (on).
    float KnobTravel = 0; ///< Root units.
    /// The player flipped it.
    Event<bool> OnChangeEvent;

    bool Value() const { return mValue; }
    void SetValue(bool on);

    void OnEnable() override;

protected:
    void HandleClick() override;

private:
    void ShowPosition(float position);
    Routine Slide();

    RoutineId mSlide{};
    float mPosition = 0; ///< As shown, from 0 (off) to 1 (on).
    bool mValue = false;
};

} // namespace vx
