#include "content/Content.h"

#include "engine/scene/Scenes.h"

namespace vx::Content {

namespace {

// The game compares scene indices: the entry scene is 0, the menu 1, and the races follow.
void AddScenes() {
    Scenes::Add("Entrence", [] {});

    Scenes::Add("Menu", [] {});
}

} // namespace

void Install() { AddScenes(); }

void Start() { Scenes::Load("Entrence"); }

} // namespace vx::Content
