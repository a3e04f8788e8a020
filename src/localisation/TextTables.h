// The three tables under assets/texts/, each read once, when it is first needed.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace vx {

/// The values of PlayerData's Language.
enum class ELanguage {
    eEnglish,
    eTurkish,
    eGerman,
    eFrench,
    eSpanish,
    eBrazilianPortuguese,
    eEuropeanPortuguese,
    eRussian,
};
inline constexpr int LanguageCount = 8;

constexpr bool IsLanguage(int index) { return index >= 0 && index < LanguageCount; }

/// One text in every language.
using TextRow = std::array<std::string, LanguageCount>;
/// Rows by text ID.
using LabelTable = std::vector<TextRow>;

namespace TextTables {

const std::map<std::string, TextRow, std::less<>>& Messages();
/// The portrait table offers no tilt steering.
const LabelTable& Menu(bool portrait);
const LabelTable& Game();

} // namespace TextTables
} // namespace vx
