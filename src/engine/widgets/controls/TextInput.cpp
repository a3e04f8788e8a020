/*
 * Edits a line of UTF-8 text with a caret that counts characters, not bytes. One static reference
 * names the focused input, and OnUpdate feeds the frame's events to that input alone. Player edits
 * go through Replace and SetText, which update the caption, and Refresh then shows or hides the
 * placeholder, caret and focus mark.
 */
#include "engine/widgets/controls/TextInput.h"

#include "engine/core/Time.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/pointer/Pointing.h"

namespace vx {
namespace {

constexpr double BlinkSeconds = 1;
constexpr char32_t Delete = 0x7F;

Ref<TextInput> sFocused;

void Show(const Ref<Widget>& widget, bool shown) {
    if (widget) {
        widget->SetAlpha(shown ? 1 : 0);
    }
}

} // namespace

TextInput* TextInput::Focused() { return sFocused.Get(); }

void TextInput::SetText(std::string_view text) {
    // A caret at the end stays at the end; one inside the text keeps its index, cut to the new
    // length.
    const bool wasAtEnd = mCaret >= Utf8::Length(mText);
    mText = text;
    mCaret = wasAtEnd ? Utf8::Length(mText) : std::min(mCaret, Utf8::Length(mText));
    if (Caption) {
        Caption->SetText(mText);
    }
    Refresh();
}

void TextInput::SetFocus(bool focus) {
    if (focus == HasFocus() || (focus && !IsRunning())) {
        return;
    }
    // The old holder lets go first, so its focus event comes before this one's, and the device's
    // text input that it turns off is turned on again below.
    if (focus && sFocused) {
        sFocused->SetFocus(false);
    }
    sFocused = focus ? this : nullptr;
    mCaret = Utf8::Length(mText);
    mBlinkStart = Time::RealNow();
    Device::Current().SetTextInput(focus);
    Refresh();
    OnFocusEvent.Fire(focus);
}

void TextInput::HandlePress(bool pressed) {
    if (pressed && !HasFocus()) {
        SetFocus(true);
    } else if (pressed && Caption) {
        // Back from the end, to the gap between characters that is nearest to the pointer.
        const float x = Caption->ScreenToLocal(Pointing::LastPosition()).x;
        mCaret = Utf8::Length(mText);
        // With gaps at 0, 10 and 20 and the pointer at 12, 12 < 15 steps from 2 to 1, and 12 < 5
        // fails, so the caret stays at 1.
        while (mCaret > 0 && x < (Caption->CharacterX(mCaret - 1) + Caption->CharacterX(mCaret)) / 2) {
            --mCaret;
        }
    }
    Widget::HandlePress(pressed);
}

bool TextInput::TookKeysThisFrame() const { return mKeysFrame == Time::FrameCount(); }

void TextInput::OnUpdate() {
    if (!HasFocus()) {
        return;
    }
    mKeysFrame = Time::FrameCount();
    for (const InputEvent& event : Input::Events()) {
        // The focus is asked for again at each event, since Enter or Escape may drop it midway
        // through the frame.
        if (const auto* key = std::get_if<KeyEvent>(&event); key && key->IsDown && HasFocus()) {
            HandleKey(key->Which);
        } else if (const auto* typed = std::get_if<TextEvent>(&event); typed && HasFocus()) {
            Replace(mCaret, 0, typed->Text);
        }
    }
    Refresh();
}

void TextInput::HandleKey(Key key) {
    const size_t length = Utf8::Length(mText);
    const size_t before = mCaret > 0 ? mCaret - 1 : 0;
    const bool withControl = Input::IsHeld(Key::eLeftControl) || Input::IsHeld(Key::eRightControl);
    mBlinkStart = Time::RealNow();
    switch (key) {
    case Key::eLeft: mCaret = before; break;
    case Key::eRight: mCaret = std::min(mCaret + 1, length); break;
    case Key::eHome: mCaret = 0; break;
    case Key::eEnd: mCaret = length; break;
    case Key::eBackspace: Replace(before, mCaret - before, {}); break;
    case Key::eDelete: Replace(mCaret, 1, {}); break;
    // Without Control this inserts nothing, as typed letters come in through TextEvent.
    case Key::eV: Replace(mCaret, 0, withControl ? Device::Current().Clipboard() : std::string()); break;
    case Key::eEscape: SetFocus(false); break;
    case Key::eEnter:
        OnSubmitEvent.Fire(std::string(mText));
        SetFocus(false);
        break;
    default: break;
    }
}

void TextInput::Replace(size_t first, size_t count, std::string_view typed) {
    const std::u32string before = Utf8::Decode(mText);
    std::u32string text = before;
    // An index beyond the length would throw, so the caret must stay within the text. At the very
    // end Delete removes nothing.
    text.erase(first, count);
    std::u32string added = Utf8::Decode(typed);
    // Pasted line breaks and tabs go too, which keeps the text on one line.
    std::erase_if(added, [](char32_t c) { return c < ' ' || c == Delete || c == Utf8::Replacement; });
    // With 62 of 64 characters taken, a paste of 5 keeps 2. The inner min stops the unsigned
    // difference from wrapping when SetText has stored more than MaxLength.
    added.resize(std::min(added.size(), MaxLength - std::min(MaxLength, text.size())));
    text.insert(first, added);
    if (text != before) {
        SetText(Utf8::Encode(text));
        // Comes after SetText, which moves the caret by its own rule, and before the event, whose
        // handler may move it again.
        mCaret = first + added.size();
        // A copy, since a handler may set the text.
        OnChangeEvent.Fire(std::string(mText));
    }
}

void TextInput::Refresh() {
    Show(Placeholder, !HasFocus() && (Caption ? Caption->Text() : mText).empty());
    Show(FocusMark, HasFocus());
    Show(Caret, HasFocus() && std::fmod(Time::RealNow() - mBlinkStart, BlinkSeconds) < BlinkSeconds / 2);
    if (HasFocus() && Caret && Caption) {
        Caret->Owner().SetLocalPosition(Caption->Owner().LocalPosition() + Vec3(Caption->CharacterX(mCaret), 0, 0));
    }
}

} // namespace vx
