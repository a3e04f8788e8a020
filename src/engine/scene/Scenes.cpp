/*
 * Swaps scenes in two stages. Load only records the wanted index and hands out a progress object;
 * AdvanceLoad moves that progress on and at last calls Switch, which tears the old scene down,
 * builds the new one and marks the waiting loads done. Both stages share gState. Find walks the
 * roots depth first and skips inactive objects.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/scene/LifeCycle.h"

#include <algorithm>
#include <malloc.h>
#include <stdexcept>

namespace vx::Scenes {

namespace {

// A load reports for a few frames before it switches, so that the loading overlay is drawn before the work begins.
constexpr float ProgressSteps[] = {0.45f, 0.9f};

struct Entry {
    std::string Name;
    Action Build;
};

struct State {
    std::vector<Entry> Catalogue;
    std::vector<std::shared_ptr<SceneLoad>> Waiting; ///< A load that was replaced ends with its replacement.
    int PendingIndex = -1;
    size_t StepsTaken = 0;
    int ActiveIndex = -1;
    std::string ActiveName;
    bool IsTearingDown = false;
};
State gState;

int IndexOf(std::string_view name) {
    const auto found = std::ranges::find(gState.Catalogue, name, &Entry::Name);
    return found == gState.Catalogue.end() ? -1 : int(found - gState.Catalogue.begin());
}

void TearDown(bool keptToo) {
    gState.IsTearingDown = true;
    LifeCycle::DestroyRoots(keptToo);
    LifeCycle::EndFrame();
    gState.IsTearingDown = false;
}

// Logs a failure and goes on, so a handler that throws does not keep the scene from being built.
// Switch sets ActiveName before it comes here, so the log names the new scene.
void Guard(const Action& work) {
    try {
        work();
    } catch (const std::exception& exception) {
        Log::Exception("the loading of \"" + gState.ActiveName + '"', exception);
    }
}

void Switch() {
    // Both are taken out of the state before any hook runs, so that a Load called from a hook or
    // from Build stays pending for a later AdvanceLoad.
    const auto loads = std::exchange(gState.Waiting, {});
    const int index = std::exchange(gState.PendingIndex, -1);
    // A copy, since Build may call Add, which can move the catalogue's entries.
    const Entry scene = gState.Catalogue[size_t(index)];

    TearDown(false);
    malloc_trim(0); // Or the old scene's holes in the heap would count on top of the new one.
    gState.ActiveIndex = index;
    gState.ActiveName = scene.Name;
    Guard([] { OnActiveSceneChanged().Fire(); });
    Guard([&scene] {
        const BuildScope build;
        scene.Build();
    });
    for (const auto& load : loads) {
        *load = {.Progress = 1, .IsDone = true};
    }
    Log::Info("Loaded the scene {}", scene.Name);
    Guard([&scene] { OnSceneLoaded().Fire(scene.Name); });
}

// A match on the name whose path leads nowhere does not end the search: for "Car/Body", a first
// Car without a Body is passed over and a second one is still found.
Object* FindBelow(Object& object, std::string_view name, std::string_view rest) {
    if (!object.IsActive()) {
        return nullptr;
    }
    if (object.Name() == name) {
        Object* found = rest.empty() ? &object : object.Child(rest);
        if (found && found->IsActive()) {
            return found;
        }
    }
    for (Object* child : object.Children()) {
        if (Object* found = FindBelow(*child, name, rest)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void Add(std::string name, Action build) {
    if (Exists(name)) {
        throw std::logic_error("there is already a scene named \"" + name + '"');
    }
    gState.Catalogue.push_back({std::move(name), std::move(build)});
}

bool Exists(std::string_view name) { return IndexOf(name) >= 0; }

std::shared_ptr<const SceneLoad> Load(std::string_view name) {
    if (!Exists(name)) {
        throw std::invalid_argument("there is no scene named \"" + std::string(name) + '"');
    }
    gState.PendingIndex = IndexOf(name);
    // The first scene has no overlay to wait for.
    gState.StepsTaken = gState.ActiveIndex < 0 ? std::size(ProgressSteps) : 0;
    return gState.Waiting.emplace_back(std::make_shared<SceneLoad>());
}

bool IsLoading() { return gState.PendingIndex >= 0; }
const std::string& ActiveName() { return gState.ActiveName; }
int ActiveIndex() { return gState.ActiveIndex; }
bool IsTearingDown() { return gState.IsTearingDown; }

Event<>& OnActiveSceneChanged() {
    static Event<> event;
    return event;
}

Event<const std::string&>& OnSceneLoaded() {
    static Event<const std::string&> event;
    return event;
}

const std::vector<Object*>& Roots() { return LifeCycle::Roots; }

namespace {
uint64_t gSearches = 0;
} // namespace

uint64_t SearchCount() { return gSearches; }

const std::vector<Object*>& RootsToSearch() {
    ++gSearches;
    return Roots();
}

Object* Find(std::string_view nameOrPath) {
    // Only the first slash splits: "Car/Body/Door" gives "Car" and "Body/Door". Without a slash,
    // the substr below takes the whole name.
    const size_t slash = nameOrPath.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : nameOrPath.substr(slash + 1);
    for (Object* root : RootsToSearch()) {
        if (Object* found = FindBelow(*root, nameOrPath.substr(0, slash), rest)) {
            return found;
        }
    }
    return nullptr;
}

void AdvanceLoad() {
    if (!IsLoading()) {
        return;
    }
    // A load takes three calls: 0.45, 0.9, then the switch. The first scene starts with both steps
    // taken and switches on the first call.
    if (gState.StepsTaken < std::size(ProgressSteps)) {
        gState.Waiting.back()->Progress = ProgressSteps[gState.StepsTaken++];
    } else {
        Switch();
    }
}

// The state is dropped after the teardown, so hooks that run in it can still read the active name.
// Loads still waiting are never marked done.
void Shutdown() {
    TearDown(true);
    gState = {};
    OnActiveSceneChanged().Clear();
    OnSceneLoaded().Clear();
}

} // namespace vx::Scenes
