// The scenes' names and indices, and the formula of the driver score.
#pragma once

#include <string>

namespace vx::Config::GameUtils {

inline constexpr int ScreenShotModeSceneIndex = 9;
/// -1 until the scene has been asked for while it is loaded.
int EntrenceSceneIndex();
int MenuSceneIndex();
/// True outside the races, where a car is a showroom car.
bool IsGarageScene();

namespace SceneNames {
inline constexpr const char* Entrence = "Entrence";
inline constexpr const char* Menu = "Menu";
inline constexpr const char* City = "City";
inline constexpr const char* CityNight = "CityNight";
inline constexpr const char* Highway = "Highway";
inline constexpr const char* HighwayNight = "HighwayNight";
inline constexpr const char* Desert = "Desert";
inline constexpr const char* DesertNight = "DesertNight";

// This build has one variant of each scene, so the two kinds of name are the same.
inline std::string ToBuildSceneName(std::string baseName) { return baseName; }
inline std::string ToBaseSceneName(std::string buildName) { return buildName; }
} // namespace SceneNames

namespace DrivePoint {
struct DriverPointComponents {
    int TotalDistance = 0;
    int TotalOvertake = 0;
    int MaxCombo = 0;
    int ReverseDirTime = 0;
    int MultiplayerRaceWins = 0;
    int MoneyEarned = 0;
    int GoldEarned = 0;
    int CarrierLevel = 0;
    int Total = 0;
};

DriverPointComponents CalculateDriverPoint(float totalDistance, int totalOvertake, int maxCombo, float reverseDirTime,
                                           int multiplayerRaceWin, int moneyEarned, int goldEarned, int carrierLevel);
int TotalDistancePoint(float kilometres);
int TotalOvertakePoint(int overtakes);
int MaxComboPoint(int combo);
int ReverseDirTimePoint(float seconds);
int MultiplayerRaceWinPoint(int wins);
int MoneyEarnedPoint(int cash);
int GoldEarnedPoint(int gold);
int CarrierLevelPoint(int level);
} // namespace DrivePoint

} // namespace vx::Config::GameUtils
