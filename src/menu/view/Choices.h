// What can be chosen for a race, each by the name of its sprite, in the order of its group of buttons.
#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace vx::Choices {

inline constexpr const char* Career = "CarrierMode";
inline constexpr const char* Infinite = "Enless Mode";
inline constexpr const char* AgainstTime = "Against Time";
inline constexpr const char* FreeRide = "Free Ride";
inline constexpr const char* Online = "Multiplayer Mode";

inline constexpr std::array Modes{Career, Infinite, AgainstTime, FreeRide, Online};
inline constexpr std::array Roads{"HighWay", "Desert", "City"};
inline constexpr std::array Times{"Morning", "Evening", "Midnight"};
inline constexpr std::array Ways{"OneWay", "TwoWay"};
inline constexpr std::array Opponents{"RandomUser", "FriendUser", "InviteUser"};

/// 0 for a name that the group lacks.
template <size_t N> constexpr int IndexOf(const std::array<const char*, N>& group, std::string_view name) {
    return int(size_t(std::ranges::find(group, name) - group.begin()) % N);
}

/// The sprite of a road at a time of day.
inline std::string PictureOf(int road, int time) { return std::string(Roads[road]) + Times[time]; }

// Places in an IMenuManager::PerRoadVariant.
inline constexpr size_t DesertRoad = 0, CityRoad = 1;
constexpr size_t EveningOf(int road) { return 2 + 2 * size_t(road); }
constexpr size_t NightOf(int road) { return EveningOf(road) + 1; }

} // namespace vx::Choices
