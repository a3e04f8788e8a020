// One player of a room, with all that they have announced.
#pragma once

#include "engine/core/Color.h"
#include "player/CarPicture.h"

#include <memory>
#include <string>

namespace vx {

class Texture;

struct RtmParticipant {
    static constexpr float NOT_FINISHED = 99999;

    explicit RtmParticipant(std::string id) : Id(std::move(id)) {}

    /// Forgets the race, and keeps who the player is.
    void Reset() {
        VehicleName.clear();
        IsReady = RaceAgain = StartedToRace = HasNitro = false;
        FinishTime = NOT_FINISHED;
        MultiplayerRaceWins = VehiclePerformanceIndex = DriverScore = 0;
        BodyColor = RimColor = Colors::White;
    }

    std::string Id;        ///< The player's number in the room, in decimal.
    std::string Name;      ///< May be empty. Valid UTF-8, with no markup and no line breaks.
    std::string AvatarURL; ///< Empty, for an opponent, unless its host is in the setting `online.avatar_hosts`.
    std::shared_ptr<Texture> Image;
    bool IsLocal = false;
    bool InRoom = true;
    int GameVersion = 0;

    std::string VehicleName;
    Color BodyColor = Colors::White;
    Color RimColor = Colors::White;
    int MultiplayerRaceWins = 0;
    int VehiclePerformanceIndex = 0;
    int DriverScore = 0;
    bool IsReady = false;
    bool StartedToRace = false;
    bool RaceAgain = false;
    bool HasNitro = false;
    float FinishTime = NOT_FINISHED;

    /// The name of the picture of its car in the paint that it announced, in which the race draws the car.
    std::string PaintedPicture() const { return CarPicture::Painted({VehicleName, BodyColor, RimColor}); }
};

using ParticipantPtr = std::shared_ptr<RtmParticipant>;

} // namespace vx
