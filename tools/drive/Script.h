// A script's text, cut into commands.
#pragma once

#include "drive/Vocabulary.h"

namespace vx::Drive {

/// Cuts a line at blanks, keeping a text in double quotes whole and dropping a comment. Throws ScriptError.
Words SplitLine(std::string_view line);
/// The command that the words begin with. Throws ScriptError if there is none, or it takes another number of words.
const Vocabulary::Command& FindCommand(const Words& words);

} // namespace vx::Drive
