// A traffic vehicle as the templates see it: its measures, and a drawn body that loses detail with distance.
#pragma once

#include "toolkit/body/VehicleLayout.h"

#include <memory>
#include <string>
#include <string_view>

namespace vx {

class Mesh;
class Object;
struct Design;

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
    /// Starts making the meshes on a helper, while the game goes on.
    void MakeAhead() const;

private:
    explicit TrafficModel(std::string_view address);

    std::shared_ptr<const Design> mDesign;
    VehicleLayout mLayout;
    std::vector<std::shared_ptr<Mesh>> mMeshes; ///< Nearest first.
};

} // namespace vx
