// The layers that the game sorts its objects into, each looked up once.
#pragma once

#include "engine/scene/Layers.h"

namespace vx::Config::Layers {

// These give layer numbers. The first call to any of the seven looks up all of them by name, and
// later calls read the stored values.
int RoadLayer();
int RoadBarrierLayer();
int TunnelLayer();
int AIVehicleLayer();
int PlayerVehicleLayer();
int OpponentVehicleLayer();
int OvertakeColliderLayer();

// This layer and the next are constants of the engine, so their masks need no lookup by name.
inline LayerMask UILayerMask() { return vx::Layers::Mask(vx::Layers::Interface); }
inline LayerMask IgnoreRaycastLayermask() { return vx::Layers::Mask(vx::Layers::IgnoreRaycast); }
// Built from the stored number on each call, so a mask and its layer number cannot disagree.
inline LayerMask RoadLayerMask() { return vx::Layers::Mask(RoadLayer()); }
inline LayerMask RoadBarrierLayerMask() { return vx::Layers::Mask(RoadBarrierLayer()); }
inline LayerMask TunnelLayerMask() { return vx::Layers::Mask(TunnelLayer()); }
inline LayerMask AIVehicleLayerMask() { return vx::Layers::Mask(AIVehicleLayer()); }
inline LayerMask PlayerVehicleLayerMask() { return vx::Layers::Mask(PlayerVehicleLayer()); }
inline LayerMask OpponentVehicleLayerMask() { return vx::Layers::Mask(OpponentVehicleLayer()); }
inline LayerMask OvertakeColliderLayerMask() { return vx::Layers::Mask(OvertakeColliderLayer()); }

} // namespace vx::Config::Layers
