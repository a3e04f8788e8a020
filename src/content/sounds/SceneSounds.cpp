/*
 * Builds a scene's SoundController from tables that pair a source field and a level field with a
 * clip's name. Each row gets an AudioSource of its own on the controller's object, and its clip
 * comes from Sounds::Clip, which throws for an unknown name, so a wrong row stops the build. Menu
 * music is kept out of the effects table and wired last, when it is asked for.
 */
#include "content/sounds/SceneSounds.h"

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "ui/sound/SoundController.h"

namespace vx {

namespace {

// Holds pointers to members, so that one function can fill any pair of fields. A new sound needs
// its two fields in SoundController and a row below.
struct Wiring {
    Ref<AudioSource> SoundController::*Source;
    float SoundController::*Level;
    const char* Clip;
    float Value; ///< Of the level.
    // Set on the source. The clip's description has a loop flag of its own, and without that one
    // the clip fades out at its end, so the two should agree.
    bool Loops = false;
};

constexpr Wiring MenuMusic{&SoundController::MenuBackGroundMusic, &SoundController::MenuBackGroundMusicLevel, "music",
                           0.5f, true};

// Two rows may name the same clip, as both coin rows do: they share the samples, but each has its
// own source and can play by itself.
constexpr Wiring Effects[] = {
    {&SoundController::ButtonSoundEffect, &SoundController::ButtonSoundLevel, "click", 0.7f},
    {&SoundController::CashRegisterSound, &SoundController::CashRegisterSoundLevel, "purchase", 0.8f},
    {&SoundController::VehicleSetupSound, &SoundController::VehicleSetupSoundLevel, "upgrade", 0.8f},
    {&SoundController::CashSound, &SoundController::CashSoundLevel, "cash", 0.5f, true},
    {&SoundController::CoinSound, &SoundController::CoinSoundLevel, "coin", 0.5f, true},
    {&SoundController::CreditsSound, &SoundController::CreditsSoundLevel, "credits", 0.5f, true},
    {&SoundController::TypingSound, &SoundController::TypingSoundLevel, "typing", 0.5f, true},
    {&SoundController::AchievementSound, &SoundController::AchievementSoundLevel, "reward", 0.8f},
    {&SoundController::GameOverTranstitionSound, &SoundController::GameOverTranstitionSoundLevel, "swoosh", 0.6f},
    {&SoundController::CoinCountSound, &SoundController::CoinCountSoundLevel, "coin", 0.5f, true},
    {&SoundController::CheckPointSound, &SoundController::CheckPointSoundLevel, "checkpoint", 0.8f},
    {&SoundController::TikTakSound, &SoundController::TikTakSoundLevel, "time-warning", 0.7f, true},
    {&SoundController::EngineSound, &SoundController::EngineSoundLevel, "nitro-start", 0.6f},
    {&SoundController::CountDownSound, &SoundController::CountDownSoundLevel, "countdown", 0.7f},
    {&SoundController::CountDownLastSound, &SoundController::CountDownLastSoundLevel, "go", 0.8f},
    {&SoundController::ImpactSound, &SoundController::ImpactSoundLevel, "bump", 0.7f},
};

void Wire(SoundController& controller, const Wiring& wiring) {
    auto& source = controller.Owner().Add<AudioSource>(Sounds::Clip(wiring.Clip));
    source.Loop = wiring.Loops;
    controller.*wiring.Source = source;
    // The level goes to the controller's field; the source's own volume is not touched here.
    controller.*wiring.Level = wiring.Value;
}

} // namespace

SoundController& BuildSoundController(Music music) {
    auto& controller = Object::Create("SoundController").Add<SoundController>();
    for (const Wiring& effect : Effects) {
        Wire(controller, effect);
    }
    // With Music::eNone no source is made for the music, and its two fields stay as
    // SoundController set them.
    if (music == Music::eMenu) {
        Wire(controller, MenuMusic);
    }
    return controller;
}

} // namespace vx
