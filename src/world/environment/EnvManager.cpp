/*
 * Adjusts the registered lamps and flares after each frame unless the game is paused from outside,
 * and separately fades the level of the race's sounds.
 */
#include "world/environment/EnvManager.h"

#include "engine/core/Time.h"
#include "foundation/config/Game.h"

#include <algorithm>

namespace vx {

void EnvManager::Add(ILensFlareAdjust& adjuster) {
    if (std::ranges::none_of(mLensFlareList, [&](const auto& entry) { return entry == &adjuster; })) {
        mLensFlareList.emplace_back(adjuster);
    }
}

void EnvManager::Remove(const ILensFlareAdjust& adjuster) { std::erase(mLensFlareList, &adjuster); }

void EnvManager::OnAfterFrame() {
    std::erase(mLensFlareList, nullptr);
    // By index: an adjuster may switch on an object that registers another.
    for (size_t i = 0; i < mLensFlareList.size() && !Config::Game::ExternalPause; ++i) {
        // Destroyed entries were erased above, but an adjuster may also go during this pass.
        if (ILensFlareAdjust* adjuster = mLensFlareList[i].Get()) {
            adjuster->AdjustBrightness();
        }
    }
}

void EnvManager::SetSoundLevelSmoothly(float level, float seconds) {
    constexpr float SettlingSeconds = 0.2f;
    // A new fade replaces a running one and starts from the level reached so far; otherwise two
    // would pull the level both ways.
    mSoundVolumeThread.Cancel();
    mSoundVolumeThread.Tick(
        this, seconds + SettlingSeconds,
        [this, level, seconds] {
            // Damping only nears its target, so the last callback sets the level exactly.
            mSmoothSoundVolume = mSoundVolumeDamp.SmoothDamp(mSmoothSoundVolume, level, seconds,
                                                             QIVSmoothDamp::NoSpeedLimit, Time::RealDelta());
        },
        [this, level] { mSmoothSoundVolume = level; });
}

} // namespace vx
