/*
 * Holds an invitation's link and room number, which share one field, and keeps the done button
 * locked until the link has been shared. The actions given on opening are stored and run through
 * CloseThen by the matching buttons.
 */
#include "menu/dialogs/MultiplayerInviteFriendsInput.h"

#include "engine/input/Device.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextInput.h"
#include "foundation/web/QIVSharing.h"

namespace vx {

void MultiplayerInviteFriendsInput::OnFirstFrame() {
    if (PortalSection) {
        PortalSection->Owner().SetActive(false);
    }
    LinkSection->Owner().SetActive(true);
    SetUpPopUp();
}

void MultiplayerInviteFriendsInput::FadeInUI(float time, float delay, Action onComplete, Action onDone,
                                             Action onClosed) {
    // Each opening starts unshared, so sharing an earlier invitation does not unlock this one.
    SetShared(false);
    mOnDoneAction = std::move(onDone);
    mOnClosedAction = std::move(onClosed);
    MenuPopUp::FadeInUI(time, delay, std::move(onComplete));
}

void MultiplayerInviteFriendsInput::SetText(std::string link) {
    mInviteLink = std::move(link);
    ShowInField(mInviteLink);
}

void MultiplayerInviteFriendsInput::SetRoomID(std::string room) {
    mRoomID = std::move(room);
    ShowInField(mRoomID);
}

void MultiplayerInviteFriendsInput::OnCopyLinkButtonClicked() {
    if (Input) {
        Input->SetFocus(true);
    }
    // The link is copied even when the field shows the room number, since the two are stored
    // apart.
    Device::Current().SetClipboard(mInviteLink);
    PlayButtonSound();
}

void MultiplayerInviteFriendsInput::OnShareButtonClicked() {
    QIVSharing::Share("", "", mInviteLink);
    PlayButtonSound();
    SetShared(true);
}

void MultiplayerInviteFriendsInput::ShowInField(const std::string& text) {
    if (Input) {
        Input->SetText(text);
    }
}

// The done button and the share button's highlight take turns: one is enabled exactly while the
// other is not.
void MultiplayerInviteFriendsInput::SetShared(bool shared) {
    if (DoneButton) {
        DoneButton->SetInteractable(shared);
    }
    if (ShareButtonTwin) {
        ShareButtonTwin->SetEnabled(!shared);
    }
}

} // namespace vx
