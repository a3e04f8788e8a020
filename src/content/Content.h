// The game's content as a whole: its scenes and templates, and the wires between its layers.
#pragma once

#include "engine/Engine.h"

namespace vx::Content {

/// Registers every scene and template with the running engine, and connects the layers' callbacks.
void Install();
/// Asks for the entry scene.
void Start();
/// What tells the game's save from a file that only looks like it, for the engine.
SaveCheck SaveMarks();

} // namespace vx::Content
