// What the renderer keeps beside a mesh, texture or material. It goes when its owner does.
#pragma once

#include <memory>

namespace vx {

struct GpuCopy {
    virtual ~GpuCopy() = default;
    /// Whether the renderer can draw with this copy as it is, made from that version of its owner.
    virtual bool Holds(int version) const = 0;
};

/// Holds a GpuCopy. A copy of its owner starts without one.
struct GpuSlot {
    GpuSlot() = default;
    GpuSlot(const GpuSlot& /*original*/) {}
    GpuSlot& operator=(const GpuSlot&) = delete;

    std::unique_ptr<GpuCopy> Copy;
};

} // namespace vx
