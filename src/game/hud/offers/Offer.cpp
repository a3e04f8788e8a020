#include "game/hud/offers/Offer.h"

#include "engine/core/CallIfSet.h"
#include "engine/core/Time.h"
#include "engine/widgets/Sprite.h"
#include "ui/sound/IMenuSoundInterface.h"

namespace vx {

namespace {

/// A long frame takes no more than this off the rings, so that they never jump.
constexpr float LongestStep = 0.032f;
constexpr float CloseDelay = 0.2f;

} // namespace

void Offer::SetSoundInterface(IMenuSoundInterface* sound) { mSound = sound; }

void Offer::Open(Countdown countdown, Action onTimeOut) {
    Close();
    mTimeOutAnimation.Cancel();
    mIsOpen = true;
    for (const Ref<Sprite>& ring : countdown.Rings) {
        ring->SetFillAmount(1);
    }
    const Action expire = [this, onTimeOut = std::move(onTimeOut)] {
        mIsOpen = false;
        CallIfSet(onTimeOut);
    };
    const float delay = countdown.Delay;
    After(delay, [this, countdown = std::move(countdown), expire] {
        Drain(countdown);
        After(countdown.Seconds, expire);
    });
}

void Offer::Drain(const Countdown& countdown) {
    mTimeOutAnimation.Cancel();
    mTimeOutAnimation = {}; // Not paused, as an earlier run may have been.
    mTimeOutAnimation.Tick(this, countdown.Seconds + countdown.Overrun, [countdown] {
        const float step = Math::Clamp(Time::RealDelta(), countdown.ShortestStep, LongestStep) / countdown.Seconds;
        for (const Ref<Sprite>& ring : countdown.Rings) {
            ring->SetFillAmount(ring->FillAmount() - step);
        }
    });
}

void Offer::After(float delay, const Action& step) {
    if (delay > 0) {
        mPending = DelayedInvoke(this, delay, step);
    } else {
        step();
    }
}

void Offer::Close() {
    mIsOpen = false;
    mPending.Cancel();
    mAnswer.Cancel();
}

void Offer::Answer(float delay, Action action, Action close) {
    if (!mIsOpen) {
        return;
    }
    Close();
    // The click plays in real time, so the race that the offer holds stays held under it.
    if (mSound) {
        mSound->PlayButtonSound();
    }
    mAnswer = DelayedInvoke(this, delay, [this, action = std::move(action), close = std::move(close)] {
        CallIfSet(action);
        if (close) {
            DelayedInvoke(this, CloseDelay, close);
        }
    });
}

void Offer::SetCountdownPaused(bool paused) {
    paused ? mPending.Pause() : mPending.Resume();
    paused ? mTimeOutAnimation.Pause() : mTimeOutAnimation.Resume();
}

} // namespace vx
