#include "content/screens/Loc.h"

#include "engine/widgets/controls/PopupList.h"
#include "localisation/TextTables.h"
#include "localisation/UILocalizationElement.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"

namespace vx::screens {
namespace {

/// The text is written at once as well, so that a label that is first shown late is never left without one.
Words FromTable(const LabelTable& table, int id, std::string suffix) {
    const int language = PlayerData::Instance().Language.Get();
    Words words = table.at(size_t(id))[size_t(IsLanguage(language) ? language : 0)] + suffix;
    words.Localise = [id, suffix = std::move(suffix)](Label* label, PopupList* list) {
        auto& element = (label ? label->Owner() : list->Owner()).Add<UILocalizationElement>();
        element.ID = id;
        element.Label = label;
        element.PopUpList = list;
        element.Prefix = suffix;
        element.AddPrefix = !suffix.empty();
    };
    return words;
}

} // namespace

Words Loc(MenuText::Id id, std::string suffix) {
    return FromTable(TextTables::Menu(Config::Game::IsPortrait()), id, std::move(suffix));
}

Words Loc(GameText::Id id, std::string suffix) { return FromTable(TextTables::Game(), id, std::move(suffix)); }

} // namespace vx::screens
