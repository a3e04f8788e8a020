/*
 * Switches sections by activating one object and deactivating the rest, recolouring the buttons in
 * the same pass. Handle and DisableTab maintain mCurrentTabIndex; SwitchTab only draws, so a
 * fallback it picks is not remembered.
 */
#include "ui/controls/UITabControlType2.h"

#include "engine/widgets/controls/Button.h"
#include "ui/controls/UITabAnchorReflow.h"

namespace vx {

void UITabControlType2::Handle(int index) {
    if (IsTabEnabled(index) && index != mCurrentTabIndex) {
        PlayButtonSound();
        SwitchTab(index);
        mCurrentTabIndex = index;
    }
}

void UITabControlType2::SwitchTab(int index) {
    const int shown = IsTabEnabled(index) ? index : FirstEnabledTab();
    if (shown < 0) {
        return;
    }
    for (int tab = 0; tab < int(Widgets.size()); ++tab) {
        Widgets[tab]->Owner().SetActive(tab == shown);
        Buttons.at(tab)->SetStateColors(ButtonColors::All(tab == shown ? ActivatedColor : DisabledColor));
    }
}

int UITabControlType2::FirstEnabledTab() const {
    for (int tab = 0; tab < int(Widgets.size()); ++tab) {
        if (IsTabEnabled(tab)) {
            return tab;
        }
    }
    return -1;
}

void UITabControlType2::DisableTab(int index) {
    if (size_t(index) >= Widgets.size()) {
        return;
    }
    mDisabledTabs.insert(index);
    // Moved before the redraw below: disabling current tab 0 of three makes tab 1 current. With no
    // enabled tab left, the index stays and SwitchTab returns early.
    if (index == mCurrentTabIndex && FirstEnabledTab() >= 0) {
        mCurrentTabIndex = FirstEnabledTab();
    }
    SwitchTab(mCurrentTabIndex);
    // The same index addresses the label chain and Buttons, so both lists must be in tab order.
    if (auto* reflow = Owner().Get<UITabAnchorReflow>()) {
        reflow->DisableTab(index);
        if (size_t(index) < Buttons.size() && Buttons[index]) {
            Buttons[index]->Owner().SetActive(false);
        }
    }
}

} // namespace vx
