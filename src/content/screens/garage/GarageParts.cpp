/*
 * Lists the widgets of an object's children and uses that list to wire tab buttons to a tab
 * control by position.
 */
#include "content/screens/garage/GarageParts.h"

#include "ui/controls/TabButtons.h"

namespace vx::screens::garage {

std::vector<Ref<Widget>> WidgetsUnder(const Object& parent) {
    std::vector<Ref<Widget>> widgets;
    for (const Object* child : parent.Children()) {
        widgets.emplace_back(child->Get<Widget>());
    }
    return widgets;
}

void ConnectTabs(TabButtons& tabs, const Object& buttons) {
    int index = 0;
    for (const Ref<Widget>& button : WidgetsUnder(buttons)) {
        // The capture copies index before raising it, so three buttons hold 0, 1 and 2.
        button->OnClickEvent.Subscribe(&tabs, [&tabs, tab = index++] { tabs.Handle(tab); });
    }
}

} // namespace vx::screens::garage
