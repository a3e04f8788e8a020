/*
 * Cuts a script's line into words and finds the command for them, checking the number of words
 * before anything runs.
 */
#include "drive/Script.h"

namespace vx::Drive {

Words SplitLine(std::string_view line) {
    constexpr std::string_view Blanks = " \t\r";
    Words words;
    for (size_t at = line.find_first_not_of(Blanks); at < line.size() && line[at] != '#';
         at = line.find_first_not_of(Blanks, at)) {
        const bool isQuoted = line[at] == '"';
        const size_t first = isQuoted ? at + 1 : at;
        // Only an unquoted word may end with the line, so only a missing quote leaves npos here. A
        // '#' ends the line just where a word would begin: a#b stays one word.
        const size_t end = isQuoted ? line.find('"', first) : std::min(line.find_first_of(Blanks, first), line.size());
        if (end == std::string_view::npos) {
            throw ScriptError("a text has no closing quote");
        }
        words.emplace_back(line.substr(first, end - first));
        at = end + 1;
    }
    return words;
}

const Vocabulary::Command& FindCommand(const Words& words) {
    const auto& commands = Vocabulary::Get().Commands;
    const auto found = commands.find(words.at(0));
    if (found == commands.end()) {
        throw ScriptError("there is no command \"" + words[0] + '"');
    }
    const Vocabulary::Command& command = found->second;
    // The subtraction cannot wrap, as at(0) above has already thrown for an empty list.
    if (words.size() - 1 < command.MinWords || words.size() - 1 > command.MaxWords) {
        throw ScriptError("usage: " + command.Usage);
    }
    return command;
}

} // namespace vx::Drive
