// How the engine tells the game's save from a file that only looks like it.
#pragma once

#include "engine/Engine.h"

namespace vx::GameSave {

/// Every save holds the portrait flag, enciphered as a flag, and every value that the player's records keep
/// enciphered is the cipher's text, under the save's key, of what they write there: a number or a flag deciphers to a
/// number of its kind. What the records keep plain, and what other parts store, may be anything.
SaveCheck Check();

} // namespace vx::GameSave
