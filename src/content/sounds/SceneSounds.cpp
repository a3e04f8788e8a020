#include "content/sounds/SceneSounds.h"

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "ui/sound/SoundController.h"

namespace vx {

namespace {

struct Wiring {
    SoundController::Sound SoundController::*Sound;
    const char* Clip;
    float Level;
    bool Loops = false;
};

constexpr Wiring MenuMusic{&SoundController::MenuBackGroundMusic, "music", 0.5f, true};

constexpr Wiring Effects[] = {
    {&SoundController::ButtonSoundEffect, "click", 0.7f},
    {&SoundController::CashRegisterSound, "purchase", 0.8f},
    {&SoundController::VehicleSetupSound, "upgrade", 0.8f},
    {&SoundController::CashSound, "cash", 0.5f, true},
    {&SoundController::CoinSound, "coin", 0.5f, true},
    {&SoundController::CreditsSound, "credits", 0.5f, true},
    {&SoundController::TypingSound, "typing", 0.5f, true},
    {&SoundController::AchievementSound, "reward", 0.8f},
    {&SoundController::GameOverTranstitionSound, "swoosh", 0.6f},
    {&SoundController::CoinCountSound, "coin", 0.5f, true},
    {&SoundController::CheckPointSound, "checkpoint", 0.8f},
    {&SoundController::TikTakSound, "time-warning", 0.7f, true},
    {&SoundController::EngineSound, "nitro-start", 0.6f},
    {&SoundController::CountDownSound, "countdown", 0.7f},
    {&SoundController::CountDownLastSound, "go", 0.8f},
    {&SoundController::ImpactSound, "bump", 0.7f},
};

void Wire(SoundController& controller, const Wiring& wiring) {
    auto& source = controller.Owner().Add<AudioSource>(Sounds::Clip(wiring.Clip));
    source.Loop = wiring.Loops;
    controller.*wiring.Sound = {.Source = source, .Level = wiring.Level};
}

} // namespace

SoundController& BuildSoundController(Music music) {
    auto& controller = Object::Create("SoundController").Add<SoundController>();
    for (const Wiring& effect : Effects) {
        Wire(controller, effect);
    }
    if (music == Music::eMenu) {
        Wire(controller, MenuMusic);
    }
    return controller;
}

} // namespace vx
