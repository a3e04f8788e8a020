// Keeps a scene's fixed captions, and writes the player's language into them.
#pragma once

#include "foundation/Singletons.h"
#include "localisation/TextTables.h"

#include <string>
#include <vector>

namespace vx {

class UILocalizationElement;

class UILocalizationManager final : public QIVSingleManager<UILocalizationManager> {
public:
    /// In the menu scene the element is labelled at once; in any other it waits for ApplyGUILocalization.
    void Add(UILocalizationElement& item);

    void InitMenu();
    void InitGUI();
    /// An element with an unknown ID, or an unknown language, is logged and keeps its text.
    void ApplyMenuLocalization();
    void ApplyGUILocalization();

private:
    struct LabelSet {
        const LabelTable* Table = nullptr; ///< Null until it is built.
        std::vector<Ref<UILocalizationElement>> Elements;

        void Write(UILocalizationElement& element, int language) const;
        void Apply() const;
    };

    LabelSet mMenu;
    LabelSet mGUI;
};

} // namespace vx
