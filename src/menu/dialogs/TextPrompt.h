// A pop-up that asks for one short text, and saves it when the player confirms.
#pragma once

#include "menu/dialogs/SlidingPopUp.h"
#include "player/store/Saved.h"

#include <string>

namespace vx {

class TextInput;

class TextPrompt : public MenuPopUp {
public:
    /// Gets the empty text when the pop-up was closed instead.
    using Answer = std::function<void(const std::string&)>;

    Event<> OnClosedEvent; ///< After the answer.
    Ref<TextInput> Input;

    void FadeInUI(float time, float delay, Action onComplete, Answer onDone);
    /// As it stands in the field, confirmed or not.
    const std::string& Text() const { return mText; }

    /// The player typed.
    void OnFilterClicked(const std::string& typed) { SetText(Filter(typed)); }
    void OnCloseButtonClicked();
    void OnDoneButtonClicked();

    void OnFirstFrame() override;

protected:
    virtual Saved<std::string>& SavedText() const = 0;
    virtual std::string Filter(const std::string& typed) const = 0;
    virtual void SetText(std::string text);

private:
    void Report(const std::string& text) const;

    Answer mOnDoneAction;
    std::string mText;
};

} // namespace vx
