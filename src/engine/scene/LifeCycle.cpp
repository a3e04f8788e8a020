/*
 * Drives components from their first activation to the freeing of their memory. Changes of
 * activity go through WakeAll and Disable, which run the hooks and note who joins or leaves the
 * hook lists; RunPhase then walks those lists in order. Destruction has two stages: hooks and
 * unlinking come first, while the memory waits in a graveyard that EndFrame empties, because a
 * destroyed component may still be inside one of its own hooks. The lists hold raw pointers, so
 * they must be settled before that memory goes.
 */
#include "engine/scene/LifeCycle.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/RoutineRunner.h"

#include <algorithm>
#include <array>

namespace vx {

namespace {

constexpr std::array ListedHooks{Hook::eFirstFrame, Hook::ePhysicsStep, Hook::eUpdate, Hook::eAfterFrame,
                                 Hook::eTriggerEnter};

int gLastId = 0;
int gOpenBuilds = 0;
// Held as Refs, since a component may be destroyed before the build closes.
std::vector<Ref<Component>> gWaitingForBuild;
std::vector<Ref<Referent>> gDoomed;
// Destroyed, but perhaps still on the call stack: freed at the end of the frame.
std::vector<std::unique_ptr<Referent>> gGraveyard;

bool RunsBefore(const Component* a, const Component* b) {
    return std::pair(a->Type().Order, a->Id()) < std::pair(b->Type().Order, b->Id());
}

} // namespace

/// The components that have one hook. Joining and leaving take effect between passes, so a hook may cause either.
class LifeCycle::HookList {
public:
    explicit HookList(Hook hook) : mBit(1U << int(hook)) {}

    // The bit keeps a component from being listed twice. One that is disabled and enabled again
    // between two passes is still listed, so it keeps its place.
    void Join(Component& component) {
        if ((component.mListed & mBit) == 0) {
            component.mListed |= mBit;
            mJoining.push_back(&component);
        }
    }
    void NoteLeaver() { mHasLeavers = true; }

    const std::vector<Component*>& Settle() {
        if (!mJoining.empty()) {
            std::ranges::sort(mJoining, RunsBefore);
            const auto middle = mMembers.insert(mMembers.end(), mJoining.begin(), mJoining.end());
            // The members are already in order, so only the newcomers need sorting before the two
            // runs are merged.
            std::inplace_merge(mMembers.begin(), middle, mMembers.end(), RunsBefore);
            mJoining.clear();
        }
        // Comes after the merge, so that a component that joined and left since the last pass is
        // dropped too. The test reads the present state: one that was enabled again stays.
        if (std::exchange(mHasLeavers, false)) {
            std::erase_if(mMembers, [this](Component* component) {
                const bool leaves = !component->mRunning || (mBit == FirstFrameBit && component->mStarted);
                component->mListed &= leaves ? ~mBit : ~0U;
                return leaves;
            });
        }
        return mMembers;
    }

private:
    static constexpr unsigned FirstFrameBit = 1U << int(Hook::eFirstFrame);

