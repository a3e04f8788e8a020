// Tints its object's widget with the colour that an integer picks. Its named setter is "GUIColorChangeFromInt",
// "Value".
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vx {

class GUIColorChangeFromInt final : public Component {
public:
    std::vector<Color> Colors;

    explicit GUIColorChangeFromInt(std::vector<Color> colors = {});

    /// A repeated value, or one outside the list, changes nothing.
    void SetValue(int value);

private:
    int mLastValue = -1;
};

} // namespace vx
