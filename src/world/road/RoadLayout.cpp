/*
 * Turns a road's data file into a list of pieces and a sequence of places in that list. A day
 * scene and its night twin read the same file, since RoadOfScene cuts the suffix off before the
 * path is built. The sequence keeps indices instead of names, which RoadManager also uses as piece
 * ids.
 */
#include "world/road/RoadLayout.h"

#include "world/road/RoadManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace vx {

std::string_view RoadLayout::RoadOfScene(std::string_view sceneName) {
    constexpr std::string_view NightSuffix = "Night";
    if (sceneName.ends_with(NightSuffix)) {
        sceneName.remove_suffix(NightSuffix.size());
    }
    return sceneName;
}

RoadLayout RoadLayout::Load(std::string_view sceneName) {
    RoadLayout layout;
    layout.Data = DataFile::Load(fmt::format("roads/{}.toml", RoadOfScene(sceneName)));
    const DataNode pieces = layout.Data["piece"];
    for (const std::string& name : pieces.Keys()) {
        const DataNode piece = pieces[name];
        layout.Pieces.push_back({.Name = name,
                                 .Length = piece["length"].Float(100, 1000),
                                 .Copies = piece["copies"].Int(1),
                                 .OnlineCopies = piece["online_copies"].Int(1),
                                 .Data = piece});
    }
    // The pieces must be read first, because each entry's name is looked up among them.
    const DataNode sequence = layout.Data["sequence"];
    for (const DataNode& entry : sequence.Items()) {
        const auto piece = std::ranges::find(layout.Pieces, entry.Text(), &Piece::Name);
        if (piece == layout.Pieces.end()) {
            entry.Fail("names no piece of this road");
        }
        layout.Sequence.push_back(int(piece - layout.Pieces.begin()));
    }
    // RoadManager::Init wraps its start index by the sequence's length: with 15 entries, start 17
    // would fall on 2 again.
    if (layout.Sequence.size() < RoadManager::StartIndexCount) {
        sequence.Fail(fmt::format("needs at least {} entries", RoadManager::StartIndexCount));
    }
    return layout;
}

} // namespace vx
