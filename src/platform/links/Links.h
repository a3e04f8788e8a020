// Hands things out of the game: an address to the browser, a text to whoever the player shares it with.
#pragma once

#include <string>

namespace vx::Links {

/// An empty address is skipped.
void Open(const std::string& address);
/// Puts the text on the clipboard, which is a desktop's share sheet.
void Share(const std::string& text);

} // namespace vx::Links
