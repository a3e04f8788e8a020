// Components that hide their object in the layout that it is not meant for.
#pragma once

#include "engine/scene/Object.h"
#include "player/PlayerConfig.h"

namespace vx {

template <bool InPortrait> class DisableOnOrientation : public Component {
public:
    void OnCreate() override {
        if (Config::Game::IsPortrait() == InPortrait) {
            Owner().SetActive(false);
        }
    }
};

using DisableOnLandscape = DisableOnOrientation<false>;
using DisableOnPortrait = DisableOnOrientation<true>;

} // namespace vx
