// Random numbers that are the same on every machine for one seed.
#pragma once

#include <cstdint>

namespace vx {

/// A stream of its own. Art, particles and sound use one, so that drawing never disturbs the game's numbers.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : mState(seed) {}

    uint64_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// Excludes high; gives low when the two are equal.
    int Range(int low, int high);
    /// Includes high, and accepts low > high.
    float Range(float low, float high);
    bool Chance(float probability) { return Value() < probability; }

private:
    uint64_t mState;
};

/// The game's own stream, seeded by the engine.
namespace Random {
void Seed(uint64_t seed);
float Value();
int Range(int low, int high);
float Range(float low, float high);
} // namespace Random

} // namespace vx
