// For controls that click when they are used.
#pragma once

#include "engine/core/Ref.h"

namespace vx {

class Object;

class ButtonSound {
public:
    /// The object that carries the IMenuSoundInterface; without one the control is silent.
    Ref<Object> SoundController;

    void PlayButtonSound() const;
};

} // namespace vx
