// The base of everything that gives an object behaviour, with the hooks through which the engine calls it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <memory>

namespace vx {

class BoxCollider;
class Component;
class Object;

/// The hooks that the engine calls from lists, so that a component pays only for those that it overrides.
enum class Hook { eFirstFrame, ePhysicsStep, eUpdate, eAfterFrame, eTriggerEnter, ePoseChanged };

/// What the engine knows of a component's class; made by Object::Add.
struct ComponentType {
    int Order;
    unsigned Hooks;
    Component* (*Copy)(const Component&);

    bool Has(Hook hook) const { return (Hooks >> int(hook) & 1U) != 0; }
};

/// An exception that leaves a hook is logged, and ends only that call.
/// Object::Clone copies components with their copy constructors. One that holds a container of move-only values must
/// say so by deleting its copy constructor.
class Component : public Referent {
public:
    /// Inside each phase, lower orders run first, and equal ones in the order of their making. Hide it to change it.
    static constexpr int Order = 0;

    Component() = default;
    Component(const Component& original) : Referent(original), mEnabled(original.mEnabled) {}
    Component& operator=(const Component&) = delete;

    /// Not yet known inside the constructor: use OnCreate.
    Object& Owner() const { return *mOwner; }
    /// Unique in the run, and never 0.
    int Id() const { return mId; }

    bool IsEnabled() const { return mEnabled; }
    /// A disabled component gets no frame hooks; its routines go on.
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return mRunning; }

    /// Runs the first step at once, and later ones once a frame, after the updates. The routine ends for good when the
    /// object is deactivated or this is destroyed; on an inactive object it does not start.
    RoutineId StartRoutine(Routine routine);
    /// A routine may stop itself: it then ends at its next pause.
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId routine) const;

    /// Removes this component at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Once, when the object is first active, even if this is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the three frame hooks below.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    /// After every update, routine and tween of the frame.
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate. Refs to this still hold during the call.
    virtual void OnDestroy() {}
    /// A collider began to overlap one on this object, and one of the two is a trigger.
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
    /// The object or an ancestor moved since its world pose was last read. Only set a flag here.
    virtual void OnPoseChanged() {}
    virtual void OnLayerChanged() {}
    /// The window lost or regained the focus.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    const ComponentType& Type() const { return *mType; }

private:
    friend class Object;
    friend class LifeCycle;

    Object* mOwner = nullptr;
    const ComponentType* mType = nullptr;
    int mId = 0;
    unsigned mListed = 0; ///< One bit for each hook whose list holds this.
    bool mEnabled = true;
    bool mRunning = false;
    bool mCreated = false;
    bool mStarted = false;
    bool mDying = false;
    bool mHasRoutines = false;
};

template <class T> const ComponentType& ComponentTypeOf() {
    // A hook that is overridden has another class in its pointer's type, or is out of reach.
#define VX_HOOK_BIT(hook, Method)                                                                                      \
    (requires { requires std::is_same_v<decltype(&T::Method), decltype(&Component::Method)>; }                         \
         ? 0U                                                                                                          \
         : 1U << int(Hook::hook))
    static constexpr ComponentType Type{
        .Order = T::Order,
        .Hooks = VX_HOOK_BIT(eFirstFrame, OnFirstFrame) | VX_HOOK_BIT(ePhysicsStep, OnPhysicsStep) |
                 VX_HOOK_BIT(eUpdate, OnUpdate) | VX_HOOK_BIT(eAfterFrame, OnAfterFrame) |
                 VX_HOOK_BIT(eTriggerEnter, OnTriggerEnter) | VX_HOOK_BIT(ePoseChanged, OnPoseChanged),
        .Copy = []([[maybe_unused]] const Component& original) -> Component* {
            if constexpr (std::is_copy_constructible_v<T>) {
                return new T(static_cast<const T&>(original));
            } else {
                return nullptr;
            }
        }};
#undef VX_HOOK_BIT
    return Type;
}

} // namespace vx
