// The game's content as a whole: its scenes and templates, and the wires between its layers.
#pragma once

#include <string>
#include <vector>

namespace vx::Content {

/// Registers every scene and template with the running engine, and connects the layers' callbacks.
void Install();
/// Asks for the entry scene.
void Start();
/// The keys that every save of the game holds from its first frame on, for the engine to tell its save by.
std::vector<std::string> SaveMarks();

} // namespace vx::Content
