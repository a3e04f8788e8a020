/*
 * Gives the text prompt the saved player name to edit and a filter that capitalises typing.
 */
#include "menu/dialogs/NickNameInput.h"

#include "engine/text/Utf8.h"
#include "player/PlayerData.h"

namespace vx {

Saved<std::string>& NickNameInput::SavedText() const { return PlayerData::Instance().PlayerName; }

std::string NickNameInput::Filter(const std::string& typed) const { return Utf8::ToUpper(typed); }

} // namespace vx
