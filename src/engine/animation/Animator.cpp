/*
 * Finds a state by name, advances its normalised time with each update and hands that time to the
 * state's pose function.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace vx {

void Animator::Play(std::string_view name, float normalisedTime) {
    const auto state = std::ranges::find(States, name, &State::Name);
    if (state == States.end()) {
        Log::Error("The animator of {} has no state \"{}\"", Owner().Path(), name);
        return;
    }
    mPlaying = int(state - States.begin());
    MoveTo(normalisedTime);
}

void Animator::OnUpdate() {
    if (IsPlaying()) {
        // Half a second at speed 1 moves a two-second state on by 0.25.
        MoveTo(mTime + Time::Delta() * Speed / States.at(size_t(mPlaying)).Seconds);
    }
}

void Animator::MoveTo(float time) {
    const State& state = States.at(size_t(mPlaying));
    // A looping state goes from 1.25 to 0.25; another stays at 1 and still counts as playing.
    mTime = state.Loops ? Math::Wrap(time, 1) : Math::Clamp01(time);
    if (state.Pose) {
        state.Pose(Owner(), mTime);
    }
}

} // namespace vx
