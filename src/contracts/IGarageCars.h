// The garage as the scene loader sees it.
#pragma once

namespace vx {

class IGarageCars {
public:
    virtual ~IGarageCars() = default;

    virtual bool IsVehicleLoading() const = 0;
    /// Gives the shown car and its reflection back to the asset queue.
    virtual void ReleaseVehicles() = 0;
};

} // namespace vx
