// A spinner: an arc that turns while it shrinks and grows.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Sprite;

class UICircularLoadingAnim final : public Component {
public:
    Ref<vx::Sprite> Sprite; ///< Filled radially.

    void OnUpdate() override;

private:
    float mClock = 0;
    float mAngle = 0;
    bool mIsGrowing = false;
};

} // namespace vx
