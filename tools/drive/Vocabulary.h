// The commands and keys that scripts may use. Each file in topics/ adds its own through a Topic.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vx::Drive {

class Session;

/// A command did not get what it expected: status 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
/// The script itself is wrong: status 2.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words after a command's name, without their quotes.
using Words = std::vector<std::string>;

std::optional<double> AsNumber(const std::string& word);
/// Each throws ScriptError.
double ToNumber(const std::string& word);
float ToFloat(const std::string& word);
int ToInt(const std::string& word);
bool ToSwitch(const std::string& word);              ///< on, off, true or false.
std::pair<int, int> ToSize(const std::string& word); ///< WxH.

/// Folds values into the `hash` key.
class Hasher {
public:
    void Add(std::string_view bytes);
    void Add(double number);
    uint64_t Value() const { return mValue; }

private:
    uint64_t mValue = 0xcbf29ce484222325;
};

struct Vocabulary {
    struct Command {
        size_t MinWords = 0;
        size_t MaxWords = 0;
        std::string Usage;
        std::function<void(Session&, const Words&)> Run;
    };

    std::map<std::string, Command> Commands;
    /// Keys by their whole name. Values are texts, compared as numbers where both sides are numbers.
    std::map<std::string, std::function<std::string(Session&)>> Keys;
    /// Families of keys by their prefix ("player."). Given the rest of the name; none for an unknown one.
    std::map<std::string, std::function<std::optional<std::string>(Session&, const std::string&)>> KeyFamilies;
    /// Each adds its share of the `hash` key.
    std::vector<std::function<void(Hasher&)>> HashParts;
    /// The visible labels' texts, for the `text` conditions.
    std::function<std::vector<std::string>()> VisibleTexts;
    /// Each runs once the engine is up and the content installed, before the script: for scenes of the runner's own.
    std::vector<std::function<void(Session&)>> SetUps;

    static Vocabulary& Get();
};

/// `const Topic Race([](Vocabulary& words) { words.Keys["race.score"] = ...; });` at a file's top level.
struct Topic {
    explicit Topic(void (*add)(Vocabulary&)) { add(Vocabulary::Get()); }
};

} // namespace vx::Drive
