// The full-screen house ad: a card that counts down and then closes by itself.
#pragma once

#include "platform/PlatformScreen.h"

namespace vx::ads {

enum class Format { eRewarded, eInterstitial, eAppOpen };

class AdCard final : public PlatformScreen {
public:
    static constexpr float Seconds = 5;

    AdCard(Format format, std::function<void(bool sawItOut)> onClosed)
        : mFormat(format), mOnClosed(std::move(onClosed)) {}

    bool IsRewarded() const { return mFormat == Format::eRewarded; }
    float SecondsLeft() const { return mSecondsLeft; }
    /// The close button.
    void Back() override;

    void OnUpdate() override;

    Event<> OnCountdown;

private:
    Format mFormat;
    std::function<void(bool)> mOnClosed;
    float mSecondsLeft = Seconds;
};

} // namespace vx::ads
