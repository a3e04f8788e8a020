// One-shot animations of a value, a position or a scale. Each lives on an object, and ends silently when that object is
// deactivated; on an inactive object it does not start. They step, and complete, in the order of their starting.
//
//     Tweens::Value(Owner(), 50, 40, [camera](float fov) { camera->FieldOfView = fov; }, {.Seconds = 0.3f});
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/tween/Easing.h"

#include <string>
#include <string_view>

namespace vx {

class Object;

struct TweenDesc {
    float Seconds = 1;
    float Delay = 0;
    Easing Curve = Easing::eExponentialOut;
    bool InGameTime = false; ///< Otherwise it runs in real time, and so goes on while the game is paused.
    std::string Name{};
    Action OnStart{}; ///< When the delay is over.
    Action OnComplete{};
};

enum class TweenKind { eValue, eMove, eScale, ePunch };

/// Names a started tween; the default names none.
struct TweenId {
    uint64_t Value = 0;
};

namespace Tweens {

TweenId Value(Object& object, float from, float to, std::function<void(float)> step, TweenDesc desc);
TweenId Value(Object& object, Color from, Color to, std::function<void(Color)> step, TweenDesc desc);

// These start from the pose that the object has when the delay is over.
TweenId MoveTo(Object& object, Vec3 localPosition, TweenDesc desc);
TweenId MoveToWorld(Object& object, Vec3 position, TweenDesc desc);
TweenId ScaleTo(Object& object, Vec3 scale, TweenDesc desc);

/// Swings the scale about RestScale, whatever the curve in desc.
TweenId Punch(Object& object, Vec3 amount, TweenDesc desc);
/// Takes this scale at once, and returns from it to the present one.
TweenId ScaleFrom(Object& object, Vec3 scale, TweenDesc desc);

// A stopped tween is gone at once, leaves its value where it stands, and does not complete.
void Stop(TweenId tween);
void Stop(const Object& object, TweenKind kind);
void Stop(const Object& object, std::string_view name);

bool IsRunning(TweenId tween);
int Count(const Object& object, TweenKind kind);
/// The local scale without the swing of a running punch, so that punches that overlap leave no trace.
Vec3 RestScale(const Object& object);

/// For the engine's frame. A tween's time starts to count with the frame after the one that made it.
void Advance();

} // namespace Tweens
} // namespace vx
