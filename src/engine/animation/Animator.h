// Plays one named state at a time on its object, in game time.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

class Animator : public Component {
public:
    struct State {
        std::string Name;
        float Seconds = 1;
        bool Loops = true;
        /// Poses the animator's object, or what lies below it, for a normalised time from 0 to 1.
        std::function<void(Object& root, float time)> Pose;
    };

    explicit Animator(std::vector<State> states = {}) : States(std::move(states)) {}

    /// Poses at once. An unknown name logs an error and changes nothing.
    void Play(std::string_view name, float normalisedTime = 0);
    /// Leaves the pose as it is.
    void Stop() { mPlaying = -1; }
    bool IsPlaying() const { return mPlaying >= 0; }
    float NormalisedTime() const { return mTime; }

    void OnUpdate() override;

    std::vector<State> States;
    float Speed = 1;

private:
    void MoveTo(float time);

    int mPlaying = -1;
    float mTime = 0;
};

} // namespace vx
