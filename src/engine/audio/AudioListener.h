// The ears of the scene, and the volume of everything that they hear.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Positional sounds are heard from the one that was enabled last.
class AudioListener final : public Component {
public:
    static AudioListener* Current();
    static float Volume();
    static void SetVolume(float volume);
    static bool IsPaused();
    static void SetPaused(bool paused);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vx
