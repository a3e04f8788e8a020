/*
 * The right arm reaches for rightHandFollow, which MoveHand hangs under the place wanted and draws
 * in until its local position is near zero. ShiftGear and Handbrake start such moves, and
 * mRightHandState tells them what is already under way. Before a new move they stop the old
 * routine and the pending return, so that two never pull at the same goal.
 */
#include "vehicle/cockpit/HandsAnimator.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "player/GameScenario.h"

namespace vx {

namespace {

using enum HandsAnimator::RightHandState;

constexpr float RestOnLeverSeconds = 0.5f;
// About 5.5 cm, squared to spare a root.
constexpr float ArrivedSquareMetres = 0.003f;
constexpr float HandbrakeHaste = 1.5f;

void Reach(const TwoBoneIk& arm, const Object& goal, const Object& elbow, float weight) {
    arm.Reach({goal.Position(), goal.Rotation(), weight, weight, elbow.Position(), weight});
}

} // namespace

void HandsAnimator::OnFirstFrame() { mNoShiftNoHandbrake = GameScenario::Instance().Vehicle() == "Formula1"; }

void HandsAnimator::OnAfterFrame() {
    Reach(LeftArm, *leftHandSteer, *leftElbow, ikWeightLeft1);
    Reach(RightArm, *rightHandFollow, *rightElbow, ikWeightRight1);
}

void HandsAnimator::OnDisable() {
    Stop();
    if (rightHandFollow && rightHandSteer && !Scenes::IsTearingDown()) {
        // Without this, a state left at GOING_TO_GEAR, with no routine to finish it, would make
        // ShiftGear drop requests after enabling.
        rightHandFollow->SetParent(rightHandSteer.Get());
        PlaceHand(ON_STEERING);
    }
}

bool HandsAnimator::IsHandOnGear() const { return !Owner().IsActive() || mRightHandState == ON_GEAR; }

bool HandsAnimator::IsHandOnHandbrake() const { return !Owner().IsActive() || mRightHandState == ON_HANDBRAKE; }

void HandsAnimator::ShiftGear(const Action& onReadyToShift) {
    // A dropped request never calls onReadyToShift.
    if (!Owner().IsActive() || mRightHandState == GOING_TO_GEAR) {
        return;
    }
    if (mNoShiftNoHandbrake) {
        DelayedInvoke::SafeInvoke(onReadyToShift);
        return;
    }
    const Action shift = [this, onReadyToShift] {
        DelayedInvoke::SafeInvoke(onReadyToShift);
        mGoToSteeringAfterShiftGearDelay.Cancel(); // The callback may have asked for the lever again.
        // A second shift 0.3 s after the first restarts the rest, so the hand leaves 0.8 s after
        // the first.
        mGoToSteeringAfterShiftGearDelay.InvokeLater(this, RestOnLeverSeconds, [this] { ReturnToWheel(); });
    };
    if (mRightHandState == ON_GEAR) {
        shift();
    } else {
        Stop();
        StartRoutine(MoveHand({rightHandGear, GOING_TO_GEAR, ON_GEAR, HandSpeed}, shift));
    }
}

// It may be called repeatedly with the same wish, since a hand on its way counts as there. A
// release calls nothing back.
void HandsAnimator::Handbrake(bool brake, const Action& onHandbrake) {
    const bool hasHandbrake = mRightHandState == ON_HANDBRAKE || mRightHandState == GOING_TO_HANDBRAKE;
    if (!Owner().IsActive() || brake == hasHandbrake) {
        return;
    }
    if (mNoShiftNoHandbrake) {
        DelayedInvoke::SafeInvoke(onHandbrake);
        return;
    }
    Stop();
    if (brake) {
        StartRoutine(
            MoveHand({rightHandHandbrake, GOING_TO_HANDBRAKE, ON_HANDBRAKE, HandSpeed * HandbrakeHaste}, onHandbrake));
    } else {
        ReturnToWheel();
    }
}

// The pending return must go too, or a hand brake pulled just after a shift would lose the hand to
// the wheel.
void HandsAnimator::Stop() {
    StopAllRoutines();
    mGoToSteeringAfterShiftGearDelay.Cancel();
}

void HandsAnimator::ReturnToWheel() {
    StartRoutine(MoveHand({rightHandSteer, GOING_TO_STEER, ON_STEERING, HandSpeed}, {}));
}

// The parameters are copies, because the routine outlives the caller's temporaries across its
// waits.
Routine HandsAnimator::MoveHand(Move move, Action onArrival) {
    rightHandFollow->SetParent(move.Anchor.Get());
    mRightHandState = move.Going;
    // Each step takes a larger share of what is left, so the hand speeds up into its place.
    for (float t = 0;;) {
        Object& hand = *rightHandFollow;
        if (glm::dot(hand.LocalPosition(), hand.LocalPosition()) <= ArrivedSquareMetres) {
            break;
        }
        // At 60 frames a second and speed 2.2, t is 0.037 and then 0.073, which leaves 96% and
        // then 89% of the way.
        t += Time::Delta() * move.Speed;
        hand.SetLocalRotation(Math::Slerp(hand.LocalRotation(), NoRotation, t));
        hand.SetLocalPosition(Math::Lerp(hand.LocalPosition(), Vec3{0}, t));
        co_await NextFrame{};
    }
    // The state is set before the callback, so a ShiftGear from inside it finds ON_GEAR and needs
    // no new move.
    PlaceHand(move.Arrived);
    DelayedInvoke::SafeInvoke(onArrival);
}

void HandsAnimator::PlaceHand(RightHandState state) {
    rightHandFollow->SetLocalPosition(Vec3{0});
    rightHandFollow->SetLocalRotation(NoRotation);
    mRightHandState = state;
}

} // namespace vx
