// The scene "Menu": the showroom, the camera that circles the car, the music, and the menu's screen.
#pragma once

namespace vx {

void BuildMenuScene();

} // namespace vx
