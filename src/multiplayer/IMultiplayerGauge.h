// What the online race's tracker needs of the HUD's progress gauge.
#pragma once

#include "engine/core/Math.h"
#include "player/CarrierInfo.h"

namespace vx {

class IMultiplayerGauge {
public:
    virtual ~IMultiplayerGauge() = default;

    virtual void SetGaugeMode(bool multiplayer, bool initialRaceMode, CarrierInfo::ECarrierInfoType mode,
                              const std::string& raceInfo, const std::string& playerVehicleSpriteName, int distance,
                              int time, int count) = 0;
    /// For each car, x is the distance driven and y the place across the road, in metres.
    virtual void UpdateMultiplayerRace(Vec2 playerVehiclePosition, Vec2 opponentVehiclePosition) = 0;
};

} // namespace vx
