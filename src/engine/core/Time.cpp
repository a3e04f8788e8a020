/*
 * Turns each frame's real seconds into game time and into time owed to physics, all held in one
 * State. BeginFrame runs once per frame; NextPhysicsStep is then called until it returns false,
 * and in between Delta reports the physics step instead of the frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace vx::Time {

namespace {

constexpr float SmoothingWeight = 0.2f;
constexpr float ShortestPhysicsStep = 0.001f;

struct State {
    float Delta = 0;
    float RealDelta = 0;
    float SmoothDelta = 0;
    double Now = 0;
    double RealNow = 0;
    int64_t FrameCount = 0;
    float Scale = 1;
    float PhysicsStep = 0.02f;
    double PhysicsOwed = 0;
    bool InPhysicsStep = false;
    int TargetFrameRate = MaxFrameRate;
};
State gState;

} // namespace

float Delta() { return gState.InPhysicsStep ? gState.PhysicsStep : gState.Delta; }
float RealDelta() { return gState.RealDelta; }
float SmoothDelta() { return gState.SmoothDelta; }
double Now() { return gState.Now; }
double RealNow() { return gState.RealNow; }
int64_t FrameCount() { return gState.FrameCount; }
float Scale() { return gState.Scale; }
// With this argument order std::max returns LeastScale for NaN too.
void SetScale(float scale) { gState.Scale = std::max(LeastScale, scale); }
float PhysicsStep() { return gState.PhysicsStep; }
// The floor also keeps the stepping loop finite, as a step of 0 would be due forever.
void SetPhysicsStep(float seconds) { gState.PhysicsStep = std::max(ShortestPhysicsStep, seconds); }
int TargetFrameRate() { return gState.TargetFrameRate; }

void SetTargetFrameRate(int framesPerSecond) {
    gState.TargetFrameRate = framesPerSecond > 0 ? std::min(framesPerSecond, MaxFrameRate) : MaxFrameRate;
}

void Reset() { gState = {}; }

void BeginFrame(float realSeconds, bool gameTimeRuns) {
    State& s = gState;
    s.RealDelta = std::max(0.0f, realSeconds);
    s.RealNow += s.RealDelta;
    // At scale 1, a frame of 0.5 s counts as a third of a second, enough for 16 physics steps of
    // 0.02; the rest stays owed to the next frame.
    s.Delta = gameTimeRuns ? std::min(s.RealDelta, LongestFrame) * s.Scale : 0;
    s.Now += s.Delta;
    s.PhysicsOwed += s.Delta;
    if (gameTimeRuns) {
        s.SmoothDelta += (s.Delta - s.SmoothDelta) * (s.FrameCount == 0 ? 1 : SmoothingWeight);
    }
    ++s.FrameCount;
}

bool NextPhysicsStep() {
    gState.InPhysicsStep = gState.PhysicsOwed >= gState.PhysicsStep;
    if (gState.InPhysicsStep) {
        gState.PhysicsOwed -= gState.PhysicsStep;
    }
    return gState.InPhysicsStep;
}

} // namespace vx::Time
