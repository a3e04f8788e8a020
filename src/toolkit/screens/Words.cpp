/*
 * Puts a text into a label or splits it into a list's items, then lets Localise, if set, act on
 * the same widget.
 */
#include "toolkit/screens/Words.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/controls/PopupList.h"

#include <sstream>

namespace vx::screens {

void Words::WriteTo(Label& label) const {
    label.SetText(Text);
    if (Localise) {
        Localise(&label, nullptr);
    }
}

void Words::WriteTo(PopupList& list) const {
    std::vector<std::string> items;
    std::istringstream stream(Text);
    // An empty text gives no items, "a;" gives one, and "a;;b" gives three with an empty one in
    // the middle.
    for (std::string item; std::getline(stream, item, ';');) {
        items.push_back(item);
    }
    list.SetItems(std::move(items));
    if (Localise) {
        Localise(nullptr, &list);
    }
}

} // namespace vx::screens
