// The keypad for the code that two friends agree on to meet in a race.
#pragma once

#include "menu/dialogs/TextPrompt.h"

namespace vx {

class Button;
class Label;

class MultiplayerFriendsInput final : public TextPrompt {
public:
    Ref<Button> DoneButton;
    Ref<Label> DoneButtonLabel;

    void ShowWidget(float duration, float delay, Action onComplete = {}) override;
    void SetDoneButtonState(bool enabled);

    void OnDigitClick(int digit) { OnFilterClicked(Text() + std::to_string(digit)); }
    void OnBackSpaceClick();

    /// Enter in the field, once the field holds all that came before it.
    void OnFieldSubmitted();

    /// The keyboard's digits, Backspace and Enter work the keypad, unless the field has the keys itself.
    void OnUpdate() override;

private:
    /// The code is long enough.
    bool CanBeDone() const;
    Saved<std::string>& SavedText() const override;
    std::string Filter(const std::string& typed) const override;
    void SetText(std::string text) override;
};

} // namespace vx
