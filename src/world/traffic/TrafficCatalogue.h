// The models that the traffic is made of, and how many of each a race loads. Read from assets/traffic.toml.
#pragma once

#include "engine/storage/DataFile.h"

#include <string>
#include <vector>

namespace vx {

/// Models that are loaded together.
struct TrafficBatch {
    std::vector<std::string> Addresses;
    int Copies = 0;
    int OnlineCopies = 0;
    DataNode Models; ///< Each model's figures, by its address.
};

/// In the order of loading, which gives the cars their ids: both players of an online race rely on it.
std::vector<TrafficBatch> LoadTrafficCatalogue();

} // namespace vx
