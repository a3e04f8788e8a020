/*
 * Sorts elements into two sets, one for the menu scene and one for other scenes, and writes texts
 * from the set's own table. A table is set by the first Add to its set or by the matching Init
 * call; until then the Apply methods only log a line.
 */
#include "localisation/UILocalizationManager.h"

#include "engine/core/Log.h"
#include "foundation/QIVUtils.h"
#include "foundation/config/GameUtils.h"
#include "localisation/UILocalizationElement.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"

namespace vx {

namespace {

constexpr std::string_view NothingRegistered = "Any Error";

// Without the test against zero, two negative indices would compare equal and pass for the menu.
bool IsInMenu() { return Scenes::ActiveIndex() >= 0 && Scenes::ActiveIndex() == Config::GameUtils::MenuSceneIndex(); }

} // namespace

void UILocalizationManager::Add(UILocalizationElement& item) {
    if (IsInMenu()) {
        InitMenu();
        mMenu.Elements.emplace_back(item);
        mMenu.Write(item, PlayerData::Instance().Language.Get());
    } else {
        InitGUI();
        mGUI.Elements.emplace_back(item);
    }
}

void UILocalizationManager::InitMenu() {
    // The orientation at the first call settles the table; later calls keep it.
    if (!mMenu.Table) {
        mMenu.Table = &TextTables::Menu(Config::Game::IsPortrait());
    }
}

void UILocalizationManager::InitGUI() { mGUI.Table = &TextTables::Game(); }

void UILocalizationManager::ApplyMenuLocalization() { mMenu.Table ? mMenu.Apply() : QIVUtils::Log(NothingRegistered); }

void UILocalizationManager::ApplyGUILocalization() {
    mGUI.Table ? mGUI.Apply() : Log::Write(Log::Level::eInfo, NothingRegistered);
}

void UILocalizationManager::LabelSet::Apply() const {
    const int language = PlayerData::Instance().Language.Get();
    for (const Ref<UILocalizationElement>& element : Elements) {
        // Nothing takes elements off the list, so references that have become empty are skipped
        // here.
        if (element) {
            Write(*element, language);
        }
    }
}

void UILocalizationManager::LabelSet::Write(UILocalizationElement& element, int language) const {
    // The cast turns a negative ID into a huge number, so one comparison rejects both -1 and IDs
    // past the end.
    if (size_t(element.ID) < Table->size() && IsLanguage(language)) {
        element.SetText((*Table)[element.ID][language]);
    } else {
        Log::Warning("{}: there is no text {} in language {}", element.Owner().Path(), element.ID, language);
    }
}

} // namespace vx
