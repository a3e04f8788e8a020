// The pictures on the menu's cards, and the sprites by which the view names its choices.
#pragma once

#include "engine/render/Texture.h"

namespace vx {
class Object;
}

namespace vx::screens {

namespace MenuSprites {
inline constexpr const char* Wheel = "menu-wheel";
}

/// Roads, times of day and modes count as in menu/view/Choices.h. Each picture is square, and made when first drawn.
namespace MenuPictures {

TexturePtr Road(int road, int time);
/// A mode's card is two pictures: a road, and over it the cars that drive there.
TexturePtr ModeRoad(int mode);
TexturePtr ModeCars(int mode);
TexturePtr Guest();

/// The pictures are shared for as long as this screen root lives. Those that the mode page opens with are made now.
void KeepWith(Object& root);
void AddSprites();

} // namespace MenuPictures
} // namespace vx::screens
