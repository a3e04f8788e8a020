// Plain tabs: exactly one section is shown, they switch at once, and the buttons' colours say which.
#pragma once

#include "engine/core/Color.h"
#include "ui/controls/TabButtons.h"

#include <set>
#include <vector>

namespace vx {

class Button;
class Widget;

class UITabControlType2 final : public TabButtons {
public:
    std::vector<Ref<Widget>> Widgets; ///< The sections.
    std::vector<Ref<Button>> Buttons;
    Color ActivatedColor; ///< Of the current tab's button.
    Color DisabledColor;  ///< Of the others.

    void Handle(int index) override;
    /// Shows a section without making it the current one; for a tab that cannot be shown, the first that can.
    void SwitchTab(int index);
    /// With a UITabAnchorReflow on the same object, the tab's button goes and the others close up.
    void DisableTab(int index);
    /// -1 when none is.
    int FirstEnabledTab() const;

    void OnFirstFrame() override { SwitchTab(mCurrentTabIndex); }

private:
    bool IsTabEnabled(int index) const { return size_t(index) < Widgets.size() && !mDisabledTabs.contains(index); }

    int mCurrentTabIndex = 0;
    std::set<int> mDisabledTabs;
};

} // namespace vx
