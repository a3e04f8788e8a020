// The inside of a tunnel, with its light in its colours, and the portals at its mouths.
#pragma once

#include "content/roads/PieceSite.h"
#include "engine/render/MeshData.h"

namespace vx::Scenery {

/// A road's [tunnel] table.
struct TunnelStyle {
    explicit TunnelStyle(const DataNode& node);

    Color Wall, Band, Vault, Lamp, Haze, Portal;
    float Rough; ///< Metres by which a vault of bare rock strays.
};

MeshData BuildTunnel(Stretch stretch, const TunnelStyle& style);
/// The wall round a mouth at z. Outwards is -1 for an entrance and +1 for an exit.
MeshData BuildPortal(float z, float outwards, const TunnelStyle& style);

/// Metres between two lamps; the shader lights the road below them.
inline constexpr float TunnelLampSpacing = 20;

} // namespace vx::Scenery
