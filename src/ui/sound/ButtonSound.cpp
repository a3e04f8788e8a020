#include "ui/sound/ButtonSound.h"

#include "engine/scene/Object.h"
#include "ui/sound/IMenuSoundInterface.h"

namespace vx {

void ButtonSound::PlayButtonSound() const {
    if (IMenuSoundInterface* sound = SoundController ? SoundController->Get<IMenuSoundInterface>() : nullptr) {
        sound->PlayButtonSound();
    }
}

} // namespace vx
