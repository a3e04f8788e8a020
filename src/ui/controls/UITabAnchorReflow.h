// Closes the gap that a disabled tab leaves in a chain of tab labels anchored to each other.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace vx {

class Widget;

class UITabAnchorReflow final : public Component {
public:
    std::vector<Ref<Widget>> AnchoredLabels;

    /// Hides the label. Whatever was anchored to it takes over its own anchor on that side.
    void DisableTab(int index);
};

} // namespace vx
