// What is fixed about a piece of road before it is given a look.
#pragma once

#include "engine/storage/DataFile.h"

#include <optional>
#include <string>

namespace vx {

/// A stretch along the road, in metres from the piece's centre.
struct Stretch {
    float From = 0;
    float To = 0;

    float Length() const { return To - From; }
    float Middle() const { return (From + To) / 2; }
};

/// The piece runs along +z, with its origin on the asphalt at its centre.
struct PieceSite {
    /// From the centre line to the barriers, which cars scrape along.
    static constexpr float HalfWidth = 6.95f;

    std::string Road; ///< "City", "Highway" or "Desert".
    std::string Name;
    float Length = 0;
    std::optional<Stretch> Tunnel;
    bool IsNight = false; ///< Morning and evening share a scene.
    bool IsTwoWay = false;
    DataNode Data;     ///< The piece's table in its road's file.
    DataNode RoadData; ///< The whole file.

    Stretch Whole() const { return {-Length / 2, Length / 2}; }
    /// Whether the tunnel has a mouth on this piece, instead of running on into its neighbour.
    bool HasTunnelEntrance() const { return Tunnel && Tunnel->From > Whole().From; }
    bool HasTunnelExit() const { return Tunnel && Tunnel->To < Whole().To; }
};

} // namespace vx
