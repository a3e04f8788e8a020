// A line of text that the player edits. A click gives it the keyboard; Enter, Escape or a press elsewhere take it back.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/widgets/Label.h"

#include <cstdint>

namespace vx {

class TextInput : public Widget {
public:
    Ref<Label> Caption;      ///< Shows the text.
    Ref<Widget> Placeholder; ///< Optional: shown while there is no text and no focus.
    Ref<Widget> Caret;       ///< Optional: a sibling of the caption that blinks where typing goes.
    Ref<Widget> FocusMark;   ///< Optional: shown while it has the focus.
    size_t MaxLength = 64;   ///< In characters.

    /// The player edited the text. A handler may call SetText to filter it.
    Event<const std::string&> OnChangeEvent;
    /// The player pressed Enter.
    Event<const std::string&> OnSubmitEvent;
    Event<bool> OnFocusEvent;

    TextInput() { SetTakesPointer(true); }

    /// The input that has the keyboard, if any.
    static TextInput* Focused();

    const std::string& Text() const { return mText; }
    /// Raises nothing.
    void SetText(std::string_view text);
    bool HasFocus() const { return Focused() == this; }
    void SetFocus(bool focus);
    /// Whether it had the keyboard as this frame's keys came to it, even if Enter or Escape then took it back.
    bool TookKeysThisFrame() const;

    void OnEnable() override { Refresh(); }
    void OnUpdate() override;
    void OnDisable() override { SetFocus(false); }

protected:
    void HandlePress(bool pressed) override;

private:
    void HandleKey(Key key);
    /// Replaces `count` characters from `first`, as the player's edit.
    void Replace(size_t first, size_t count, std::string_view typed);
    void Refresh();

    std::string mText;
    size_t mCaret = 0; ///< In characters.
    double mBlinkStart = 0;
    int64_t mKeysFrame = -1; ///< The last frame whose keys it took.
};

} // namespace vx
