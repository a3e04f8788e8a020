// The game's clocks. They move only when the engine runs a frame, so a script gives the same run every time.
#pragma once

#include <cstdint>

namespace vx::Time {

/// A longer frame counts as this many seconds of game time, so that a hitch cannot throw a car through another.
inline constexpr float LongestFrame = 1.0f / 3.0f;
/// The steering filters work per frame, so the game never runs faster than this.
inline constexpr int MaxFrameRate = 60;

/// This frame's seconds of game time: capped, then scaled. Inside a physics step, the step.
float Delta();
/// This frame's real seconds, neither capped nor scaled.
float RealDelta();
/// Delta(), averaged over the last few frames.
float SmoothDelta();
/// Seconds of game time since the start.
double Now();
/// Real seconds since the start.
double RealNow();
/// 1 during the first frame.
int64_t FrameCount();

/// The least time scale: game time crawls but never stops, as what moves with it divides by the scale.
inline constexpr float LeastScale = 0.00001f;

float Scale();
/// Takes effect from the next frame. A scale below LeastScale, or none at all, is taken as LeastScale.
void SetScale(float scale);
float PhysicsStep();
void SetPhysicsStep(float seconds);
int TargetFrameRate();
/// Held to MaxFrameRate; 0 or less means that too.
void SetTargetFrameRate(int framesPerSecond);

// For the engine's frame.
void Reset();
void BeginFrame(float realSeconds, bool gameTimeRuns);
/// Takes one step from the game time owed to physics; false, leaving the physics phase, when none is due.
bool NextPhysicsStep();

} // namespace vx::Time
