// A traffic vehicle as the templates see it: its measures, and a drawn body that loses detail with distance.
#pragma once

#include "content/models/VehicleLayout.h"

#include <string>
#include <string_view>

namespace vx {

class Object;

class TrafficModel {
public:
    /// Reads the design of an asset address, once a process. Throws for an unknown one.
    static const TrafficModel& Get(std::string_view address);
    /// The addresses of all designs, in no special order.
    static std::vector<std::string> Addresses();

    const VehicleLayout& Layout() const { return mLayout; }

    /// Adds a child "Model" that draws the whole vehicle, wheels and shadow included. Its meshes are made when first
    /// drawn. Any number picks one of the design's colours.
    Object& AddBody(Object& parent, int colour) const;

private:
    explicit TrafficModel(std::string address);

    std::string mAddress;
    VehicleLayout mLayout;
};

} // namespace vx
