// Gives a scene its SoundController, with a clip for every sound.
#pragma once

namespace vx {

class SoundController;

enum class Music { eNone, eMenu };

/// On a new object named "SoundController".
SoundController& BuildSoundController(Music music = Music::eNone);

} // namespace vx
