/*
 * Turns the engine's state into volume, pitch and starts and stops of each layer's audio source.
 * Init must come first, because it finds the source and the engine sound that the later calls
 * read. Looping layers retune a source that Switch keeps running, while one-shot layers start
 * theirs through PlayOnce. The exhaust layer only stores its readings in Follow and acts on them
 * in OnUpdate.
 */
#include "vehicle/showcase/SoundLayers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "vehicle/CarAudio.h"

namespace vx::QIVVehicleController {

namespace {

constexpr float ThrottleLifted = 0.2f;

} // namespace

void SoundLayer::Init(EngineSound& engineSound) {
    mEngineSound = engineSound;
    mSource = Owner().Get<AudioSource>();
}

void SoundLayer::Tune(float volume, float pitch) const {
    if (mSource) {
        mSource->Volume = volume * MainVolume * mEngineSound->GetSoundLevel();
        mSource->Pitch = pitch * MainPitch;
    }
}

bool SoundLayer::PlayOnce(float volume) const {
    if (mSource->IsPlaying()) {
        return false;
    }
    Tune(volume, 1);
    mSource->Loop = false;
    mSource->Play();
    return true;
}

void LoopLayer::Switch(bool on) {
    // Comparing with the source's own state means that a repeated call does not restart a running
    // loop.
    if (mSource && on != mSource->IsPlaying()) {
        on ? mSource->Play() : mSource->Stop();
    }
}

void RPMSoundPrameter::Follow(const IEngineStates& engine) {
    Tune(Envelope(engine.RPM()) * mEngineSound->CalculateSoundTypeVolume(Type),
         Math::Lerp(MinPitch, MaxPitch, Math::InverseLerp(MinRPM, MaxRPM, engine.RPM())));
}

float RPMSoundPrameter::Envelope(float rpm) const {
    if (rpm < MinRPMAudible) {
        return MinVolume * Math::InverseLerp(MinRPM, MinRPMAudible, rpm);
    }
    if (rpm < MaxRPMAudible) {
        return Math::Lerp(MinVolume, MaxVolume, Math::InverseLerp(MinRPMAudible, MaxRPMAudible, rpm));
    }
    // With MaxRPMAudible at 6000 and MaxRPM at 7000, 6500 rpm gives half of MaxVolume. The last
    // factor silences the layer from MaxRPM on.
    return MaxVolume * Math::InverseLerp(MaxRPM, MaxRPMAudible, rpm) * float(rpm < MaxRPM);
}

void TransmissionSoundPrameter::Follow(const IEngineStates& engine) {
    const float rpm = engine.GearboxRPM();
    // A gearbox at -1500 rpm is looked up as 3000.
    const float speed = Math::InverseLerp(MinRPM, MaxRPM, rpm < 0 ? -2 * rpm : rpm); // Reverse whines more.
    Tune(VolumeVsSpeed.Evaluate(speed), PitchVsSpeed.Evaluate(speed));
}

void ExhaustSoundParameter::Follow(const IEngineStates& engine) {
    mRPM = engine.RPM();
    mThrottle = engine.EngineThrottle();
}

void ExhaustSoundParameter::OnUpdate() {
    if (!IsInBand(mRPM)) {
        return;
    }
    // Opening the throttle arms the next pop, but only within the band, since revs outside it
    // return above.
    if (mThrottle >= ThrottleLifted) {
        mSource->Stop();
        mPlayedOnce = false;
    } else if (!(OneShot && mPlayedOnce) && PlayOnce(1)) {
        Pop();
    }
}

// No two pops are quite alike.
void ExhaustSoundParameter::Pop() {
    mPlayedOnce = true;
    // PlayOnce has just reset the pitch, so these offsets do not add up from pop to pop.
    mSource->Pitch += mRandom.Range(-0.1f, 0.1f);
    const float start = mRandom.Range(a, b);
    mSource->SetPosition(start);
    DelayedInvoke(this, mSource->Clip->Length() - start - mRandom.Range(a, b), [this] { mSource->Stop(); });
}

void TurboSoundParameter::Follow(const IEngineStates& engine) {
    EngineSound& sound = *mEngineSound;
    // Times the frame's length, this is the change in one frame: at 0.02 s, the default threshold
    // is passed below -0.1.
    const float ramp = sound.GetTurboChargeRamp();
    if (engine.Throttle() > ThrottleLifted || ramp > 0) {
        mSource->Stop();
        sound.TurboDumped = false;
    } else if (IsInBand(engine.RPM()) && ramp * Time::Delta() < TurboDischargeThreshold && !sound.TurboDumped) {
        // The flag stays clear if the source was still playing, so the next Follow tries again.
        sound.TurboDumped = PlayOnce(1);
    }
}

void GearChangeSoundParameter::ShiftGear(bool upwards) {
    if (upwards == Upwards) {
        PlayOnce(CarAudio::RaceLevel());
    }
}

} // namespace vx::QIVVehicleController
