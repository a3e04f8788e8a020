// An animation that is authored on an object and played forward or backward, on real time. It runs while it is
// enabled, and disables itself at its end.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vx {

enum class Tweened { ePosition, eScale, eRotation, eTint, eAlpha };
enum class TweenRepeat { eOnce, eLoop, ePingPong };

struct WidgetTweenDesc {
    Tweened Property = Tweened::eScale;
    /// Local position, scale or Euler angles in xyz; a tint as Color::Rgba(); an alpha in x.
    Vec4 From{0};
    Vec4 To{1};
    float Duration = 0.3f; ///< Seconds.
    TweenRepeat Repeat = TweenRepeat::eOnce;
    bool IsEased = true; ///< Starts and stops softly.
};

class WidgetTween : public Component {
public:
    WidgetTweenDesc Desc;
    Event<> OnFinishedEvent;

    explicit WidgetTween(const WidgetTweenDesc& desc = {}) : Desc(desc) {}

    /// Both go on from where the animation stands.
    void PlayForward() { Play(1); }
    void PlayReverse() { Play(-1); }
    /// Shows From.
    void ResetToBeginning();

    void OnUpdate() override;

private:
    void Play(float direction);
    void Apply() const;

    float mProgress = 0;
    float mDirection = 1;
};

} // namespace vx
