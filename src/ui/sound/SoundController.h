// A scene's player of interface sounds and music, and the keeper of the audio settings.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/Singletons.h"
#include "ui/sound/IMenuSoundInterface.h"

namespace vx {

class AudioSource;

/// Everything is silent until the scene's first SetAudioState(true).
class SoundController final : public QIVSingleManager<SoundController>, public IMenuSoundInterface {
public:
    // Each sound's volume at the player's full level, beside its source; an absent source is silent.
    float MenuBackGroundMusicLevel = 1;
    Ref<AudioSource> MenuBackGroundMusic;
    float ButtonSoundLevel = 1;
    Ref<AudioSource> ButtonSoundEffect;
    float CashRegisterSoundLevel = 1;
    Ref<AudioSource> CashRegisterSound;
    float VehicleSetupSoundLevel = 1;
    Ref<AudioSource> VehicleSetupSound;
    float CashSoundLevel = 1;
    Ref<AudioSource> CashSound;
    float CoinSoundLevel = 1;
    Ref<AudioSource> CoinSound;
    float CreditsSoundLevel = 1;
    Ref<AudioSource> CreditsSound;
    float TypingSoundLevel = 1;
    Ref<AudioSource> TypingSound;
    float AchievementSoundLevel = 1;
    Ref<AudioSource> AchievementSound;
    float GameOverTranstitionSoundLevel = 1;
    Ref<AudioSource> GameOverTranstitionSound;
    float CoinCountSoundLevel = 1;
    Ref<AudioSource> CoinCountSound;
    float CheckPointSoundLevel = 1;
    Ref<AudioSource> CheckPointSound;
    float TikTakSoundLevel = 1;
    Ref<AudioSource> TikTakSound;
    float EngineSoundLevel = 1;
    Ref<AudioSource> EngineSound;
    float CountDownSoundLevel = 1;
    Ref<AudioSource> CountDownSound;
    float CountDownLastSoundLevel = 1;
    Ref<AudioSource> CountDownLastSound;
    float ImpactSoundLevel = 1;
    Ref<AudioSource> ImpactSound;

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
    bool Play(const Ref<AudioSource>& source) const;
    void PlayFor(const Ref<AudioSource>& source, float time);

    float mSoundEffectLevel = 0; ///< 0 while effects are off.
    bool mSoundEffectEnabled = false;
    bool mAudioState = false;
    bool mAudioStateApplied = false;
    int mGameAudioSyncSuppressCount = 0;
    float mOrigAudioListenerVolume = 1;
};

} // namespace vx
