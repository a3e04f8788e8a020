// The form that asks whether the player agrees to see ads.
#pragma once

#include "platform/PlatformScreen.h"

namespace vx::consent {

class ConsentForm final : public PlatformScreen {
public:
    explicit ConsentForm(std::function<void(bool agreed)> onAnswer) : mOnAnswer(std::move(onAnswer)) {}

    void Answer(bool agreed) {
        if (Dismiss()) {
            mOnAnswer(agreed);
        }
    }
    /// The answer is kept for good, so a stray key must not give one.
    void Back() override {}

private:
    std::function<void(bool)> mOnAnswer;
};

} // namespace vx::consent
