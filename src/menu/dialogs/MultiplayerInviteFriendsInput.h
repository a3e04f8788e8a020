// Shows the room number of an invitation race, and hands its link out. The race can be confirmed once it is shared.
#pragma once

#include "menu/dialogs/SlidingPopUp.h"

#include <string>

namespace vx {

class Button;
class TextInput;

class MultiplayerInviteFriendsInput final : public MenuPopUp {
public:
    Ref<TextInput> Input; ///< It cannot be changed.
    Ref<Button> DoneButton;
    Ref<Component> ShareButtonTwin; ///< Draws the eye to the share button while it is enabled.
    /// Alternatives: a web portal's own room status, and the link, which is the one that is shown.
    Ref<Widget> PortalSection, LinkSection;

    void FadeInUI(float time, float delay, Action onComplete, Action onDone, Action onClosed);
    /// The link. The field shows whichever of the two was set last.
    const std::string& Text() const { return mInviteLink; }
    void SetText(std::string link);
    const std::string& RoomID() const { return mRoomID; }
    void SetRoomID(std::string room);

    void OnFilterClicked(const std::string& /*typed*/) { ShowInField(mRoomID); }
    void OnCopyLinkButtonClicked();
    void OnShareButtonClicked();
    void OnCloseButtonClicked() { CloseThen(mOnClosedAction); }
    void OnDoneButtonClicked() { CloseThen(mOnDoneAction); }

    void OnFirstFrame() override;

private:
    void ShowInField(const std::string& text);
    void SetShared(bool shared);

    Action mOnDoneAction, mOnClosedAction;
    std::string mInviteLink, mRoomID;
};

} // namespace vx
