// Poses the driver's arms: the left hand keeps to the wheel, and the right goes between wheel, lever and hand brake.
#pragma once

#include "engine/animation/TwoBoneIk.h"
#include "foundation/scheduling/DelayedInvoke.h"

namespace vx {

class HandsAnimator final : public Component {
public:
    enum class RightHandState { ON_STEERING, GOING_TO_GEAR, ON_GEAR, GOING_TO_STEER, ON_HANDBRAKE, GOING_TO_HANDBRAKE };

    TwoBoneIk LeftArm, RightArm;
    float ikWeightLeft1 = 1, ikWeightRight1 = 1;
    /// Where the hands belong.
    Ref<Object> leftHandSteer, rightHandSteer, rightHandGear, rightHandHandbrake;
    /// The right hand's goal: a child of the place where it is, or is going.
    Ref<Object> rightHandFollow;
    Ref<Object> leftElbow, rightElbow;
    float HandSpeed = 2.2f;

    /// Brings the hand to the lever, calls back, and returns it a moment later. A request is dropped while the driver
    /// is inactive, or the hand is already on its way.
    void ShiftGear(const Action& onReadyToShift);
    void Handbrake(bool brake, const Action& onHandbrake);
    // Both are true while the driver is inactive, so that nothing waits for him.
    bool IsHandOnGear() const;
    bool IsHandOnHandbrake() const;
    RightHandState State() const { return mRightHandState; }

    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    struct Move {
        Ref<Object> Anchor;
        RightHandState Going;
        RightHandState Arrived;
        float Speed;
    };

    void Stop();
    void ReturnToWheel();
    Routine MoveHand(Move move, Action onArrival);
    void PlaceHand(RightHandState state);

    RightHandState mRightHandState = RightHandState::ON_STEERING;
    DelayedInvoke mGoToSteeringAfterShiftGearDelay;
    bool mNoShiftNoHandbrake = false; ///< The car has paddles.
};

} // namespace vx
