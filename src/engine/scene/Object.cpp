/*
 * Builds, copies, moves and searches the tree of objects. Link and Unlink keep each object either
 * in its parent's list of children or in LifeCycle::Roots, and the other methods depend on that.
 * Whatever calls for activation or destruction hooks is handed to LifeCycle, so SetActive,
 * SetParent and Attach may run component code before they return. Clone holds those hooks back
 * with a BuildScope until the whole copy stands.
 */
#include "engine/scene/Object.h"

#include "engine/core/HandleRemap.h"
#include "engine/core/TypeName.h"
#include "engine/scene/LifeCycle.h"

#include <algorithm>
#include <stdexcept>

namespace vx {

Object::Object(std::string name, Object* parent) : mId(LifeCycle::NextId()), mName(std::move(name)) {
    Link(parent);
    mActive = !parent || parent->mActive;
}

Object::Object(const Object& original, Object* parent)
    : Referent(original), mLocal(original.mLocal), mActiveSelf(original.mActiveSelf), mLayer(original.mLayer),
      mId(LifeCycle::NextId()), mName(original.mName) {
    Link(parent);
    // Set without running hooks, as the copy has no components yet. Attach wakes each of them
    // later.
    mActive = mActiveSelf && (!parent || parent->mActive);
}

Object& Object::Create(std::string name) { return *new Object(std::move(name), nullptr); }

Object& Object::AddChild(std::string name, Vec3 localPosition) {
    Object& child = *new Object(std::move(name), this);
    child.mLayer = mLayer;
    child.mLocal.Position = localPosition;
    return child;
}

Object& Object::Clone(Object* parent) const {
    // The copy would join a list of children that CopySubtree is still walking.
    if (parent && parent->IsWithin(*this)) {
        throw std::logic_error("\"" + Path() + "\" cannot be copied into itself");
    }
    // Declared before the remap, so it closes after the remap is gone, and activation hooks run
    // only then.
    const BuildScope build;
    HandleRemap remap;
    const auto reserve = [&remap](const auto& self, const Object& object) -> void {
        remap.Reserve(object);
        for (const Component* component : object.mComponents) {
            remap.Reserve(*component);
        }
        for (const Object* child : object.mChildren) {
            self(self, *child);
        }
    };
    // All originals are reserved before the first copy, since a component may refer to an object
    // that is copied later.
    reserve(reserve, *this);
    return CopySubtree(parent);
}

Object& Object::CopySubtree(Object* parent) const {
    Object& copy = *new Object(*this, parent);
    for (const Component* component : mComponents) {
        Component* twin = component->mType->Copy(*component);
        if (!twin) {
            throw std::logic_error(TypeName(typeid(*component)) + " on \"" + Path() + "\" cannot be copied");
        }
        // The copy constructor carries over the enabled switch but no owner, type or id; Attach
        // fills these in.
        copy.Attach(twin, *component->mType);
    }
    for (const Object* child : mChildren) {
        child->CopySubtree(&copy);
    }
    return copy;
}

void Object::Destroy() { LifeCycle::DestroyLater(*this); }

void Object::DestroyNow() { LifeCycle::DestroyNow(*this); }

void Object::KeepAcrossScenes() { Root().mKept = true; }

std::string Object::Path() const { return mParent ? mParent->Path() + '/' + mName : mName; }

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) {
        throw std::out_of_range("\"" + Path() + "\" cannot be on layer " + std::to_string(layer));
    }
    if (std::exchange(mLayer, layer) != layer) {
        for (Component* component : mComponents) {
            component->OnLayerChanged();
        }
    }
}

void Object::SetLayerRecursively(int layer) {
    Visit([layer](Object& each) { each.SetLayer(layer); }, Search::eAll);
}

void Object::SetActive(bool active) {
    if (!mDying && std::exchange(mActiveSelf, active) != active) {
        LifeCycle::RefreshActivity(*this);
    }
}

Object& Object::Root() { return mParent ? mParent->Root() : *this; }

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == mParent || mDying) {
        return;
    }
    if (parent && parent->IsWithin(*this)) {
        throw std::logic_error("\"" + Path() + "\" cannot be put under itself");
    }
    // A copy, not a reference: MarkMoved and the setters below would otherwise change the values
    // that are to be kept.
    const Placement world = World();
    Unlink();
    Link(parent);
    MarkMoved();
    if (keep == Keep::eWorldPose) {
        const Vec3 above = parent ? parent->Scale() : Vec3{1};
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent of scale 2 becomes a local 3. Under a scale of 0
            // no local value can restore it, so 0 avoids the division.
            mLocal.Scale[axis] = above[axis] != 0 ? world.Scale[axis] / above[axis] : 0;
        }
        SetPosition(world.Position);
        SetRotation(world.Rotation);
    }
    // Comes last, so that the hooks see the new parent and the final pose.
    LifeCycle::RefreshActivity(*this);
}

void Object::Link(Object* parent) {
    mParent = parent;
    // Only a root carries this flag, so an object that gets another parent, or becomes a root
    // again, has to ask anew.
    mKept = false;
    (parent ? parent->mChildren : LifeCycle::Roots).push_back(this);
}

void Object::Unlink() {
    std::erase(mParent ? mParent->mChildren : LifeCycle::Roots, this);
    mParent = nullptr;
}

Object* Object::Child(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : mChildren) {
        if (child->mName != path.substr(0, slash)) {
            continue;
        }
        // For "Body/Wheels", "Body" is matched here and the child is asked for "Wheels". If it has
        // none, the loop goes on to the next sibling of the same name.
        if (Object* found = slash == std::string_view::npos ? child : child->Child(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

void Object::Visit(const std::function<void(Object&)>& visitor, Search search) {
    if (search == Search::eActive && !mActive) {
        return;
    }
    visitor(*this);
    for (size_t i = 0; i < mChildren.size(); ++i) { // NOLINT(modernize-loop-convert): the visitor may add children.
        mChildren[i]->Visit(visitor, search);
    }
}

bool Object::AnyComponent(Search search, const std::function<bool(Component&)>& test) const {
    if (search == Search::eActive && !mActive) {
        return false;
    }
    return std::ranges::any_of(mComponents, [&](Component* component) { return test(*component); }) ||
           std::ranges::any_of(mChildren, [&](const Object* child) { return child->AnyComponent(search, test); });
}

void Object::Attach(Component* component, const ComponentType& type) {
    component->mOwner = this;
    component->mType = &type;
    component->mId = LifeCycle::NextId();
    mComponents.push_back(component);
    // Only ever switched on, so it may stay set after the last such component is gone.
    mWatchesPose |= type.Has(Hook::ePoseChanged);
    if (mActive && !mDying) {
        LifeCycle::Wake(*component);
    }
}

// An object escapes the hold if it or any ancestor is set to run while held.
bool Object::IsHeld() const { return LifeCycle::Holds > 0 && !mRunsWhileHeld && (!mParent || mParent->IsHeld()); }

BuildScope::BuildScope() { LifeCycle::OpenBuild(); }

BuildScope::~BuildScope() { LifeCycle::CloseBuild(); }

} // namespace vx
