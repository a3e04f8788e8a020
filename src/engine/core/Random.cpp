/*
 * Draws every number from Next, which advances the state once per call, so the order and count of
 * draws decide all later results. The functions in Random share one stream without a lock.
 */
#include "engine/core/Random.h"

namespace vx {

// SplitMix64. The standard distributions are left out because their results differ between libraries.
uint64_t RandomStream::Next() {
    uint64_t bits = mState += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr float Largest = (1 << 24) - 1;
    return float(Next() >> 40) / Largest;
}

int RandomStream::Range(int low, int high) {
    // Taken in 64 bits so that no pair of ints overflows. Range(5, 2) has span -3: the remainder
    // is 0 to 2, giving 5, 4 or 3. Equal bounds draw nothing from the stream.
    const int64_t span = int64_t{high} - low;
    return span == 0 ? low : int(low + int64_t(Next() >> 1) % span * (span < 0 ? -1 : 1));
}

float RandomStream::Range(float low, float high) { return low + (high - low) * Value(); }

namespace Random {

namespace {
RandomStream gStream;
}

void Seed(uint64_t seed) { gStream = RandomStream(seed); }
float Value() { return gStream.Value(); }
int Range(int low, int high) { return gStream.Range(low, high); }
float Range(float low, float high) { return gStream.Range(low, high); }

} // namespace Random
} // namespace vx
