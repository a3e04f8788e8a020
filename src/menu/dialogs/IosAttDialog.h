// Explains, on platforms that ask for leave to track, why the question is about to come.
#pragma once

#include "menu/dialogs/SlidingPopUp.h"

namespace vx {

class IosAttDialog final : public MenuPopUp {
public:
    void FadeInUI(float time, float delay, Action onComplete, Action onNext) {
        mNextAction = std::move(onNext);
        MenuPopUp::FadeInUI(time, delay, std::move(onComplete));
    }

    void OnAcceptButtonClicked() { CloseThen(mNextAction); }

private:
    Action mNextAction;
};

} // namespace vx
