// Presents the privacy terms. Whoever opens it decides what accepting and reading them mean.
#pragma once

#include "contracts/IPrivacyDialog.h"
#include "menu/dialogs/SlidingPopUp.h"

namespace vx {

class PrivacyDialog final : public MenuPopUp, public IPrivacyDialog {
public:
    void FadeInUI(float time, float delay, Action onComplete, Action onAccept, Action onReadPrivacy);
    bool IsOpen() const override { return MenuPopUp::IsOpen(); }

    void OnAcceptButtonClicked() { CloseThen(mAcceptAction); }
    /// Leaves the dialog open.
    void OnPrivacyPolicyButtonClicked();
    void OnQuitButtonClicked() override;

private:
    Action mAcceptAction, mReadPrivacy;
};

} // namespace vx
