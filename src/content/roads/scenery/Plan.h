// A piece's scenery as data: its land, and where each prop stands. docs/roads.md describes the file that it is read
// from.
#pragma once

#include "content/roads/scenery/Land.h"

#include <memory>

namespace vx::Scenery {

struct Prop;

/// One prop in its place.
struct Placement {
    const Prop* What = nullptr;
    Vec3 Position{0};
    float Side = 1; ///< -1 on the left, where the prop is mirrored.
    float Size = 1; ///< Usually its height in metres.
    float Span = 0; ///< Metres of road that it has to itself: the length of a rail, the width of a house.
    Color Colour;
    int Variant = 0;
    uint32_t Seed = 0;
    bool IsExtra = false; ///< Left out at low quality.
};

struct Plan {
    static std::shared_ptr<const Plan> Read(const PieceSite& site);
    /// The scenery file of a road.
    static DataNode FileOf(std::string_view road);

    PieceSite Site;
    Land Ground;
    std::vector<Placement> Placements;
};

using PlanPtr = std::shared_ptr<const Plan>;

} // namespace vx::Scenery
