/*
 * Keeps the wanted speed apart from a bit mask of holders, and sets the scale from both after a
 * change to either. Play during a hold therefore stores a speed that takes effect when the last
 * holder releases.
 */
#include "foundation/timers/GameSpeed.h"

#include "engine/core/Time.h"
#include "foundation/PerRun.h"

namespace vx::GameSpeed {

namespace {

PerRun<float> PlayScale{1};
PerRun<unsigned> Holders{0}; ///< A bit for each EHolder.

// eRacePause is 1 and eFullScreenAd is 4: with both the mask is 5, and releasing the advertisement
// leaves 1, still held.
unsigned Bit(EHolder holder) { return 1U << unsigned(holder); }

void Apply() { Time::SetScale(IsHeld() ? Time::LeastScale : PlayScale.Get()); }

} // namespace

void Play(float scale) {
    PlayScale = scale;
    Apply();
}

void Hold(EHolder holder) {
    Holders = Holders | Bit(holder);
    Apply();
}

void Release(EHolder holder) {
    Holders = Holders & ~Bit(holder);
    Apply();
}

bool IsHeld() { return Holders != 0; }
bool IsHeldBy(EHolder holder) { return (Holders & Bit(holder)) != 0; }

} // namespace vx::GameSpeed
