/*
 * Runs short animations on objects from one shared list. The public functions wrap their effect in
 * a function of the curve's value and pass it to Start, which appends a tween; Advance then steps
 * the tweens in the order they were started. Removal goes through EndWhere, which also marks the
 * tween as ended, so a step or a loop that still holds it can tell. The list has no lock, so all
 * calls belong on one thread.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <optional>

namespace vx::Tweens {

namespace {

/// Frame times are floats, so a sum that should reach a duration may fall short of it by this many seconds.
constexpr double ClockTolerance = 1e-6;

// Held by shared pointer, so a tween that its own callback stops still exists until Advance is
// done with it.
struct Tween {
    uint64_t Id = 0;
    Ref<Object> Target;
    TweenKind Kind = TweenKind::eValue;
    TweenDesc Desc;
    std::function<void(float)> Apply; ///< Takes the curve's value.
    std::optional<Vec3> RestScale;    ///< Of a punch.
    int64_t FrameMade = 0;
    double Elapsed = 0;
    bool HasStarted = false;
    bool HasEnded = false;
};

std::vector<std::shared_ptr<Tween>> sRunning;
uint64_t sLastId = 0;

// The mark outlasts the removal for whoever still holds the tween. Assigning it cannot clear an
// earlier mark, as marked tweens leave the list in the same call.
template <class Test> void EndWhere(Test test) {
    for (const auto& tween : sRunning) {
        tween->HasEnded = test(*tween);
    }
    std::erase_if(sRunning, [](const auto& tween) { return tween->HasEnded; });
}

/// Ends an object's tweens at the moment of its deactivation, even if it is active again before their next step.
class TweenHost final : public Component {
public:
    void OnDisable() override {
        // Tweens whose target is gone are cleared out on the same occasion.
        EndWhere([this](const Tween& tween) { return !tween.Target || tween.Target == &Owner(); });
    }
};

// Gives an empty id, and drops the callbacks unused, when the object is inactive or scenes are
// being torn down. Otherwise the new tween is the last in the list, which Punch relies on.
TweenId Start(Object& object, TweenKind kind, TweenDesc desc, std::function<void(float)> apply) {
    if (!object.IsActive() || Scenes::IsTearingDown()) {
        return {};
    }
    if (!object.Get<TweenHost>()) {
        object.Add<TweenHost>();
    }
    auto& tween = *sRunning.emplace_back(std::make_shared<Tween>());
    tween.Id = ++sLastId;
    tween.Target = object;
    tween.Kind = kind;
    tween.Desc = std::move(desc);
    tween.Apply = std::move(apply);
    tween.FrameMade = Time::FrameCount();
    return {tween.Id};
}

/// Lands exactly on `to`, and lets a curve overshoot.
template <class T> T Blend(const T& from, const T& to, float amount) {
    return amount == 1 ? to : from + (to - from) * amount;
}

using PoseGetter = const Vec3& (Object::*)() const;
using PoseSetter = void (Object::*)(Vec3);

/// The tween ends with its object, so the object outlives this step function.
std::function<void(float)> Towards(Object& object, PoseGetter get, PoseSetter set, Vec3 to) {
    // The starting pose is taken at the first call, after any delay, and kept in the function from
    // then on. A move that is delayed until another has finished therefore sets out from where
    // that one ended.
    return [&object, get, set, to, from = std::optional<Vec3>()](float amount) mutable {
        from = from.value_or((object.*get)());
        (object.*set)(Blend(*from, to, amount));
    };
}

// OnStart and Apply may stop this very tween, so HasEnded is tested again after each of them.
void Step(Tween& tween) {
    const TweenDesc& desc = tween.Desc;
    tween.Elapsed += desc.InGameTime ? Time::Delta() : Time::RealDelta();
    // Time beyond the delay counts towards the curve: with a delay of 0.5 and 0.52 elapsed, the
    // curve starts at 0.02 seconds.
    const double seconds = tween.Elapsed - desc.Delay;
    if (seconds < -ClockTolerance) {
        return;
    }
    if (!std::exchange(tween.HasStarted, true) && desc.OnStart) {
        desc.OnStart();
    }
    // A duration of 0 is over at its first step after the delay, so the division below is not
    // reached.
    const bool isOver = seconds >= desc.Seconds - ClockTolerance;
    if (!tween.HasEnded) {
        tween.Apply(Ease(desc.Curve, isOver ? 1.0f : float(seconds / desc.Seconds)));
    }
    if (isOver && !tween.HasEnded) {
        // Taken off the list before OnComplete, so the callback finds it no longer running and can
        // start a successor.
        Stop({tween.Id});
        if (desc.OnComplete) {
            desc.OnComplete();
        }
    }
}

} // namespace

TweenId Value(Object& object, float from, float to, std::function<void(float)> step, TweenDesc desc) {
    return Start(object, TweenKind::eValue, std::move(desc),
                 [from, to, step = std::move(step)](float amount) { step(Blend(from, to, amount)); });
}

TweenId Value(Object& object, Color from, Color to, std::function<void(Color)> step, TweenDesc desc) {
    return Start(object, TweenKind::eValue, std::move(desc),
                 [from, to, step = std::move(step)](float amount) { step(Blend(from, to, amount)); });
}

TweenId MoveTo(Object& object, Vec3 localPosition, TweenDesc desc) {
    return Start(object, TweenKind::eMove, std::move(desc),
                 Towards(object, &Object::LocalPosition, &Object::SetLocalPosition, localPosition));
}

TweenId MoveToWorld(Object& object, Vec3 position, TweenDesc desc) {
    return Start(object, TweenKind::eMove, std::move(desc),
                 Towards(object, &Object::Position, &Object::SetPosition, position));
}

TweenId ScaleTo(Object& object, Vec3 scale, TweenDesc desc) {
    return Start(object, TweenKind::eScale, std::move(desc),
                 Towards(object, &Object::LocalScale, &Object::SetLocalScale, scale));
}

// Replaces the curve that the caller chose, since the scale returns to rest only if the curve ends
// at 0. The rest is looked up before the start: if a punch from 1 has the scale at 1.12, a second
// one still swings about 1 and the object does not grow with repeated punches.
TweenId Punch(Object& object, Vec3 amount, TweenDesc desc) {
    desc.Curve = Easing::ePunch;
    const Vec3 rest = RestScale(object);
    const TweenId punch = Start(object, TweenKind::ePunch, std::move(desc),
                                [&object, amount, rest](float swing) { object.SetLocalScale(rest + amount * swing); });
    // If Start refused, the last tween in the list would be another one, or there would be none.
    if (IsRunning(punch)) {
        sRunning.back()->RestScale = rest;
    }
    return punch;
}

TweenId ScaleFrom(Object& object, Vec3 scale, TweenDesc desc) {
    // Start would refuse an inactive object, and it would be left at `scale`.
    if (!object.IsActive()) {
        return {};
    }
    const Vec3 present = object.LocalScale();
    // Set at once, so the object already has this scale during a delay, and ScaleTo finds it as
    // its starting pose.
    object.SetLocalScale(scale);
    return ScaleTo(object, present, std::move(desc));
}

// The target keeps the value last applied, and no callback is called. An id that is no longer
// running matches nothing.
void Stop(TweenId tween) {
    EndWhere([tween](const Tween& other) { return other.Id == tween.Value; });
}

void Stop(const Object& object, TweenKind kind) {
    EndWhere([&](const Tween& tween) { return tween.Target == &object && tween.Kind == kind; });
}

void Stop(const Object& object, std::string_view name) {
    EndWhere([&](const Tween& tween) { return tween.Target == &object && tween.Desc.Name == name; });
}

bool IsRunning(TweenId tween) {
    return std::ranges::any_of(sRunning, [tween](const auto& other) { return other->Id == tween.Value; });
}

int Count(const Object& object, TweenKind kind) {
    return int(std::ranges::count_if(
        sRunning, [&](const auto& tween) { return tween->Target == &object && tween->Kind == kind; }));
}

// While a punch runs, the present scale is somewhere in its swing, so the scale noted at its start
// is given instead.
Vec3 RestScale(const Object& object) {
    for (const auto& tween : sRunning) {
        if (tween->RestScale && tween->Target == &object) {
            return *tween->RestScale;
        }
    }
    return object.LocalScale();
}

// Tweens started by a callback are not in the snapshot and wait for a later call. Those stopped by
// one are still in it, and are skipped by their mark.
void Advance() {
    // A snapshot, as callbacks start and stop tweens.
    for (const auto& tween : std::vector(sRunning)) {
        const Object* target = tween->Target.Get();
        if (!target || !target->IsActive()) {
            Stop({tween->Id});
        }
        // The order matters: a tween without a target has just been marked as ended, so the null
        // target is not dereferenced. A held object's tweens gain no elapsed time, and a new tween
        // takes no step in the frame that made it.
        if (tween->HasEnded || target->IsHeld() || tween->FrameMade == Time::FrameCount()) {
            continue;
        }
        try {
            Step(*tween);
        } catch (const std::exception& exception) {
            // A standard exception from a callback ends only its own tween; the others still get
            // their step.
            Stop({tween->Id});
            Log::Exception("a tween", exception);
        }
    }
}

} // namespace vx::Tweens
