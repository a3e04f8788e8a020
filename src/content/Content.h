// The game's content as a whole: its scenes and templates, and the wires between its layers.
#pragma once

namespace vx::Content {

/// Registers every scene and template with the running engine, and connects the layers' callbacks.
void Install();
/// Asks for the entry scene.
void Start();

} // namespace vx::Content
