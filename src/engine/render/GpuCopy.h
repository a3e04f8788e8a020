// What the renderer keeps beside a mesh, texture or material. It goes when its owner does.
#pragma once

#include <memory>

namespace vx {

struct GpuCopy {
    virtual ~GpuCopy() = default;
};

/// Holds a GpuCopy. A copy of its owner starts without one.
struct GpuSlot {
    GpuSlot() = default;
    GpuSlot(const GpuSlot& /*original*/) {}
    GpuSlot& operator=(const GpuSlot&) = delete;

    std::unique_ptr<GpuCopy> Copy;
};

} // namespace vx
