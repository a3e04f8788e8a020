/*
 * OnUpdate eases one stored goal towards the target that mPlace picks, and OnAfterFrame passes it
 * to the right arm. The left arm reaches for its target directly.
 */
#include "vehicle/cockpit/hands.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace vx {

namespace {

constexpr float FirstShare = 0.4f;
constexpr float SpeedUpSeconds = 0.1f;

} // namespace

void hands::OnFirstFrame() {
    mRightGoal.Position = rightIkTargetGear->Position();
    mRightGoal.Rotation = rightIkTargetGear->Rotation();
}

void hands::ShiftGear() {
    if (Owner().IsActive()) {
        GoTo(Place::eLever);
        // A further shift starts the second anew.
        mToNormalInvoke.Cancel();
        mToNormalInvoke.InvokeLater(this, 1, [this] { toNormal(); });
    }
}

void hands::Handbrake(float handBrake) {
    if (handBrake > 0.1f) {
        GoTo(Place::eHandbrake);
    } else if (mPlace == Place::eHandbrake) {
        // Only a hand on the brake is sent back, so a released brake does not pull it off the
        // lever.
        toNormal();
    }
}

void hands::toNormal() {
    mPlace = Place::eWheel;
    mSmooth = FirstShare;
}

void hands::GoTo(Place place) {
    if (std::exchange(mPlace, place) != place) {
        mSmooth = FirstShare;
    }
}

void hands::OnUpdate() {
    // At 60 frames a second the share after a change runs 0.57, 0.73, 0.9, 1. At 1 the goal stays
    // on a moving target.
    mSmooth = std::min(mSmooth + Time::Delta() / SpeedUpSeconds, 1.0f);
    // The order must match Place.
    const Object& target = *std::array{rightIkTarget, rightIkTargetGear, rightIkTargetHandbrake}[size_t(mPlace)];
    mRightGoal.Position = Math::Lerp(mRightGoal.Position, target.Position(), mSmooth);
    mRightGoal.Rotation = Math::Slerp(mRightGoal.Rotation, target.Rotation(), mSmooth);
}

void hands::OnAfterFrame() {
    LeftArm.Reach({leftIkTarget->Position(), leftIkTarget->Rotation(), ikWeightLeft1, ikWeightLeft1, {}});
    mRightGoal.PositionWeight = mRightGoal.RotationWeight = ikWeightRight1;
    RightArm.Reach(mRightGoal);
}

} // namespace vx
