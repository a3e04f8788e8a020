#include "ui/sound/SoundController.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "player/PlayerData.h"

namespace vx {

namespace {

/// Below this a level means off; the music is off at exactly this level too.
constexpr float AudibleLevel = 0.05f;

void Stop(const SoundController::Sound& sound) {
    if (sound.Source) {
        sound.Source->Stop();
    }
}

} // namespace

void SoundController::OnFirstFrame() {
    if (AudioSource* button = ButtonSoundEffect.Source.Get()) {
        button->IgnoreListenerPause = true;
        button->IgnoreListenerVolume = true;
    }
}

void SoundController::SetAudioState(bool state) {
    if (mAudioStateApplied && state == mAudioState) {
        return;
    }
    mAudioStateApplied = true;
    mAudioState = state;
    SetMusicLevel(PlayerData::Instance().MusicLevel.Get());
    SetSoundEffectLevel(PlayerData::Instance().SoundLevel.Get());
    if (!state) {
        mOrigAudioListenerVolume = AudioListener::Volume();
    }
    AudioListener::SetVolume(state ? mOrigAudioListenerVolume : 0);
    OnAudioStateChanged.Fire(state);
}

void SoundController::SetMusicLevel(float level) {
    PlayerData::Instance().MusicLevel.Set(level);
    if (AudioSource* music = MenuBackGroundMusic.Source.Get()) {
        music->Volume = level * MenuBackGroundMusic.Level;
        SetMusicEnabledState(level > AudibleLevel);
    }
}

void SoundController::SetMusicEnabledState(bool enabled) {
    enabled = enabled && mAudioState;
    AudioSource* music = MenuBackGroundMusic.Source.Get();
    if (music && music->IsPlaying() != enabled) {
        enabled ? music->Play() : music->Stop();
    }
    PlayerData::Instance().MusicEnabled.Set(enabled);
}

void SoundController::SetSoundEffectLevel(float level) {
    mSoundEffectEnabled = level >= AudibleLevel && mAudioState;
    mSoundEffectLevel = mSoundEffectEnabled ? level : 0;
    PlayerData::Instance().SoundLevel.Set(level);
    PlayerData::Instance().SoundEnabled.Set(mSoundEffectEnabled);
    for (const Sound* effect :
         {&ButtonSoundEffect, &CashRegisterSound, &VehicleSetupSound, &CashSound, &CoinSound, &CreditsSound,
          &TypingSound, &AchievementSound, &GameOverTranstitionSound, &CoinCountSound, &CheckPointSound, &TikTakSound,
          &EngineSound, &CountDownSound, &CountDownLastSound, &ImpactSound}) {
        if (effect->Source) {
            effect->Source->Volume = mSoundEffectLevel * effect->Level;
        }
    }
}

void SoundController::EndGameAudioSyncSuppression() {
    mGameAudioSyncSuppressCount = std::max(mGameAudioSyncSuppressCount - 1, 0);
}

bool SoundController::Play(const Sound& sound) const {
    if (!mSoundEffectEnabled || !sound.Source) {
        return false;
    }
    sound.Source->Play();
    return true;
}

void SoundController::PlayFor(const Sound& sound, float time) {
    if (Play(sound)) {
        DelayedInvoke(this, time, [sound] { Stop(sound); });
    }
}

void SoundController::PlayLoopedTikTakSound(bool play, float volume) {
    AudioSource* source = TikTakSound.Source.Get();
    if (!source || !play || !mSoundEffectEnabled || volume == 0) {
        Stop(TikTakSound);
        return;
    }
    if (!source->IsPlaying()) {
        source->Loop = true;
        source->Play();
    }
    if (volume > 0) {
        source->Volume = mSoundEffectLevel * TikTakSound.Level * volume;
    }
}

void SoundController::PlayCoinCountSound(bool play) {
    if (!play) {
        Stop(CoinCountSound);
    } else if (Play(CoinCountSound)) {
        CoinCountSound.Source->Loop = true;
    }
}

} // namespace vx
