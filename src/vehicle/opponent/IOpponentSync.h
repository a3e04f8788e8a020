// What the opponent's car needs of the component that moves it by the other player's reports.
#pragma once

#include "engine/core/Math.h"

namespace vx {

class IOpponentSync {
public:
    virtual ~IOpponentSync() = default;

    /// From now on it places the car, that many metres behind the reported position.
    virtual void StartSync(float offset) = 0;
    virtual Vec3 SmoothetPosition() const = 0;
    virtual bool HasNitro() const = 0;
};

} // namespace vx
