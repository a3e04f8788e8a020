// Floats an overtake's reward up from the side of the screen on which the car was passed.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace vx {

class Label;
class Widget;

class UIOvertake final : public Component {
public:
    /// The slots, which are used in turn: each label lies in its container.
    std::vector<Ref<Widget>> Containers;
    std::vector<Ref<Label>> OvertakeLabels;

    /// The side is 1 for right, -1 for left and 0 for the middle.
    void Overtake(int side, const std::string& text);

    void OnCreate() override;

private:
    size_t mIndex = 0;
};

} // namespace vx
