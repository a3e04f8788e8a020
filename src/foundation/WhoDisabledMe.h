// An aid for hunting a fault: logs each time that its object is switched on or off, and who switched it off.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class WhoDisabledMe : public Component {
public:
    void OnEnable() override;
    /// An error, with the calls that led here as a second one.
    void OnDisable() override;
};

} // namespace vx
