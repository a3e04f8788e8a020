/*
 * Carries the typed text from the field to the saved value and the caller's answer, both of which
 * wait until the pop-up has slid out.
 */
#include "menu/dialogs/TextPrompt.h"

#include "engine/widgets/controls/TextInput.h"

namespace vx {

void TextPrompt::OnFirstFrame() {
    SetText(SavedText().Get());
    SetUpPopUp();
}

void TextPrompt::FadeInUI(float time, float delay, Action onComplete, Answer onDone) {
    mOnDoneAction = std::move(onDone);
    MenuPopUp::FadeInUI(time, delay, std::move(onComplete));
}

void TextPrompt::SetText(std::string text) {
    mText = std::move(text);
    if (Input) {
        Input->SetText(mText);
    }
}

void TextPrompt::OnCloseButtonClicked() {
    CloseThen([this] { Report(""); });
}

void TextPrompt::OnDoneButtonClicked() {
    // Copies the text at the click, so typing during the slide does not change what is saved.
    CloseThen([this, text = mText] {
        SavedText().Set(text);
        Report(text);
    });
}

void TextPrompt::Report(const std::string& text) const {
    // Runs a copy, because the answer may open the prompt again and replace the stored function
    // while it is running.
    if (const Answer answer = mOnDoneAction) {
        answer(text);
    }
    OnClosedEvent.Fire();
}

} // namespace vx
