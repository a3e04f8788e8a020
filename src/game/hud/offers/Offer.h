// What the timed offers share: rings that drain, a time-out, and one answer only, whichever comes first.
#pragma once

#include "foundation/scheduling/CoroutineThread.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "game/hud/HudTiming.h"
#include "ui/animation/PositionAnimatedEnable.h"

namespace vx {

class IMenuSoundInterface;

class Offer : public Component {
public:
    void SetSoundInterface(IMenuSoundInterface* sound);

protected:
    struct Countdown {
        std::vector<Ref<Sprite>> Rings{};
        float Seconds = 1;
        float Delay = 0;        ///< The rings stand full for this long first.
        float ShortestStep = 0; ///< The least time that a frame takes off the rings.
        /// The rings go on draining this long past the time-out, and past a hide, to catch up after long frames.
        float Overrun = 0.3f;
    };

    /// Takes answers from now on. The countdown runs, whether or not an earlier one was paused.
    void Open(Countdown countdown, Action onTimeOut);
    /// Takes answers with no countdown.
    void TakeAnswers() { mIsOpen = true; }
    /// Drops the time-out, and an answer that is still on its way. The rings run on to their end.
    void Close();
    /// The countdown's next step.
    void After(float delay, const Action& step);
    /// Unless the offer is answered already: clicks, runs the action after the delay, and `close` a moment later.
    void Answer(float delay, Action action, Action close = {});
    void SetCountdownPaused(bool paused);

private:
    void Drain(const Countdown& countdown);

    Ref<IMenuSoundInterface> mSound;
    DelayedInvoke mPending, mAnswer;
    CoroutineThread mTimeOutAnimation;
    bool mIsOpen = false;
};

} // namespace vx
