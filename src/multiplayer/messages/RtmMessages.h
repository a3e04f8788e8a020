// The records that two games exchange in an online race. Fields are in their order on the wire.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace vx::RtmMessages {

/// The view that a message for no car is addressed to: the cars have views of their own.
inline constexpr std::uint8_t NoView = 255;

/// Introduces a player and their car; the leader's also names the road and the traffic.
struct RoomSetup {
    static constexpr std::uint8_t MESSAGEID = 1;
    static constexpr std::size_t CarSelectionBytes = 25; ///< With the closing zero

    std::int32_t MultiplayerRaceWins = 0;
    std::int32_t VehiclePerformanceIndex = 0;
    std::int32_t DriverScore = 0;
    std::int32_t RandomSeed = 0;
    std::uint8_t BodyColorRed = 0, BodyColorGreen = 0, BodyColorBlue = 0;
    std::uint8_t RimColorRed = 0, RimColorGreen = 0, RimColorBlue = 0;
    std::string CarSelection{}; ///< A key of the car table
};

/// A car's pose and motion: metres, degrees from 0 to 360, metres a second.
struct PlayerState {
    static constexpr std::uint8_t MESSAGEID = 2;
    enum EFlag : std::uint8_t {
        eExplode = 1 << 0,
        eHorn = 1 << 1,
        eExhaust = 1 << 2,
        eUseNitro = 1 << 3,
        eHasNitro = 1 << 4,
        eBrake = 1 << 5,
    };

    bool Has(EFlag flag) const { return (_0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode & flag) != 0; }
    void Raise(EFlag flag, bool on) { _0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode |= on ? flag : 0; }

    float PositionX = 0;
    float LateralPositionY = 0;
    float PositionZ = 0;
    float LongitudalRotationX = 0;
    float SteeringRotationY = 0;
    float LateralRotationZ = 0;
    float SpeedMs = 0;
    float LateralSpeedMs = 0;
    std::uint8_t _0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode = 0;
    std::uint8_t ReserverdByt = 0;
};

struct ReadyInfo {
    static constexpr std::uint8_t MESSAGEID = 3;
    std::uint8_t Ready = 1;
};

struct FinishInfo {
    static constexpr std::uint8_t MESSAGEID = 4;
    float Time = 0; ///< The sender's race time, in seconds
};

/// Can be written, but no game accepts it.
struct CheckPointTimeInfo {
    static constexpr std::uint8_t MESSAGEID = 5;
    float Time = 0;
    std::int32_t CheckPointNum = 0;
};

struct StartInfo {
    static constexpr std::uint8_t MESSAGEID = 6;
};

struct RaceAgain {
    static constexpr std::uint8_t MESSAGEID = 7;
};

struct VersionInfo {
    static constexpr std::uint8_t MESSAGEID = 8;
    std::int32_t Version = 0;
};

struct QueryInt {
    static constexpr std::uint8_t MESSAGEID = 9;
    static constexpr std::int32_t GameVariant_Response = 900;
    static constexpr std::int32_t GameVariant_Query = 901;
    std::int32_t QueryId = 0;
    std::int32_t Data1 = 0;
};

using Message = std::variant<RoomSetup, PlayerState, ReadyInfo, FinishInfo, CheckPointTimeInfo, StartInfo, RaceAgain,
                             VersionInfo, QueryInt>;

inline std::uint8_t MessageId(const Message& message) {
    return std::visit([](const auto& record) { return record.MESSAGEID; }, message);
}

} // namespace vx::RtmMessages
