// Animations that are set up with a screen and stay on their object: a pulsing button, a spinner, a badge that pops in.
//
//     auto& pulse = button.Add<ScaleTween>(Vec3{1}, Vec3{1.1f}, TweenTiming{.Repeat = TweenRepeat::eBackAndForth});
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"

namespace vx {

enum class TweenRepeat { eOnce, eLoop, eBackAndForth };

struct TweenTiming {
    float Seconds = 1;
    float Delay = 0; ///< Before each start.
    Easing Curve = Easing::eLinear;
    TweenRepeat Repeat = TweenRepeat::eOnce;
};

/// It runs, in real time, while it is enabled, as it is at first; one that plays once disables itself at its end.
class PropertyTween : public Component {
public:
    TweenTiming Timing;
    /// At either end of a tween that plays once.
    Event<> OnFinished;

    /// Runs on from where it stands, towards the end or towards the beginning.
    void Play() { Run(true); }
    void PlayBackward() { Run(false); }
    /// Jumps to a progress from 0 to 1, and shows it.
    void Seek(float progress);
    void Rewind() { Seek(0); }

    void OnUpdate() override;

protected:
    explicit PropertyTween(const TweenTiming& timing) : Timing(timing) {}

    /// Shows the value that lies `amount` of the way from the beginning to the end.
    virtual void Apply(float amount) = 0;

private:
    void Run(bool forward);

    float mProgress = 0;
    float mWaited = 0;
    bool mForward = true;
};

/// Between two values of T.
template <class T> class RangeTween : public PropertyTween {
public:
    RangeTween(T from, T to, const TweenTiming& timing = {}) : PropertyTween(timing), From(from), To(to) {}

    T From;
    T To;

protected:
    T ValueAt(float amount) const { return From + (To - From) * amount; }
};

/// Of the local position.
class PositionTween final : public RangeTween<Vec3> {
    using RangeTween::RangeTween;
    void Apply(float amount) override;
};

class ScaleTween final : public RangeTween<Vec3> {
    using RangeTween::RangeTween;
    void Apply(float amount) override;
};

/// Of the local Euler angles, each by itself, so 0 to 360 is a whole turn.
class RotationTween final : public RangeTween<Vec3> {
    using RangeTween::RangeTween;
    void Apply(float amount) override;
};

} // namespace vx
