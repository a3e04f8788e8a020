#include "menu/dialogs/MultiplayerFriendsInput.h"

#include "engine/text/Utf8.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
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

} // namespace vx
