/*
 * Writes a text into whichever of the label and the list is set, and registers the element with
 * UILocalizationManager, which calls SetText.
 */
#include "localisation/UILocalizationElement.h"

#include "engine/widgets/controls/PopupList.h"
#include "localisation/UILocalizationManager.h"

namespace vx {

void UILocalizationElement::SetText(const std::string& text) {
    if (Label) {
        Label->SetText(AddPrefix ? text + Prefix : text);
    }
    if (PopUpList) {
        // Starting with one item, "Low;High" gives two entries and a trailing ';' adds an empty
        // one.
        std::vector<std::string> items(1);
        for (const char letter : text) {
            if (letter == ';') {
                items.emplace_back();
            } else {
                items.back() += letter;
            }
        }
        PopUpList->SetItems(std::move(items));
    }
}

void UILocalizationElement::OnCreate() { UILocalizationManager::Instance().Add(*this); }

} // namespace vx
