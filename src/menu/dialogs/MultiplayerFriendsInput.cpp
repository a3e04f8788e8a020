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
    // The field, in the frames in which it has the keys, takes them all itself, Enter too: OnFieldSubmitted.
    if (Input && (Input->HasFocus() || Input->TookKeysThisFrame())) {
        return;
    }
    // Each press in its turn, however many came in this frame; a held key's repeats count as presses, as in a field.
    for (const InputEvent& event : vx::Input::Events()) {
        const auto* key = std::get_if<KeyEvent>(&event);
        if (!key || !key->IsDown) {
            continue;
        }
        if (key->Which >= Key::e0 && key->Which <= Key::e9) {
            OnDigitClick(int(key->Which) - int(Key::e0));
        } else if (key->Which == Key::eBackspace) {
            OnBackSpaceClick();
        } else if (key->Which == Key::eEnter && CanBeDone()) {
            return OnDoneButtonClicked(); // Keys after Enter are not the code's.
        }
    }
}

void MultiplayerFriendsInput::OnFieldSubmitted() {
    if (CanBeDone()) {
        OnDoneButtonClicked();
    }
}

bool MultiplayerFriendsInput::CanBeDone() const { return DoneButton && DoneButton->IsInteractable(); }

} // namespace vx
