/*
 * Combines the saved levels, the overall audio switch and each source's own level into the volumes
 * that are heard. SetAudioState runs both level setters again, and these store the player's
 * choice, work out whether music and effects are enabled, and write the volumes. The play methods
 * then need only check the enabled flag and start their source.
 */
#include "ui/sound/SoundController.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "player/PlayerData.h"

namespace vx {

namespace {

/// Below this a level means off; the music is off at exactly this level too.
constexpr float AudibleLevel = 0.05f;

void Stop(const Ref<AudioSource>& source) {
    if (source) {
        source->Stop();
    }
}

/// Every sound but the music, each with the level that scales it.
constexpr std::pair<Ref<AudioSource> SoundController::*, float SoundController::*> Effects[] = {
    {&SoundController::ButtonSoundEffect, &SoundController::ButtonSoundLevel},
    {&SoundController::CashRegisterSound, &SoundController::CashRegisterSoundLevel},
    {&SoundController::VehicleSetupSound, &SoundController::VehicleSetupSoundLevel},
    {&SoundController::CashSound, &SoundController::CashSoundLevel},
    {&SoundController::CoinSound, &SoundController::CoinSoundLevel},
    {&SoundController::CreditsSound, &SoundController::CreditsSoundLevel},
    {&SoundController::TypingSound, &SoundController::TypingSoundLevel},
    {&SoundController::AchievementSound, &SoundController::AchievementSoundLevel},
    {&SoundController::GameOverTranstitionSound, &SoundController::GameOverTranstitionSoundLevel},
    {&SoundController::CoinCountSound, &SoundController::CoinCountSoundLevel},
    {&SoundController::CheckPointSound, &SoundController::CheckPointSoundLevel},
    {&SoundController::TikTakSound, &SoundController::TikTakSoundLevel},
    {&SoundController::EngineSound, &SoundController::EngineSoundLevel},
    {&SoundController::CountDownSound, &SoundController::CountDownSoundLevel},
    {&SoundController::CountDownLastSound, &SoundController::CountDownLastSoundLevel},
    {&SoundController::ImpactSound, &SoundController::ImpactSoundLevel},
};

} // namespace

void SoundController::OnFirstFrame() {
    if (AudioSource* button = ButtonSoundEffect.Get()) {
        // The click is heard even while the listener is paused or turned down. With the audio
        // switched off, Play still holds it back.
        button->IgnoreListenerPause = true;
        button->IgnoreListenerVolume = true;
    }
}

void SoundController::SetAudioState(bool state) {
    // mAudioState starts as false, so the second flag is needed to let a first call with false
    // through. The return also keeps a repeated false from saving the muted volume 0 as the one to
    // restore.
    if (mAudioStateApplied && state == mAudioState) {
        return;
    }
    mAudioStateApplied = true;
    // Must be set before the two setters below, because both combine their level with it.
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
    if (AudioSource* music = MenuBackGroundMusic.Get()) {
        music->Volume = level * MenuBackGroundMusicLevel;
        SetMusicEnabledState(level > AudibleLevel);
    }
}

void SoundController::SetMusicEnabledState(bool enabled) {
    // While the audio is off, a request to enable the music is stored as disabled.
    // SetAudioState(true) works it out again from the saved level.
    enabled = enabled && mAudioState;
    AudioSource* music = MenuBackGroundMusic.Get();
    // Acts only on a difference, so that moving the volume slider does not restart a track that is
    // playing.
    if (music && music->IsPlaying() != enabled) {
        enabled ? music->Play() : music->Stop();
    }
    PlayerData::Instance().MusicEnabled.Set(enabled);
}

void SoundController::SetSoundEffectLevel(float level) {
    mSoundEffectEnabled = level >= AudibleLevel && mAudioState;
    mSoundEffectLevel = mSoundEffectEnabled ? level : 0;
    // The level is saved as given, not as heard: 0.04 is stored as 0.04 while the effects play at
    // 0. Switching the audio off thus keeps the player's setting.
    PlayerData::Instance().SoundLevel.Set(level);
    PlayerData::Instance().SoundEnabled.Set(mSoundEffectEnabled);
    for (const auto& [source, sourceLevel] : Effects) {
        if (AudioSource* effect = (this->*source).Get()) {
            // A player level of 0.5 and a source level of 0.6 give 0.3. The volume is set here for
            // all effects, so Play does not touch it.
            effect->Volume = mSoundEffectLevel * this->*sourceLevel;
        }
    }
}

void SoundController::EndGameAudioSyncSuppression() {
    mGameAudioSyncSuppressCount = std::max(mGameAudioSyncSuppressCount - 1, 0);
}

bool SoundController::Play(const Ref<AudioSource>& source) const {
    if (!mSoundEffectEnabled || !source) {
        return false;
    }
    source->Play();
    return true;
}

void SoundController::PlayFor(const Ref<AudioSource>& source, float time) {
    if (Play(source)) {
        // Captured by value, because the reference parameter is gone when the delay ends.
        DelayedInvoke(this, time, [source] { Stop(source); });
    }
}

void SoundController::PlayLoopedTikTakSound(bool play, float volume) {
    AudioSource* source = TikTakSound.Get();
    if (!source || !play || !mSoundEffectEnabled || volume == 0) {
        Stop(TikTakSound);
        return;
    }
    // Repeated calls during the countdown leave the running loop alone and can only change its
    // volume.
    if (!source->IsPlaying()) {
        source->Loop = true;
        source->Play();
    }
    if (volume > 0) {
        // An effect level of 0.5, a source level of 0.8 and a volume of 0.5 give 0.2.
        source->Volume = mSoundEffectLevel * TikTakSoundLevel * volume;
    }
}

void SoundController::PlayCoinCountSound(bool play) {
    // Stopping does not depend on the effects being enabled, so a running loop can be ended at any
    // time.
    if (!play) {
        Stop(CoinCountSound);
    } else if (Play(CoinCountSound)) {
        CoinCountSound->Loop = true;
    }
}

} // namespace vx
