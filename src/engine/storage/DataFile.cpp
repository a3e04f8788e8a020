/*
 * Reads TOML into DataNode values that know where they came from. DataFile::Load fetches and
 * caches a file, Parse turns text into a root node, and operator[] and Items step down from there,
 * passing on the document, the path of keys and a line. Missing entries are nodes too, so the
 * typed getters can name the place when they throw through Require and Fail.
 */
#include "engine/storage/DataFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>
#include <map>
#include <mutex>

// Debian ships the parser compiled, which spares this file most of its build time.
#define TOML_HEADER_ONLY 0
#define TOML_SHARED_LIB 1
#include <toml++/toml.h>

namespace vx {

// Shared by the nodes of one file, which point into Root: it must stay in place and unchanged
// while any of them lives.
struct DataNode::Document {
    std::string FileName;
    toml::table Root;
};

namespace {

/// A problem may quote a value, and the parser's may quote keys.
constexpr size_t ProblemLength = 160;

const toml::node& AsNode(const void* node) { return *static_cast<const toml::node*>(node); }

} // namespace

// A null node is missing. Dates and times end in the default as well, but Require tells them apart
// by mNode and reports the wrong type.
DataNode::Kind DataNode::GetKind() const {
    switch (mNode ? AsNode(mNode).type() : toml::node_type::none) {
    case toml::node_type::boolean: return Kind::eFlag;
    case toml::node_type::integer: return Kind::eInteger;
    case toml::node_type::floating_point: return Kind::eNumber;
    case toml::node_type::string: return Kind::eText;
    case toml::node_type::array: return Kind::eList;
    case toml::node_type::table: return Kind::eTable;
    default: return Kind::eMissing;
    }
}

DataNode DataNode::Below(const void* node, std::string key) const {
    DataNode below;
    below.mDocument = mDocument;
    below.mNode = node;
    below.mKey = std::move(key);
    // A missing entry has no place of its own and takes the line of the node it was looked up in.
    below.mLine = node ? std::max(int(AsNode(node).source().begin.line), 1) : mLine;
    return below;
}

// Looking below a missing node gives another missing one, so a chain such as node["car"]["mass"]
// fails only when it is read, under its full name 'car.mass'.
DataNode DataNode::operator[](std::string_view key) const {
    if (mNode) {
        Require(Kind::eTable, "a table");
    }
    const toml::node* entry = mNode ? AsNode(mNode).as_table()->get(key) : nullptr;
    return Below(entry, mKey.empty() ? std::string(key) : fmt::format("{}.{}", mKey, key));
}

std::vector<DataNode> DataNode::Items() const {
    std::vector<DataNode> items;
    if (mNode) {
        Require(Kind::eList, "a list");
        for (const toml::node& item : *AsNode(mNode).as_array()) {
            items.push_back(Below(&item, fmt::format("{}[{}]", mKey, items.size())));
        }
    }
    return items;
}

// The table does not keep the order of the file, so the keys are sorted by the place of their
// values. The multimap keeps entries that share a place.
std::vector<std::string> DataNode::Keys() const {
    std::multimap<toml::source_position, std::string> byPlace;
    if (mNode) {
        Require(Kind::eTable, "a table");
        for (const auto& [key, value] : *AsNode(mNode).as_table()) {
            byPlace.emplace(value.source().begin, key.str());
        }
    }
    std::vector<std::string> keys;
    keys.reserve(byPlace.size());
    for (auto& [place, key] : byPlace) {
        keys.push_back(std::move(key));
    }
    return keys;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : Keys()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            (*this)[key].Fail("is not a known key");
        }
    }
}

bool DataNode::Flag() const {
    Require(Kind::eFlag, "true or false");
    return AsNode(mNode).as_boolean()->get();
}

int DataNode::Int(int low, int high) const {
    Require(Kind::eInteger, "a whole number");
    const int64_t value = AsNode(mNode).as_integer()->get();
    // Compared at 64 bits, so a value beyond int is refused before the cast could cut it.
    if (value < low || value > high) {
        Fail(fmt::format("must lie from {} to {}", low, high));
    }
    return int(value);
}

float DataNode::Float(float low, float high) const {
    const auto value = float(Double());
    // Written as a negation so that NaN, which fails both comparisons, is refused.
    if (!(value >= low && value <= high)) {
        Fail(fmt::format("must lie from {} to {}", low, high));
    }
    return value;
}

double DataNode::Double() const {
    if (GetKind() == Kind::eInteger) {
        return double(AsNode(mNode).as_integer()->get());
    }
    Require(Kind::eNumber, "a number");
    return AsNode(mNode).as_floating_point()->get();
}

std::string DataNode::Text() const {
    Require(Kind::eText, "a text in quotes");
    return AsNode(mNode).as_string()->get();
}

Vec2 DataNode::Vector2() const {
    const std::vector<float> values = Floats();
    // A missing list comes back from Floats empty, so it is refused here too.
    if (values.size() != 2) {
        Fail("must be a list of two numbers");
    }
    return {values[0], values[1]};
}

Vec3 DataNode::Vector3() const {
    const std::vector<float> values = Floats();
    if (values.size() != 3) {
        Fail("must be a list of three numbers");
    }
    return {values[0], values[1], values[2]};
}

Color DataNode::Colour() const {
    const std::string text = Text();
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        Fail("must be a colour such as \"#ffb900\"");
    }
    // With nine characters the last two digits are alpha: "#ffb90080" gives the colour 0xffb900
    // and an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 255) / 255);
}

std::vector<float> DataNode::Floats() const {
    std::vector<float> values;
    for (const DataNode& item : Items()) {
        values.push_back(item.Float());
    }
    return values;
}

std::vector<std::string> DataNode::Texts() const {
    std::vector<std::string> texts;
    for (const DataNode& item : Items()) {
        texts.push_back(item.Text());
    }
    return texts;
}

void DataNode::Require(Kind kind, const char* description) const {
    if (GetKind() != kind) {
        Fail(mNode ? fmt::format("must be {}", description) : "is missing");
    }
}

// Always throws, and callers rely on it: Vector2 indexes its values right after the size check.
void DataNode::Fail(const std::string& problem) const {
    throw std::runtime_error(fmt::format("{}:{}: '{}' {}", mDocument ? mDocument->FileName : "", mLine,
                                         Log::Quote(mKey), Log::Quote(problem, ProblemLength)));
}

DataNode DataFile::Load(std::string_view assetPath) {
    static std::mutex lock;
    static std::map<std::string, DataNode, std::less<>> loaded;

    // Held through reading and parsing, so two threads that want the same file parse it once. A
    // failure leaves nothing in the cache, and the next call tries again.
    const std::scoped_lock guard(lock);
    auto found = loaded.find(assetPath);
    if (found == loaded.end()) {
        const DataNode root = Parse(Files::Read(Files::Asset(assetPath)), fmt::format("assets/{}", assetPath));
        found = loaded.emplace(assetPath, root).first;
    }
    return found->second;
}

DataNode DataFile::Parse(std::string_view text, std::string_view fileName) {
    try {
        DataNode root;
        root.mDocument =
            std::make_shared<DataNode::Document>(DataNode::Document{std::string(fileName), toml::parse(text)});
        // Taken once the table is in its final place on the heap, and stored as a toml::node
        // pointer, since AsNode casts the void pointer back to exactly that type.
        root.mNode = static_cast<const toml::node*>(&root.mDocument->Root);
        return root;
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", fileName, error.source().begin.line,
                                             Log::Quote(error.description(), ProblemLength)));
    }
}

} // namespace vx
