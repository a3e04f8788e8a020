/*
 * Keeps one table of settings whose keys, types and rules come from the default file, and lays the
 * player's file and single assignments over it. Nested tables are flattened to dotted keys, and
 * the kind of value that a default holds fixes the setting's type: getters ask for exactly that
 * type, and both ways of changing a setting read into it. RuleProblem then judges the result for
 * both. Load rebuilds the table from the defaults, so an Override made before it is lost.
 */
#include "engine/storage/Settings.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFile.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <functional>
#include <map>
#include <sstream>
#include <variant>

namespace vx::Settings {

namespace {

using Texts = std::vector<std::string>;
using Value = std::variant<bool, int, double, std::string, Texts>;

struct Setting {
    Value Current;
    Texts Choices;    ///< The only values allowed; any, when empty.
    size_t Count = 0; ///< Of a list whose default has items: the number it must keep, one for each thing it names.
};
using Table = std::map<std::string, Setting, std::less<>>;

// In the defaults, `key = { choices = [...] }` is a text whose default is its first choice.
bool IsChoice(const DataNode& node) { return node.GetKind() == DataNode::Kind::eTable && bool(node["choices"]); }

/// Visits each value that is not a table, and each table that `isWanted` does not want to enter.
void ForEachLeaf(const DataNode& table, const std::string& prefix,
                 const std::function<void(const std::string&, const DataNode&)>& visit,
                 const std::function<bool(const std::string&)>& isWanted = {}) {
    // An entry b inside the table a is visited as "a.b". Without isWanted, each table is entered
    // unless it is a list of choices; a table that is turned down is passed to visit whole.
    for (const std::string& key : table.Keys()) {
        const DataNode node = table[key];
        if (node.GetKind() == DataNode::Kind::eTable && !IsChoice(node) && (!isWanted || isWanted(prefix + key))) {
            ForEachLeaf(node, prefix + key + '.', visit, isWanted);
        } else {
            visit(prefix + key, node);
        }
    }
}

// The alternative chosen here becomes the setting's type. A default list of three items sets Count
// to 3, while an empty one leaves it at 0, which allows any length. An empty list of choices
// throws at at(0).
Setting DefaultOf(const DataNode& node) {
    switch (node.GetKind()) {
    case DataNode::Kind::eFlag: return {node.Flag()};
    case DataNode::Kind::eInteger: return {node.Int()};
    case DataNode::Kind::eNumber: return {node.Double()};
    case DataNode::Kind::eList: return {.Current = node.Texts(), .Count = node.Texts().size()};
    case DataNode::Kind::eTable: return {node["choices"].Texts().at(0), node["choices"].Texts()};
    default: return {node.Text()};
    }
}

Table Defaults() {
    Table table;
    ForEachLeaf(DataFile::Load("settings.toml"), "",
                [&table](const std::string& key, const DataNode& node) { table[key] = DefaultOf(node); });
    return table;
}

// Built at the first use, so settings can be read or overridden before Load has run.
Table& GetTable() {
    static Table table = Defaults();
    return table;
}

Setting& Find(std::string_view key) {
    const auto found = GetTable().find(key);
    if (found == GetTable().end()) {
        throw std::invalid_argument(fmt::format("there is no setting '{}'", Log::Quote(key)));
    }
    return found->second;
}

template <class T> T Get(std::string_view key) {
    // No conversion takes place: Number on a setting held as an int throws instead of widening it.
    if (const T* value = std::get_if<T>(&Find(key).Current)) {
        return *value;
    }
    throw std::logic_error(fmt::format("the setting '{}' is of another type", key));
}

void ReadInto(bool& value, const DataNode& node) { value = node.Flag(); }
void ReadInto(int& value, const DataNode& node) { value = node.Int(); }
void ReadInto(double& value, const DataNode& node) { value = node.Double(); }
void ReadInto(std::string& value, const DataNode& node) { value = node.Text(); }
void ReadInto(Texts& value, const DataNode& node) { value = node.Texts(); }

// Each returns what the text should have been, or nothing.
const char* ParseInto(bool& value, std::string_view text) {
    value = text == "true";
    return value || text == "false" ? nullptr : "true or false";
}
template <class Number> const char* ParseInto(Number& value, std::string_view text) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    const char* wanted = std::is_integral_v<Number> ? "a whole number" : "a number";
    // The whole text has to be used up: for an int, "12px" stops at the p and "1.5" at the point,
    // so both are refused, as is a number out of range.
    return error == std::errc() && end == text.end() ? nullptr : wanted;
}
const char* ParseInto(std::string& value, std::string_view text) {
    value = text;
    return nullptr;
}
const char* ParseInto(Texts& value, std::string_view text) {
    value.clear();
    std::istringstream items{std::string(text)};
    // "a,,b" gives three items, the middle one empty; "a," gives one, and an empty text none.
    for (std::string item; std::getline(items, item, ',');) {
        value.push_back(item);
    }
    return nullptr;
}

std::string RuleProblem(const Setting& setting) {
    if (const Texts* items = std::get_if<Texts>(&setting.Current); items && setting.Count > 0) {
        return items->size() == setting.Count ? ""
                                              : fmt::format("must hold {} items, not {}", setting.Count, items->size());
    }
    const Texts& choices = setting.Choices;
    // Choices are filled for texts alone, so the test for none has to come first: it keeps
    // std::get from throwing on the other types.
    if (choices.empty() || std::ranges::find(choices, std::get<std::string>(setting.Current)) != choices.end()) {
        return {};
    }
    return fmt::format("must be one of {}", fmt::join(choices, ", "));
}

} // namespace

