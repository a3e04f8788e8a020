#include "menu/dialogs/MultiplayerFriendsInput.h"

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextInput.h"
#include "foundation/QIVUtils.h"
#include "localisation/LocalizedStringBuilder.h"
#include "player/PlayerData.h"

namespace vx {

Saved<std::string>& MultiplayerFriendsInput::SavedText() const {
    return PlayerData::Instance().MultiplayerFriendVariant;
}

std::string MultiplayerFriendsInput::Filter(const std::string& typed) const { return QIVUtils::GetNumerics(typed); }

void MultiplayerFriendsInput::SetText(std::string text) {
    constexpr size_t ShortestCode = 4;
    TextPrompt::SetText(std::move(text));
    SetDoneButtonState(Utf8::Length(Text()) >= ShortestCode);
}

void MultiplayerFriendsInput::ShowWidget(float duration, float delay, Action onComplete) {
    SetText(Text()); // The language may have changed.
    TextPrompt::ShowWidget(duration, delay, std::move(onComplete));
}

void MultiplayerFriendsInput::SetDoneButtonState(bool enabled) {
    if (DoneButton) {
        DoneButton->SetInteractable(enabled);
        DoneButtonLabel->SetText(enabled ? LocalizedStringBuilder::Done() : LocalizedStringBuilder::EnterMin4Digits());
    }
}

void MultiplayerFriendsInput::OnBackSpaceClick() {
    if (!Text().empty()) {
        OnFilterClicked(std::string(Utf8::CutToLength(Text(), Utf8::Length(Text()) - 1)));
    }
}

void MultiplayerFriendsInput::OnUpdate() {
    if (!IsOpen() || IsClosing()) {
        return;
    }
    if (!Input || !Input->HasFocus()) {
        for (int digit = 0; digit <= 9; ++digit) {
            if (vx::Input::WentDown(Key(int(Key::e0) + digit))) {
                OnDigitClick(digit);
            }
        }
        if (vx::Input::WentDown(Key::eBackspace)) {
            OnBackSpaceClick();
        }
    }
    if (vx::Input::WentDown(Key::eEnter) && DoneButton && DoneButton->IsInteractable()) {
        OnDoneButtonClicked();
    }
}

} // namespace vx
