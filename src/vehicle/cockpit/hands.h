// A plainer driver than HandsAnimator: his right hand drifts to wherever it is wanted, and nothing waits for it.
#pragma once

#include "engine/animation/TwoBoneIk.h"
#include "foundation/scheduling/DelayedInvoke.h"

namespace vx {

class hands final : public Component { // NOLINT(readability-identifier-naming)
public:
    TwoBoneIk LeftArm, RightArm;
    float ikWeightLeft1 = 1, ikWeightRight1 = 1;
    Ref<Object> leftIkTarget, rightIkTarget, rightIkTargetGear, rightIkTargetHandbrake;

    /// Goes to the lever for a second.
    void ShiftGear();
    void Handbrake(float handBrake);
    void toNormal();

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnAfterFrame() override;
    void OnDisable() override { mToNormalInvoke.Cancel(); }

private:
    enum class Place { eWheel, eLever, eHandbrake };

    void GoTo(Place place);

    Place mPlace = Place::eWheel;
    float mSmooth = 0; ///< The share of the way that the hand covers in a frame.
    IkGoal mRightGoal;
    DelayedInvoke mToNormalInvoke;
};

} // namespace vx
