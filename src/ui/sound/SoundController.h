// A scene's player of interface sounds and music, and the keeper of the audio settings.
#pragma once

#include "engine/core/Event.h"
#include "foundation/Singletons.h"
#include "ui/sound/IMenuSoundInterface.h"

namespace vx {

class AudioSource;

/// Everything is silent until the scene's first SetAudioState(true).
class SoundController final : public QIVSingleManager<SoundController>, public IMenuSoundInterface {
public:
    struct Sound {
        Ref<AudioSource> Source; ///< An absent source is silent.
        float Level = 1;         ///< Its volume when the player's level is full.
    };

    Sound MenuBackGroundMusic;
    Sound ButtonSoundEffect;
    Sound CashRegisterSound;
    Sound VehicleSetupSound;
    Sound CashSound;
    Sound CoinSound;
    Sound CreditsSound;
    Sound TypingSound;
    Sound AchievementSound;
    Sound GameOverTranstitionSound;
    Sound CoinCountSound;
    Sound CheckPointSound;
    Sound TikTakSound;
    Sound EngineSound;
    Sound CountDownSound;
    Sound CountDownLastSound;
    Sound ImpactSound;

    Event<bool> OnAudioStateChanged;

    /// Switches all audio on or off, and applies the saved levels.
    void SetAudioState(bool state);
    bool AudioEnabled() const { return mAudioState; }
    /// Levels run from 0 to 1, and are saved.
    void SetMusicLevel(float level);
    void SetSoundEffectLevel(float level);
    void SetMusicEnabledState(bool enabled);

    // For a host page that follows the game's audio state; no host does so here.
    void BeginGameAudioSyncSuppression() { ++mGameAudioSyncSuppressCount; }
    void EndGameAudioSyncSuppression();
    void UpdateMSGameAudioSync() {}
    void RefreshGameAudioSync() {}

    void PlayButtonSound() override { Play(ButtonSoundEffect); }
    void PlayCashRegisterSound() override { Play(CashRegisterSound); }
    void PlaySetupSound() override { Play(VehicleSetupSound); }
    void PlayCashSound(float time) override { PlayFor(CashSound, time); }
    void PlayGoldSound(float time) override { PlayFor(CoinSound, time); }
    void PlayCreditsSound(float time) override { PlayFor(CreditsSound, time); }
    void PlayTypingSound(float time) override { PlayFor(TypingSound, time); }
    void PlayAchievementSound() override { Play(AchievementSound); }
    void PlayLoopedTikTakSound(bool play, float volume = -1) override;
    void PlayGameOverTranstitionSound() { Play(GameOverTranstitionSound); }
    void PlayEngineSound() { Play(EngineSound); }
    void PlayCheckPointSound() { Play(CheckPointSound); }
    void PlayCountDownSound() { Play(CountDownSound); }
    void PlayCountDownLastSound() { Play(CountDownLastSound); }
    void PlayImpactSound() { Play(ImpactSound); }
    void PlayCoinCountSound(bool play);

    void OnFirstFrame() override;

private:
    /// False when nothing plays.
    bool Play(const Sound& sound) const;
    void PlayFor(const Sound& sound, float time);

    float mSoundEffectLevel = 0; ///< 0 while effects are off.
    bool mSoundEffectEnabled = false;
    bool mAudioState = false;
    bool mAudioStateApplied = false;
    int mGameAudioSyncSuppressCount = 0;
    float mOrigAudioListenerVolume = 1;
};

} // namespace vx
