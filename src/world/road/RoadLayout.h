// Which pieces a kind of road is made of, and the order in which they follow each other. Read from assets/roads/.
#pragma once

#include "engine/storage/DataFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct RoadLayout {
    struct Piece {
        std::string Name; ///< Of its object in the scene.
        float Length = 0;
        int Copies = 0;
        int OnlineCopies = 0;
        DataNode Data; ///< The whole entry, for whoever builds the piece.
    };

    /// The name of the scene's piece over which an online race's traffic is laid out.
    static constexpr std::string_view DummyName = "DummyMultiplayer";

    /// The kind of road in a race scene: "City" for both "City" and "CityNight".
    static std::string_view RoadOfScene(std::string_view sceneName);
    /// Throws for a scene that has no road.
    static RoadLayout Load(std::string_view sceneName);

    std::vector<Piece> Pieces;
    std::vector<int> Sequence; ///< Places in Pieces; used round and round.
    DataNode Data;             ///< The whole file.
};

} // namespace vx
