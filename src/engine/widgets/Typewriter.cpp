/*
 * Turns the real seconds since it was enabled, or since the label's text last changed, into a
 * count of visible characters, capped at the text's length in bytes: 0.5 seconds at 20 gives 10.
 */
#include "engine/widgets/Typewriter.h"

#include "engine/core/Time.h"
#include "engine/widgets/Label.h"

namespace vx {

void Typewriter::OnEnable() {
    mSeconds = 0;
    Show(0);
}

void Typewriter::OnAfterFrame() {
    const Label* label = Owner().Get<Label>();
    if (label && label->Text() != mText) {
        mText = label->Text();
        mSeconds = 0;
    }
    mSeconds += Time::RealDelta();
    Show(int(std::min(mSeconds * CharactersPerSecond, float(mText.size()))));
}

void Typewriter::OnDisable() { Show(-1); }

void Typewriter::Show(int characters) const {
    if (auto* label = Owner().Get<Label>()) {
        label->SetVisibleCharacters(characters);
    }
}

} // namespace vx
