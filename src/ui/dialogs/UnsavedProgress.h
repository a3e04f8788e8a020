// The notice that progress is not being saved: the disk refused a change, or the save could not be repaired in place.
// It comes once a run, on whichever screen stands when that is first so, since a player may close the game there.
#pragma once

namespace vx::UnsavedProgress {

/// True once a run, at the first call that finds a change kept in memory only; the caller then tells it.
bool IsNewlyKnown();
/// Shows the notice in the scene's message box.
void Tell();

} // namespace vx::UnsavedProgress
