// A node of the scene: a name, a layer, a pose, children and components.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// What stays as it is when an object gets another parent.
enum class Keep { eWorldPose, eLocalPose };

/// Which objects a search of a subtree sees.
enum class Search { eActive, eAll };

class Object final : public Referent {
public:
    /// A new, active root of the current scene.
    static Object& Create(std::string name);
    /// A new, active child, on this object's layer.
    Object& AddChild(std::string name, Vec3 localPosition = Vec3{0});
    /// A deep copy with the same name and local pose. Refs into the subtree point into the copy.
    Object& Clone(Object* parent = nullptr) const;
    /// Destroys this, its components and its descendants at the end of the frame.
    void Destroy();
    void DestroyNow();
    /// Lets this object's root outlive scene changes.
    void KeepAcrossScenes();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;
    /// Unique in the run, and never 0.
    int Id() const { return mId; }
    int Layer() const { return mLayer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    /// This object's own switch.
    bool IsActiveSelf() const { return mActiveSelf; }
    /// Whether this and all its ancestors are switched on.
    bool IsActive() const { return mActive; }
    /// Runs the subtree's hooks before it returns, unless a BuildScope is open.
    void SetActive(bool active);

    // Hierarchy.
    Object* Parent() const { return mParent; }
    Object& Root();
    /// Copy the list before a loop that adds, moves or destroys children.
    const std::vector<Object*>& Children() const { return mChildren; }
    void SetParent(Object* parent, Keep keep = Keep::eWorldPose);
    /// The descendant at a path such as "Body/Wheels", active or not; null if there is none.
    Object* Child(std::string_view path) const;
    /// Whether ancestor is this object or lies above it.
    bool IsWithin(const Object& ancestor) const;
    /// Visits this and its descendants, parents first.
    void Visit(const std::function<void(Object&)>& visitor, Search search = Search::eActive);

    // Components. T may be a base class or an interface, except in Add.
    /// Runs the new component's hooks before it returns, unless a BuildScope is open or the object is inactive.
    template <class T, class... Args> T& Add(Args&&... args);
    template <class T> T* Get() const;
    template <class T> T* GetInParents() const;
    /// On this or a descendant.
    template <class T> T* GetInChildren(Search search = Search::eActive) const;
    template <class T> std::vector<T*> GetAllInChildren(Search search = Search::eActive) const;
    const std::vector<Component*>& Components() const { return mComponents; }

    // Pose, relative to the parent.
    const Vec3& LocalPosition() const { return mLocal.Position; }
    const Quat& LocalRotation() const { return mLocal.Rotation; }
    const Vec3& LocalScale() const { return mLocal.Scale; }
    Vec3 LocalEuler() const { return Math::ToEuler(mLocal.Rotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Math::FromEuler(degrees)); }

    // Pose in the world. Scales multiply axis by axis, so nothing shears.
    const Vec3& Position() const { return World().Position; }
    const Quat& Rotation() const { return World().Rotation; }
    const Vec3& Scale() const { return World().Scale; }
    Vec3 Euler() const { return Math::ToEuler(Rotation()); }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(Math::FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = Axis::Up) { SetRotation(Math::LookRotation(point - Position(), up)); }
    Vec3 PointToWorld(Vec3 local) const;
    Vec3 PointToLocal(Vec3 world) const;
    Mat4 WorldMatrix() const;

    /// Lets this subtree go on while the engine holds the game's frames (see Engine::HoldFrames).
    void SetRunsWhileHeld(bool runs) { mRunsWhileHeld = runs; }
    /// Whether the engine is holding this object's frames and input now.
    bool IsHeld() const;

private:
    friend class LifeCycle;

    struct Placement {
        Vec3 Position{0};
        Quat Rotation = NoRotation;
        Vec3 Scale{1};
    };

    Object(std::string name, Object* parent);
    Object(const Object& original, Object* parent);

    void Attach(Component* component, const ComponentType& type);
    void Link(Object* parent);
    void Unlink();
    Object& CopySubtree(Object* parent) const;
    const Placement& World() const {
        if (mWorldIsStale) {
            RefreshWorld();
        }
        return mWorld;
    }
    void RefreshWorld() const;
    void MarkMoved();
    /// Calls test on the subtree's components until it returns true.
    bool AnyComponent(Search search, const std::function<bool(Component&)>& test) const;

    Placement mLocal;
    mutable Placement mWorld;
    mutable bool mWorldIsStale = true; ///< When set, it is set in every descendant too.
    bool mActiveSelf = true;
    bool mActive = true;
    bool mWatchesPose = false;
    bool mKept = false;
    bool mRunsWhileHeld = false;
    bool mDying = false;
    int mLayer = Layers::Default;
    int mId = 0;
    Object* mParent = nullptr;
    std::vector<Object*> mChildren;
    std::vector<Component*> mComponents;
    std::string mName;
};

/// While one is open, activation hooks wait, so that a hierarchy is built whole before any of them runs.
/// Scenes, templates and deep copies are built inside one.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();
};

template <class T, class... Args> T& Object::Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(component, ComponentTypeOf<T>());
    return *component;
}

template <class T> T* Object::Get() const {
    for (Component* component : mComponents) {
        if (T* found = dynamic_cast<T*>(component)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> T* Object::GetInParents() const {
    T* found = Get<T>();
    return found || !mParent ? found : mParent->GetInParents<T>();
}

template <class T> T* Object::GetInChildren(Search search) const {
    T* found = nullptr;
    AnyComponent(search, [&found](Component& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
    return found;
}

template <class T> std::vector<T*> Object::GetAllInChildren(Search search) const {
    std::vector<T*> all;
    AnyComponent(search, [&all](Component& component) {
        if (T* found = dynamic_cast<T*>(&component)) {
            all.push_back(found);
        }
        return false;
    });
    return all;
}

} // namespace vx
