// The interface sounds, as pages, dialogs and the HUD see them. A `time` is real seconds until the sound is stopped.
#pragma once

namespace vx {

class IMenuSoundInterface {
public:
    virtual ~IMenuSoundInterface() = default;

    virtual void PlayButtonSound() = 0;
    virtual void PlayCashRegisterSound() = 0;
    virtual void PlaySetupSound() = 0;
    virtual void PlayCashSound(float time) = 0;
    virtual void PlayGoldSound(float time) = 0;
    virtual void PlayCreditsSound(float time) = 0;
    virtual void PlayTypingSound(float time) = 0;
    virtual void PlayAchievementSound() = 0;
    /// A volume of 0 stops the tick-tock, and a negative one leaves its volume alone.
    virtual void PlayLoopedTikTakSound(bool play, float volume = -1) = 0;
};

} // namespace vx