    unsigned mBit;
    bool mHasLeavers = false;
    std::vector<Component*> mMembers;
    std::vector<Component*> mJoining;
};

std::vector<Object*> LifeCycle::Roots;
int LifeCycle::Holds = 0;

LifeCycle::HookList& LifeCycle::ListOf(Hook hook) {
    // ListOf uses the hook's value as an index, so ListedHooks must follow the order of the enum
    // without gaps. ePoseChanged comes last and has no list.
    static std::vector<HookList> lists(ListedHooks.begin(), ListedHooks.end());
    return lists[size_t(hook)];
}

void LifeCycle::RunFirstFrameHooks() {
    HookList& list = ListOf(Hook::eFirstFrame);
    // A first-frame hook may wake further components, which only join at the next Settle. The
    // passes therefore repeat until one has started nobody.
    for (bool ranAny = true; ranAny;) {
        ranAny = false;
        for (Component* component : list.Settle()) {
            if (component->mRunning && !component->mStarted && !component->mOwner->IsHeld()) {
                // Set before the call, so that a hook that throws is not run again.
                component->mStarted = ranAny = true;
                list.NoteLeaver();
                Guard(*component, [component] { component->OnFirstFrame(); });
            }
        }
    }
}

void LifeCycle::RunPhase(Hook hook) {
    RunFirstFrameHooks();
    const auto method = hook == Hook::ePhysicsStep ? &Component::OnPhysicsStep
                        : hook == Hook::eUpdate    ? &Component::OnUpdate
                                                   : &Component::OnAfterFrame;
    for (Component* component : ListOf(hook).Settle()) {
        // Checked at each call, because an earlier hook in this pass may have disabled the
        // component. One whose first frame is still held back has not started, and is skipped as
        // well.
        if (component->mRunning && component->mStarted && (Holds == 0 || !component->mOwner->IsHeld())) {
            Guard(*component, [=] { (component->*method)(); });
        }
    }
}

std::vector<Ref<Component>> LifeCycle::Listeners(Hook hook) {
    const std::vector<Component*>& members = ListOf(hook).Settle();
    return {members.begin(), members.end()};
}

void LifeCycle::Broadcast(const std::function<void(Component&)>& call) {
    // Gathered before the first call, so the hooks may change the tree. Components destroyed
    // meanwhile stay in memory until EndFrame, and are skipped because they no longer run.
    std::vector<Component*> all;
    for (const Object* root : Roots) {
        root->AnyComponent(Search::eActive, [&all](Component& component) {
            all.push_back(&component);
            return false;
        });
    }
    std::ranges::sort(all, RunsBefore);
    for (Component* component : all) {
        if (component->mRunning) {
            Guard(*component, [&] { call(*component); });
        }
    }
}

void LifeCycle::EndFrame() {
    // A destruction hook may doom more. Each batch is moved out first, so the additions land in a
    // fresh list and are handled by the next round.
    while (!gDoomed.empty()) {
        for (const Ref<Referent>& doomed : std::exchange(gDoomed, {})) {
            if (auto* object = dynamic_cast<Object*>(doomed.Get())) {
                DestroyNow(*object);
            } else if (doomed) {
                DestroyNow(static_cast<Component&>(*doomed));
            }
        }
    }
    while (!gGraveyard.empty()) {
        // Settling reads each listed component, so it has to drop the dead ones while their memory
        // still exists.
        for (const Hook hook : ListedHooks) {
            ListOf(hook).Settle();
        }
        std::exchange(gGraveyard, {}).clear();
    }
}

void LifeCycle::DestroyRoots(bool keptToo) {
    // One at a time, since a destruction hook may destroy or make other roots.
    const auto goes = [keptToo](const Object* root) { return !root->mDying && (keptToo || !root->mKept); };
    // A root whose destruction is under way stays in Roots until it is unlinked. DestroyNow
    // returns at once for it, so without the test for dying roots this loop would find it for
    // ever.
    for (auto next = std::ranges::find_if(Roots, goes); next != Roots.end(); next = std::ranges::find_if(Roots, goes)) {
        DestroyNow(**next);
    }
}

void LifeCycle::Reset() {
    EndFrame();
    RoutineRunner::Clear();
    gLastId = 0;
    Holds = 0;
}

int LifeCycle::NextId() { return ++gLastId; }

void LifeCycle::OpenBuild() { ++gOpenBuilds; }

void LifeCycle::CloseBuild() {
    // Builds nest, and only the outermost one wakes what has been waiting.
    if (--gOpenBuilds > 0) {
        return;
    }
    std::vector<Component*> built;
    for (const Ref<Component>& waiting : std::exchange(gWaitingForBuild, {})) {
        if (waiting) {
            built.push_back(waiting.Get());
        }
    }
    WakeAll(std::move(built));
}

void LifeCycle::RefreshActivity(Object& object) {
    const bool active = object.mActiveSelf && (!object.mParent || object.mParent->mActive);
    if (active == object.mActive) {
        return;
    }
    std::vector<Component*> affected;
    // The whole subtree changes its flags before any hook runs, so no hook sees it half switched.
    SpreadActivity(object, active, affected);
    if (active) {
        WakeAll(std::move(affected));
        return;
    }
    for (Component* component : affected) {
        // An earlier hook may have switched the object on again.
        if (!component->mOwner->mActive) {
            Sleep(*component);
        }
    }
}

void LifeCycle::SpreadActivity(Object& object, bool active, std::vector<Component*>& affected) {
    object.mActive = active;
    affected.insert(affected.end(), object.mComponents.begin(), object.mComponents.end());
    for (Object* child : object.mChildren) {
        // A child that is switched off was inactive before and remains so, along with everything
        // below it.
        if (child->mActiveSelf) {
            SpreadActivity(*child, active, affected);
        }
    }
}

void LifeCycle::Wake(Component& component) { WakeAll({&component}); }

void LifeCycle::WakeAll(std::vector<Component*> components) {
    if (gOpenBuilds > 0) {
        gWaitingForBuild.insert(gWaitingForBuild.end(), components.begin(), components.end());
        return;
    }
    std::ranges::sort(components, RunsBefore);
    const auto isAwake = [](const Component* component) { return !component->mDying && component->mOwner->mActive; };
    // Every OnCreate comes before the first OnEnable, so OnEnable can rely on what its neighbours
    // set up. Both loops test the state anew for each component, since an earlier hook may have
    // destroyed or deactivated it.
    for (Component* component : components) {
        if (isAwake(component) && !std::exchange(component->mCreated, true)) {
            Guard(*component, [component] { component->OnCreate(); });
        }
    }
    for (Component* component : components) {
        // A hook may already have woken this component through a nested call; the test of mRunning
        // then prevents a second OnEnable.
        if (!isAwake(component) || !component->mCreated || !component->mEnabled || component->mRunning) {
            continue;
        }
        component->mRunning = true;
        // A class without OnFirstFrame counts as started at once. Otherwise RunPhase would pass it
        // over in every frame.
        component->mStarted |= !component->mType->Has(Hook::eFirstFrame);
        for (const Hook hook : ListedHooks) {
            if (component->mType->Has(hook) && !(hook == Hook::eFirstFrame && component->mStarted)) {
                ListOf(hook).Join(*component);
            }
        }
        Guard(*component, [component] { component->OnEnable(); });
    }
}

void LifeCycle::Disable(Component& component) {
    // Clearing the flag first gives one OnDisable for each time the component was set running,
    // however often this is called.
    if (!std::exchange(component.mRunning, false)) {
        return;
    }
    for (const Hook hook : ListedHooks) {
        if (component.mType->Has(hook)) {
            ListOf(hook).NoteLeaver();
        }
    }
    Guard(component, [&component] { component.OnDisable(); });
}

// Used for deactivation and destruction. Disabling alone goes straight to Disable, and so leaves
// the routines going.
void LifeCycle::Sleep(Component& component) {
    component.StopAllRoutines();
    Disable(component);
}

void LifeCycle::DestroyLater(Referent& objectOrComponent) { gDoomed.emplace_back(objectOrComponent); }

void LifeCycle::DestroyNow(Object& object) {
    if (object.mDying) {
        return;
    }
    std::vector<Component*> components;
    // Everything is marked before any hook runs, so a hook that destroys part of this subtree
    // again returns early. Components that are already dying are left to the call that marked
    // them.
    object.Visit(
        [&components](Object& each) {
            each.mDying = true;
            for (Component* component : each.mComponents) {
                if (!std::exchange(component->mDying, true)) {
                    components.push_back(component);
                }
            }
        },
        Search::eAll);
    for (Component* component : components) {
        Sleep(*component);
    }
    // A separate loop, so that every OnDisable in the subtree precedes the first OnDestroy.
    for (Component* component : components) {
        NotifyDestroyed(*component);
    }
    if (object.IsAlive()) { // Unless one of those hooks destroyed an ancestor.
        object.Unlink();
        Bury(object);
    }
}

void LifeCycle::DestroyNow(Component& component) {
    if (std::exchange(component.mDying, true)) {
        return;
    }
    Sleep(component);
    NotifyDestroyed(component);
    // If a hook destroyed the owner, its burial has emptied this list and buried the component
    // with it. Burying it again would put it in the graveyard twice, and free it twice.
    if (std::erase(component.mOwner->mComponents, &component) > 0) {
        Bury(component);
    }
}

void LifeCycle::NotifyDestroyed(Component& component) {
    if (component.mCreated) {
        Guard(component, [&component] { component.OnDestroy(); });
    }
}

void LifeCycle::Bury(Component& component) {
    component.mDying = true;
    // Usually asleep by now, but a destruction hook may have added a child whose components are
    // running.
    Sleep(component);
    component.Retire();
    gGraveyard.emplace_back(&component);
}

void LifeCycle::Bury(Object& object) {
    object.mDying = true;
    object.mActive = false;
    for (Component* component : std::exchange(object.mComponents, {})) {
        Bury(*component);
    }
    for (Object* child : std::exchange(object.mChildren, {})) {
        child->mParent = nullptr;
        Bury(*child);
    }
    object.Retire();
    gGraveyard.emplace_back(&object);
}

void LifeCycle::Report(const Component& component, const std::exception& exception) {
    Log::Exception(fmt::format("{} on \"{}\"", TypeName(typeid(component)), component.Owner().Path()), exception);
}

} // namespace vx
