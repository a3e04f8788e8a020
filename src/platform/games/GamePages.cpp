/*
 * Turns the player's actions on the sign-in dialog and the slot picker into one answer each.
 * Dismiss() guards every answer, as it is true just the first time, so a second press in the same
 * frame reports nothing.
 */
#include "platform/games/GamePages.h"

#include "platform/games/GameServices.h"

namespace vx::games {

void SignInDialog::Accept(std::string_view name) {
    size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        name = SuggestedName;
        first = name.find_first_not_of(' ');
    }
    // With no usable name the test fails before it reaches Dismiss(), which leaves the dialog
    // open.
    if (first != std::string_view::npos && Dismiss()) {
        // For "  Ann " first is 2 and the last non-space is 4, so 4 + 1 - 2 = 3 characters remain.
        mOnAnswer(std::string(name.substr(first, name.find_last_not_of(' ') + 1 - first)));
    }
}

void SignInDialog::Back() {
    if (Dismiss()) {
        mOnAnswer({});
    }
}

SlotPicker::SlotPicker(Desc desc, std::vector<Slot> slots) : mDesc(std::move(desc)), mSlots(std::move(slots)) {
    mSlots.resize(std::min(mSlots.size(), size_t(mDesc.MaxSlots)));
}

void SlotPicker::Choose(const std::string& name) { Finish({SlotChoice::Kind::eChosen, name}); }

void SlotPicker::Create() {
    SlotChoice choice{SlotChoice::Kind::eChosen};
    for (const Slot& slot : mSlots) {
        choice.NamesInUse.push_back(slot.Name);
    }
    if (CanCreate()) {
        Finish(choice);
    }
}

void SlotPicker::Delete(const std::string& name) {
    GameServices::Current().DeleteSlot(name, [self = Ref(this), name](bool ok) {
        // The row goes once the service confirms the deletion, by which time the picker may have
        // closed.
        if (self && ok) {
            std::erase_if(self->mSlots, [&](const Slot& slot) { return slot.Name == name; });
            self->OnSlotsChanged.Fire();
        }
    });
}

void SlotPicker::Back() { Finish({SlotChoice::Kind::eClosed}); }

void SlotPicker::Finish(const SlotChoice& choice) {
    if (Dismiss()) {
        mDesc.OnChoice(choice);
    }
}

} // namespace vx::games
