// Components that hide their object in the layout that it is not meant for.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Hides its object when it is created in that layout.
template <bool InPortrait> class DisableOnOrientation : public Component {
public:
    void OnCreate() override;
};

using DisableOnLandscape = DisableOnOrientation<false>;
using DisableOnPortrait = DisableOnOrientation<true>;

} // namespace vx
