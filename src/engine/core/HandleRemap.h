// The handles of a deep copy, given out before the copies exist so that copied Refs can already point at them.
#pragma once

#include "engine/core/Ref.h"

#include <unordered_map>

namespace vx {

/// While one lives, a copy of a Referent that it has reserved for takes the reserved handle, and a copy of a Ref to
/// that Referent points at the copy.
class HandleRemap {
public:
    HandleRemap();
    HandleRemap(const HandleRemap&) = delete;
    HandleRemap& operator=(const HandleRemap&) = delete;
    ~HandleRemap();

    void Reserve(const Referent& original);
    Handle Find(Handle original) const;

private:
    std::unordered_map<uint32_t, Handle> mCopyBySlot;
};

} // namespace vx
