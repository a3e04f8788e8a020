// The engine's side of objects and components: it runs their hooks in order, and frees them when that is safe.
#pragma once

#include "engine/scene/Object.h"

#include <exception>

namespace vx {

class LifeCycle {
public:
    /// Calls one frame hook on every running component that has it, after any first-frame hooks that are due.
    static void RunPhase(Hook hook);
    static void RunFirstFrameHooks();
    /// The running components that have the hook, in order.
    static std::vector<Ref<Component>> Listeners(Hook hook);
    /// Calls every running component.
    static void Broadcast(const std::function<void(Component&)>& call);
    /// Destroys what asked for it, and frees the memory of all that is destroyed.
    static void EndFrame();
    static void DestroyRoots(bool keptToo);
    static void Reset();

    /// Runs a component's code, and logs an exception that leaves it.
    template <class Call> static void Guard(const Component& component, const Call& call) {
        try {
            call();
        } catch (const std::exception& exception) {
            Report(component, exception);
        }
    }

    static std::vector<Object*> Roots;
    static int Holds;

    // For Object and Component.
    static int NextId();
    static void OpenBuild();
    static void CloseBuild();
    /// Brings the subtree's activity in line with its switches, and runs the hooks that this calls for.
    static void RefreshActivity(Object& object);
    /// Creates and enables a component as far as its state allows, now or when the build closes.
    static void Wake(Component& component);
    static void Disable(Component& component);
    static void DestroyLater(Referent& objectOrComponent);
    static void DestroyNow(Object& object);
    static void DestroyNow(Component& component);

private:
    class HookList;

    static HookList& ListOf(Hook hook);
    static void Report(const Component& component, const std::exception& exception);
    static void SpreadActivity(Object& object, bool active, std::vector<Component*>& affected);
    static void WakeAll(std::vector<Component*> components);
    static void Sleep(Component& component);
    static void NotifyDestroyed(Component& component);
    static void Bury(Component& component);
    static void Bury(Object& object);
};

} // namespace vx
