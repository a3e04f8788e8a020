// The message box that every scene has.
#pragma once

namespace vx {
class Object;
class UIMessageBox;
} // namespace vx

namespace vx::screens {

/// In front of a root's pages and dialogs. `sounds` is the object of the scene's SoundController, if it has one.
UIMessageBox& BuildMessageBox(Object& root, Object* sounds = nullptr);

} // namespace vx::screens
