// The banner house ad: a strip at the top edge, which lets the game go on.
#pragma once

#include "engine/scene/Component.h"

namespace vx::ads {

enum class BannerPlace { eTop, eTopRight, eTopFullWidth };

class AdBanner final : public Component {
public:
    /// In the units of a screen whose shorter side has ScreenUnits.
    static constexpr float Width = 448, Height = 64, ScreenUnits = 720;

    explicit AdBanner(BannerPlace place) : mPlace(place) {}

    BannerPlace Place() const { return mPlace; }
    static float HeightPixels();

private:
    BannerPlace mPlace;
};

} // namespace vx::ads
