// How a link reaches a game that is already running: through a socket in its profile folder,
// which only the profile's owner can write to.
#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <string>

namespace vx::LinkInbox {

/// Fires early in a frame for each link handed over. The inbox is open from the first call until the engine ends.
Event<const std::string&>& OnLink();

/// For a second start of the game. False when no game is listening on that profile.
bool HandOver(const std::filesystem::path& profileFolder, const std::string& link);

} // namespace vx::LinkInbox