std::string Text(std::string_view key) { return Get<std::string>(key); }
int Integer(std::string_view key) { return Get<int>(key); }
double Number(std::string_view key) { return Get<double>(key); }
bool Flag(std::string_view key) { return Get<bool>(key); }
std::vector<std::string> List(std::string_view key) { return Get<Texts>(key); }

void Override(std::string_view assignment) {
    // The first equals sign splits, so a text may hold more of them: "k=a=b" sets k to "a=b".
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("the setting '{}' needs the form KEY=VALUE", Log::Quote(assignment)));
    }
    const std::string_view key = assignment.substr(0, equals);
    // A copy, since ParseInto writes to its target before the text is known to be good; a refused
    // assignment leaves the table as it was.
    Setting changed = Find(key);
    const char* wanted =
        std::visit([&](auto& value) { return ParseInto(value, assignment.substr(equals + 1)); }, changed.Current);
    const std::string problem = wanted ? fmt::format("must be {}", wanted) : RuleProblem(changed);
    if (!problem.empty()) {
        throw std::invalid_argument(fmt::format("the setting '{}' {}", Log::Quote(key), problem));
    }
    Find(key) = changed;
}

void Load(const std::filesystem::path& playerFile) {
    GetTable() = Defaults();
    // With an error code, status reports a failure as file_type::none instead of throwing, and
    // that goes on to the read below.
    std::error_code unknown;
    const std::filesystem::file_type type = std::filesystem::status(playerFile, unknown).type();
    if (type == std::filesystem::file_type::not_found) {
        return;
    }
    // Reading a pipe or a device would wait for a writer, or never end. A type that cannot be told is for the read to
    // report.
    if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::none) {
        throw std::runtime_error(fmt::format("cannot read {}: it is not a file", Files::Quoted(playerFile)));
    }
    const DataNode file = DataFile::Parse(Files::Read(playerFile), Files::Quoted(playerFile));
    // A table that holds no setting is named as it stands, however deep it goes.
    const auto holdsSettings = [](const std::string& table) {
        const std::string start = table + '.';
        // Keys are sorted, so the first one not below "a." shows whether any lies under a. The dot
        // keeps "ab.c" from counting.
        const auto found = GetTable().lower_bound(start);
        return found != GetTable().end() && found->first.starts_with(start);
    };
    ForEachLeaf(
        file, "",
        [](const std::string& key, const DataNode& node) {
            // Checked before Find, so that the error comes from the node and not from Find's own
            // exception.
            if (!GetTable().contains(key)) {
                node.Fail("is not a setting");
            }
            Setting& setting = Find(key);
            // The alternative set by the default picks the ReadInto overload, so the file cannot
            // change a setting's type.
            std::visit([&node](auto& value) { ReadInto(value, node); }, setting.Current);
            if (const std::string problem = RuleProblem(setting); !problem.empty()) {
                node.Fail(problem);
            }
        },
        holdsSettings);
}

std::vector<std::string> Keys() {
    Texts keys;
    for (const auto& [key, setting] : GetTable()) {
        keys.push_back(key);
    }
    return keys;
}

} // namespace vx::Settings
