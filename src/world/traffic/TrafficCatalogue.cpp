/*
 * Builds a TrafficBatch from each entry under "batch", keeping their order, with the keys of its
 * "models" as addresses and 1 as the default for both copy counts.
 */
#include "world/traffic/TrafficCatalogue.h"

namespace vx {

std::vector<TrafficBatch> LoadTrafficCatalogue() {
    std::vector<TrafficBatch> batches;
    for (const DataNode& batch : DataFile::Load("traffic.toml")["batch"].Items()) {
        batch.AllowOnly({"copies", "online_copies", "models"});
        batches.push_back({.Addresses = batch["models"].Keys(),
                           .Copies = batch["copies"].Int(1),
                           .OnlineCopies = batch["online_copies"].Int(1),
                           .Models = batch["models"]});
    }
    return batches;
}

} // namespace vx
