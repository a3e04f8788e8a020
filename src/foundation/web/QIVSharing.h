// Lets the player pass a text or a link on.
#pragma once

#include <string>

namespace vx::QIVSharing {

/// The subject and the text go to the clipboard, which has no use for a share sheet's headline.
void Share(const std::string& headline, const std::string& subject, const std::string& text);
/// Whether the text is a web address, blanks around it aside.
bool IsShareTextUrl(std::string_view text);

} // namespace vx::QIVSharing
