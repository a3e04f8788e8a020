// The scenes of the game: their catalogue, the one that is loaded, and look-ups in it.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// How far a load has come. Progress stops at 0.9 until the scene is in.
struct SceneLoad {
    float Progress = 0;
    bool IsDone = false;
};

namespace Scenes {

/// Adds a scene to the catalogue; its index is the number of scenes added before it.
void Add(std::string name, Action build);
bool Exists(std::string_view name);
/// Replaces the current scene at a later frame boundary, and any load still pending. Throws for an unknown name.
std::shared_ptr<const SceneLoad> Load(std::string_view name);
bool IsLoading();

/// Empty, and -1, before the first scene.
const std::string& ActiveName();
int ActiveIndex();
/// True while a scene's objects are being destroyed, or the engine shuts down: create nothing then.
bool IsTearingDown();

/// After the old scene is gone, before the new one is built.
Event<>& OnActiveSceneChanged();
/// With the scene's name, after its creation and enabling hooks and before its first-frame hooks.
Event<const std::string&>& OnSceneLoaded();

/// In the order of their making, with those kept from earlier scenes.
const std::vector<Object*>& Roots();

// The look-ups below walk the whole scene when they find nothing, so they belong where a scene is set up or where a
// player acts, and never in work that is done every frame: keep what they find.

/// How many look-ups have walked the scene since the start.
uint64_t SearchCount();
/// Roots(), for a look-up that walks them, which is counted.
const std::vector<Object*>& RootsToSearch();

/// The first active object with that name, or at that path ("Car/Body") from any active object.
Object* Find(std::string_view nameOrPath);

/// The first component of the type, or of one derived from it, on an active object.
template <class T> T* FindComponent() {
    for (Object* root : RootsToSearch()) {
        if (T* found = root->GetInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> FindComponents(Search search = Search::eActive) {
    std::vector<T*> all;
    for (Object* root : RootsToSearch()) {
        const std::vector<T*> found = root->GetAllInChildren<T>(search);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

// For the engine's frame.
void AdvanceLoad();
void Shutdown();

} // namespace Scenes
} // namespace vx
