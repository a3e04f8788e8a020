/*
 * Turns text files into tables of rows, one string per language. ReadRow checks and converts a
 * single row; ReadLabels places rows at the index of their ID, while Messages keys them by name.
 * The accessors keep their tables in function-local statics, so the references they return hold
 * until the program ends.
 */
#include "localisation/TextTables.h"

#include "engine/storage/DataFile.h"
#include "localisation/LabelIds.h"

#include <algorithm>
#include <fmt/format.h>

namespace vx::TextTables {

namespace {

constexpr std::string_view MenuFile = "texts/menu.toml";

TextRow ReadRow(const DataNode& node) {
    std::vector<std::string> texts = node.Texts();
    // The row has exactly LanguageCount slots and the move below writes as many texts as the list
    // holds, so the count is checked first.
    if (texts.size() != LanguageCount) {
        node.Fail(fmt::format("has {} texts in place of {}", texts.size(), LanguageCount));
    }
    TextRow row;
    std::ranges::move(texts, row.begin());
    return row;
}

LabelTable ReadLabels(std::string_view path, int count, bool portrait) {
    const DataNode file = DataFile::Load(path);
    LabelTable table(count);
    for (int id = 0; id < count; ++id) {
        DataNode node = file[std::to_string(id)];
        // In portrait, "12-portrait" replaces "12" where the file has it; in landscape the empty
        // node leaves the plain row in place.
        if (const DataNode variant = portrait ? file[fmt::format("{}-portrait", id)] : DataNode{}) {
            node = variant;
        }
        // A table instead of a list refers to a menu text: menu = 7 takes the plain row "7" of the
        // menu file, without a portrait lookup.
        if (node.GetKind() == DataNode::Kind::eTable) {
            node = DataFile::Load(MenuFile)[std::to_string(node["menu"].Int(0, MenuText::Count - 1))];
        }
        // An ID without a node keeps a row of empty strings, so the IDs after it still match their
        // index.
        if (node) {
            table[id] = ReadRow(node);
        }
    }
    return table;
}

} // namespace

const std::map<std::string, TextRow, std::less<>>& Messages() {
    static const auto Table = [] {
        const DataNode file = DataFile::Load("texts/messages.toml");
        std::map<std::string, TextRow, std::less<>> table;
        for (const std::string& name : file.Keys()) {
            table.emplace(name, ReadRow(file[name]));
        }
        return table;
    }();
    return Table;
}

const LabelTable& Menu(bool portrait) {
    if (portrait) {
        static const LabelTable Portrait = ReadLabels(MenuFile, MenuText::Count, true);
        return Portrait;
    }
    static const LabelTable Landscape = ReadLabels(MenuFile, MenuText::Count, false);
    return Landscape;
}

const LabelTable& Game() {
    static const LabelTable Table = ReadLabels("texts/game.toml", GameText::Count, false);
    return Table;
}

} // namespace vx::TextTables
