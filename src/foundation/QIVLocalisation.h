// A small table of texts in English and Turkish, for tools and prototypes that lie below the game's localisation.
#pragma once

#include "foundation/PerRun.h"

#include <string>

namespace vx {

class DataNode;

class QIVLocalisation : public QIVSingletone<QIVLocalisation> {
public:
    /// 0 for English, 1 for Turkish.
    void SetLanguage(int language) { mIsTurkish = language == 1; }
    /// By its key in assets/tables/basic-texts.toml; the argument takes the place of a '*'.
    std::string Get(std::string_view key, std::string_view argument = {}) const;
    // Each picks one at random.
    std::string GetRaceTip() const { return Pick("tips"); }
    std::string GetQuitMessage() const { return Pick("quit_messages"); }
    /// All the tips, as indented paragraphs.
    std::string GetGarageHelp() const;

private:
    DataNode Entry(std::string_view key) const;
    std::string Pick(std::string_view list) const;

    bool mIsTurkish = false;
};

} // namespace vx
