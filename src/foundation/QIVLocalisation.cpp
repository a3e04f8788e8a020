/*
 * Looks texts up by key and language in a data table, then fills in, picks from or joins them.
 */
#include "foundation/QIVLocalisation.h"

#include "engine/core/Random.h"
#include "engine/storage/DataFile.h"
#include "foundation/Texts.h"

#include <fmt/format.h>

namespace vx {

DataNode QIVLocalisation::Entry(std::string_view key) const {
    return DataFile::Load("tables/basic-texts.toml")[key][mIsTurkish ? "tr" : "en"];
}

std::string QIVLocalisation::Get(std::string_view key, std::string_view argument) const {
    const std::string text = Entry(key).Text();
    // Splitting at '*' and joining with the argument fills every mark: "Hi *!" with "Ann" gives
    // "Hi Ann!".
    return fmt::to_string(fmt::join(Texts::Split(text, "*"), argument));
}

std::string QIVLocalisation::Pick(std::string_view list) const {
    const std::vector<std::string> texts = Entry(list).Texts();
    // An empty list makes at() throw std::out_of_range.
    return texts.at(size_t(Random::Range(0, int(texts.size()))));
}

std::string QIVLocalisation::GetGarageHelp() const {
    return fmt::format("\t{}", fmt::join(Entry("tips").Texts(), "\n\n\t"));
}

} // namespace vx
