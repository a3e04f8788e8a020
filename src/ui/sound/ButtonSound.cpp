/*
 * Looks the player up through its interface at each call, so that controls do not depend on the
 * concrete sound class.
 */
#include "ui/sound/ButtonSound.h"

#include "engine/scene/Object.h"
#include "ui/sound/IMenuSoundInterface.h"

namespace vx {

IMenuSoundInterface* ButtonSound::MenuSounds() const {
    return SoundController ? SoundController->Get<IMenuSoundInterface>() : nullptr;
}

void ButtonSound::PlayButtonSound() const {
    if (IMenuSoundInterface* sound = MenuSounds()) {
        sound->PlayButtonSound();
    }
}

} // namespace vx
