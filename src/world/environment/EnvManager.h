// A race's surroundings: keeps the lamps' brightness in step with the camera, and holds the level of the race's sounds.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/Singletons.h"
#include "foundation/Smoothing.h"
#include "foundation/scheduling/CoroutineThread.h"
#include "world/environment/ILensFlareAdjust.h"

#include <vector>

namespace vx {

class EnvManager final : public QIVSingleManager<EnvManager> {
public:
    /// After the camera has moved.
    static constexpr int Order = 200;

    /// An adjuster that is destroyed drops out by itself.
    void Add(ILensFlareAdjust& adjuster);
    void Remove(const ILensFlareAdjust& adjuster);
    int AdjusterCount() const { return int(mLensFlareList.size()); }

    /// What every sound of the race multiplies its volume by: 0 to 1, and 0 while the audio state is off.
    float GetSmoothSoundLevel() const { return mAudioState ? mSmoothSoundVolume : 0; }
    /// Fades in about that many real seconds.
    void SetSoundLevelSmoothly(float level, float seconds);
    void SetSmoothSoundLevel(float level) { mSmoothSoundVolume = level; }
    bool AudioState() const { return mAudioState; }
    void SetAudioState(bool state) { mAudioState = state; }

    void OnAfterFrame() override;

private:
    std::vector<Ref<ILensFlareAdjust>> mLensFlareList;
    CoroutineThread mSoundVolumeThread;
    float mSmoothSoundVolume = 0;
    QIVSmoothDamp mSoundVolumeDamp;
    bool mAudioState = false;
};

} // namespace vx
