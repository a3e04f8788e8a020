// An object's pose. World poses are worked out when they are read, and kept until something above them moves.
#include "engine/scene/Object.h"

namespace vx {

void Object::SetLocalPosition(Vec3 position) {
    if (mLocal.Position != position) {
        mLocal.Position = position;
        MarkMoved();
    }
}

void Object::SetLocalRotation(Quat rotation) {
    if (mLocal.Rotation != rotation) {
        mLocal.Rotation = rotation;
        MarkMoved();
    }
}

void Object::SetLocalScale(Vec3 scale) {
    if (mLocal.Scale != scale) {
        mLocal.Scale = scale;
        MarkMoved();
    }
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(mParent ? mParent->PointToLocal(position) : position); }

// The result is normalised because a conjugate undoes a rotation only while the quaternion has
// unit length.
void Object::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(mParent ? glm::conjugate(mParent->Rotation()) * rotation : rotation));
}

Vec3 Object::PointToWorld(Vec3 local) const {
    const Placement& world = World();
    return world.Position + world.Rotation * (world.Scale * local);
}

// Undoes PointToWorld backwards: position, rotation, then scale. An axis scaled to 0 cannot be
// undone and gives 0: with no rotation, a scale of (2, 0, 1) and an offset of (4, 5, 6), the
// result is (2, 0, 6).
Vec3 Object::PointToLocal(Vec3 world) const {
    const Placement& own = World();
    Vec3 local = glm::conjugate(own.Rotation) * (world - own.Position);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = own.Scale[axis] != 0 ? local[axis] / own.Scale[axis] : 0;
    }
    return local;
}

Mat4 Object::WorldMatrix() const {
    const Placement& world = World();
    const Mat3 axes = glm::mat3_cast(world.Rotation);
    return {Vec4{axes[0] * world.Scale.x, 0}, Vec4{axes[1] * world.Scale.y, 0}, Vec4{axes[2] * world.Scale.z, 0},
            Vec4{world.Position, 1}};
}

void Object::RefreshWorld() const {
    if (mParent) {
        // Goes first: PointToWorld reads the parent's World(), which brings the parent's mWorld up
        // to date for the two lines below.
        mWorld.Position = mParent->PointToWorld(mLocal.Position);
        mWorld.Rotation = mParent->mWorld.Rotation * mLocal.Rotation;
        mWorld.Scale = mParent->mWorld.Scale * mLocal.Scale;
    } else {
        mWorld = mLocal;
    }
    mWorldIsStale = false;
}

// A stale object has only stale ones below it, since working out a child's pose works out its
// parent's first. So the walk may stop there, and components hear of a run of moves once, until
// the pose is read again.
void Object::MarkMoved() {
    if (std::exchange(mWorldIsStale, true)) {
        return;
    }
    if (mWatchesPose) {
        for (Component* component : mComponents) {
            component->OnPoseChanged();
        }
    }
    for (Object* child : mChildren) {
        child->MarkMoved();
    }
}

} // namespace vx
