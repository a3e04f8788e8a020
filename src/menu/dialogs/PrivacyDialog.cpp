/*
 * Holds the caller's two actions from the moment the dialog opens and runs them from its buttons,
 * while quitting goes to the engine half a second after the click.
 */
#include "menu/dialogs/PrivacyDialog.h"

#include "engine/Engine.h"
#include "engine/core/CallIfSet.h"
#include "foundation/scheduling/DelayedInvoke.h"

namespace vx {

void PrivacyDialog::FadeInUI(float time, float delay, Action onComplete, Action onAccept, Action onReadPrivacy) {
    mAcceptAction = std::move(onAccept);
    mReadPrivacy = std::move(onReadPrivacy);
    MenuPopUp::FadeInUI(time, delay, std::move(onComplete));
}

void PrivacyDialog::OnPrivacyPolicyButtonClicked() {
    PlayButtonSound();
    CallIfSet(mReadPrivacy);
}

void PrivacyDialog::OnQuitButtonClicked() {
    constexpr float QuitDelay = 0.5f;
    PlayButtonSound();
    DelayedInvoke(this, QuitDelay, &Engine::RequestQuit);
}

} // namespace vx
