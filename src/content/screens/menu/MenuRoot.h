// The whole screen of the menu, with the view and every controller behind it.
#pragma once

namespace vx {
class MenuManagerConnector;
class Object;
} // namespace vx

namespace vx::screens {

/// `sounds` is the object of the scene's SoundController. The camera is left for the caller to hand over.
MenuManagerConnector& BuildMenuRoot(Object& sounds, bool portrait);

} // namespace vx::screens
