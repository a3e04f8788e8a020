#include "engine/animation/TwoBoneIk.h"

#include "engine/scene/Object.h"

namespace vx {
namespace {

/// Metres; a limb keeps this far from straight and from folded, where its elbow would have no side.
constexpr float Slack = 1e-4f;

/// The direction of the part of v that lies across the axis, or zero.
Vec3 Across(Vec3 v, Vec3 axis) { return Math::Normalized(v - axis * glm::dot(v, axis)); }

/// Turns the joint by the shortest way until its tip lies towards the point.
void Aim(Object& joint, const Object& tip, Vec3 point) {
    const Quat turn{glm::normalize(tip.Position() - joint.Position()), glm::normalize(point - joint.Position())};
    joint.SetRotation(glm::normalize(turn * joint.Rotation()));
}

Vec3 ElbowSide(const IkGoal& goal, Vec3 shoulder, Vec3 elbow, Vec3 axis) {
    const Vec3 hint = goal.Hint ? Math::Lerp(elbow, *goal.Hint, goal.HintWeight) : elbow;
    for (const Vec3& wish : {hint - shoulder, elbow - shoulder, -Axis::Up}) {
        if (const Vec3 side = Across(wish, axis); side != Vec3{0}) {
            return side;
        }
    }
    return Axis::Right;
}

} // namespace

void TwoBoneIk::Reach(const IkGoal& goal) const {
    if (!Upper || !Lower || !End) {
        return;
    }
    const Vec3 shoulder = Upper->Position();
    const Vec3 target = Math::Lerp(End->Position(), goal.Position, goal.PositionWeight);
    const Vec3 axis = Math::Normalized(target - shoulder);
    const float upper = glm::distance(shoulder, Lower->Position());
    const float lower = glm::distance(Lower->Position(), End->Position());
    if (goal.PositionWeight > 0 && axis != Vec3{0} && upper > Slack && lower > Slack) {
        const float reach =
            Math::Clamp(glm::distance(shoulder, target), std::abs(upper - lower) + Slack, upper + lower - Slack);
        const float along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
        const float aside = std::sqrt(std::max(0.0f, upper * upper - along * along));
        Aim(*Upper, *Lower, shoulder + axis * along + ElbowSide(goal, shoulder, Lower->Position(), axis) * aside);
        Aim(*Lower, *End, shoulder + axis * reach);
    }
    End->SetRotation(Math::Slerp(End->Rotation(), goal.Rotation, goal.RotationWeight));
}

} // namespace vx
