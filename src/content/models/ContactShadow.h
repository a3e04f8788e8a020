// The soft dark patch that sets a vehicle on the ground. All of them share a mesh, and so one draw call.
#pragma once

#include "engine/render/Still.h"
#include "toolkit/body/VehicleLayout.h"

namespace vx::ContactShadow {

Object& Add(Object& parent, const VehicleLayout& layout);
Still::Part ForStill(const VehicleLayout& layout);

} // namespace vx::ContactShadow
