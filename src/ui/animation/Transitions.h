// One-shot animations of a widget or an object, in real seconds. Constructing one starts it, and the object may be
// dropped at once; keep it only to cancel it. Without a target nothing happens, and nothing is called back.
//
//     TweenedFadeTransition(label, 0, 1, 0.3f, 0, [this] { ShowScore(); });
#pragma once

#include "engine/tween/Tweens.h"

#include <memory>

namespace vx {

class Sprite;
class Widget;

/// The values of the `type` parameters.
namespace EaseType {
inline constexpr int In = -1;
inline constexpr int InOut = 0;
inline constexpr int Out = 1;
inline constexpr int Linear = 2;
} // namespace EaseType

/// A handle to a transition; the default one has none.
class Transition {
public:
    /// A shorter transition jumps to its end, and calls back before its constructor returns.
    static constexpr float InstantSeconds = 0.03f;

    /// Leaves the value where it stands, and calls nothing back. Stops no other transition.
    void Cancel() const;
    bool IsRunning() const;

protected:
    /// Shared with the callbacks that start the next run of a repeated transition.
    std::shared_ptr<TweenId> mTween;
};

// These three keep to a delay even when they are instant.

class TweenedFadeTransition : public Transition {
public:
    TweenedFadeTransition() = default;
    TweenedFadeTransition(Ref<Widget> widget, float from, float to, float time, float delay, Action onComplete = {});
};

class TweenFillToTransitition : public Transition {
public:
    TweenFillToTransitition(Ref<Sprite> sprite, float from, float to, float time, float delay, Action onComplete = {});
};

/// Tints the label on the widget's object.
class TweenedColorToTransition : public Transition {
public:
    TweenedColorToTransition(Ref<Widget> widget, Color to, float time, float delay, Action onComplete = {},
                             const Action& onStart = {});
};

/// Replaces the widget's running move, unless it is instant.
class TweenedPositionTransition : public Transition {
public:
    TweenedPositionTransition(Ref<Widget> widget, Vec3 to, float time, float delay, Action onComplete = {},
                              Action onStart = {}, int type = EaseType::InOut, bool isLocal = true);
};

/// Stops nothing, and is instant below 0.05 s. A `type` below 0 eases in, one above 0 eases out, and 0 is linear.
class TweenedPositionObjectTransition : public Transition {
public:
    TweenedPositionObjectTransition(Ref<Object> object, Vec3 to, float time, float delay, Action onComplete = {},
                                    Action onStart = {}, int type = 0, bool isLocal = true);
};

// These three replace the object's running scale tween, and run numRepeat times (at least once), each after the delay.

class TweenedScaleToTransition : public Transition {
public:
    TweenedScaleToTransition(Ref<Object> object, Vec3 to, float time, float delay, int numRepeat, int type,
                             Action onComplete = {}, Action onStart = {});
};

/// `easeType` is a name for EasingByName. Every run calls onStart.
class TweenedScaleFromTransition : public Transition {
public:
    TweenedScaleFromTransition(Ref<Object> object, Vec3 from, float time, float delay, int numRepeat,
                               std::string_view easeType, Action onComplete = {}, Action onStart = {});
};

/// Also makes the widget opaque.
class TweenedPunchScaleTransition : public Transition {
public:
    TweenedPunchScaleTransition(Ref<Widget> widget, Vec3 amount, float time, float delay, int numRepeat,
                                Action onComplete = {});
};

} // namespace vx
