/*
 * Each Run feeds the press through a hold timer, copies the manager's audio figures to the source
 * and then goes to either Sound or FadeOut. Both move the volume in steps. They share
 * mHornDashedTimer: at zero it tells Sound to draw a new rhythm, otherwise it gives the place in
 * the present one. Without a source nothing is heard, but the hold timer still advances.
 */
#include "world/traffic/AIVehicleHorn.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "world/environment/EnvManager.h"
#include "world/traffic/VehicleManager.h"

#include <algorithm>
#include <limits>

namespace vx {
namespace {

constexpr float LeastEffectsVolume = 0.05f;
constexpr float AttackSeconds = 0.02f;
constexpr float ReleaseSeconds = 0.4f;

/// A break in the sound, in seconds from its start.
struct Silence {
    int HornType;
    float From;
    float To;
};
/// Type 0 is the short double beep of a startled driver; the types without a row are continuous.
constexpr int HornTypeCount = 5;
// Type 0 sounds until 0.3 s, pauses until 0.4 s, sounds until 1 s and then stays silent, as its
// last break has no end.
constexpr Silence Silences[] = {
    {0, 0.3f, 0.4f}, {0, 1, std::numeric_limits<float>::max()}, {1, 0.3f, 0.5f}, {2, 0.35f, 0.45f}, {2, 0.6f, 0.75f}};

void MoveVolume(AudioSource& source, float target, float step) {
    source.Volume = Math::MoveTowards(source.Volume, target, step) * EnvManager::Instance().GetSmoothSoundLevel();
}

} // namespace

void AIVehicleHorn::SetEffectsVolume(float volume) {
    mSoundEffectVolume = volume;
    if (volume < LeastEffectsVolume) {
        // Must come before the reference is dropped: SetNear does nothing without a source, and
        // the object would stay active.
        SetNear(false);
        HornaSound = nullptr;
    }
}

void AIVehicleHorn::SetNear(bool near) {
    if (HornaSound) {
        HornaSound->Owner().SetActive(near);
    }
}

bool AIVehicleHorn::IsPlaying() const { return HornaSound && HornaSound->IsPlaying(); }

void AIVehicleHorn::Run(const Wish& wish, const VehicleManager& settings, float dT) {
    const bool held = mHornDelay.Run(wish.Pressed, dT);
    AudioSource* source = HornaSound.Get();
    if (!source) {
        return;
    }
    source->MinDistance = settings.HornMinDistance;
    source->MaxDistance = settings.HornMaxDistance;
    source->Pitch = settings.HornPitch;
    source->Spread = settings.HornSpread;
    source->SpatialBlend = settings.HornSpitialBlend;
    if ((held || wish.Startled) && wish.Audible) {
        source->DopplerLevel = held ? settings.HornDopplerLevel : 0;
        Sound(*source, held, dT);
    } else {
        FadeOut(*source, dT);
    }
}

void AIVehicleHorn::Sound(AudioSource& source, bool held, float dT) {
    if (!source.IsPlaying()) {
        mHornDashedTimer = 0;
        source.Volume = 0;
        source.Play();
        return;
    }
    // The call that starts playback returns with the timer at zero, so the draw falls on the next
    // call; a held horn leaves out type 0.
    if (mHornDashedTimer == 0) {
        mHornType = Random::Range(held ? 1 : 0, HornTypeCount);
    }
    mHornDashedTimer += dT;
    const bool isSilent = !TruckHorn && std::ranges::any_of(Silences, [this](const Silence& silence) {
        return silence.HornType == mHornType && mHornDashedTimer >= silence.From && mHornDashedTimer < silence.To;
    });
    MoveVolume(source, isSilent ? 0 : HornaSoundVolume * mSoundEffectVolume, dT / AttackSeconds);
}

void AIVehicleHorn::FadeOut(AudioSource& source, float dT) {
    // Zeroed as the fade begins, so a horn wanted again before it has died away gets a new rhythm.
    mHornDashedTimer = 0;
    if (!source.IsPlaying()) {
        return;
    }
    if (source.Volume <= 0.01f) {
        source.Stop();
    } else {
        MoveVolume(source, 0, dT / ReleaseSeconds);
    }
}

} // namespace vx
