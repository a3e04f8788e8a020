// For controls that click when they are used.
#pragma once

#include "engine/core/Ref.h"

namespace vx {

class IMenuSoundInterface;
class Object;

class ButtonSound {
public:
    /// The object that carries the IMenuSoundInterface; without one the control is silent.
    Ref<Object> SoundController;

    /// Null when it is silent.
    IMenuSoundInterface* MenuSounds() const;
    void PlayButtonSound() const;
};

} // namespace vx
