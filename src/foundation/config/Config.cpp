/*
 * Answers questions about the current run: the shape of the screen, the variant of an online race,
 * whether the active scene is a garage, the driver score and the numbers of the layers. The
 * variant is one packed word that the setters store and the getters take apart. Scene and layer
 * numbers are looked up by name and then kept: a scene's once it is seen active, the layers' all
 * together on the first request. The score functions hold no state.
 */
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "foundation/Saturate.h"
#include "foundation/config/CollisionInfo.h"
#include "foundation/config/Game.h"
#include "foundation/config/GameUtils.h"
#include "foundation/config/Layers.h"
#include "foundation/config/Multiplayer.h"

namespace vx::Config {

// False in portrait, where the width is the shorter side. 2340 by 1080 passes, since 2340 is more
// than 2160.
bool Game::IsIphoneX() { return Screen::Width() > 2 * Screen::Height(); }

namespace Game::Multiplayer {

namespace {
PerRun<uint32_t> gGameVariant;
} // namespace

uint32_t GameVariant() { return gGameVariant; }
void SetGameVariatRaw(uint32_t variant) { gGameVariant = variant; }

// For eTWO and 3 laps the word is 0x30102: 2 in the low byte, version 1 in the next and 3 from bit
// 16 up.
void SetGameVariant(EMapType mapType, uint32_t lapCount) { gGameVariant = PackGameVariant(mapType, lapCount); }

EMapType GetMapTypeFromVariant() {
    const auto type = EMapType(GameVariant() & 0xFF);
    // A raw variant can hold any low byte, so one that is no known type, such as 0 or 3, counts as
    // eONE.
    return type == EMapType::eTWO || type == EMapType::eTHREE ? type : EMapType::eONE;
}

uint32_t GetLapCountFromVariant() { return GameVariant() >> GameVariantLapShift & 0xF; }

} // namespace Game::Multiplayer

namespace GameUtils {

namespace {

PerRun<int> gEntrenceSceneIndex{-1};
PerRun<int> gMenuSceneIndex{-1};

int CachedSceneIndex(PerRun<int>& cache, std::string_view name) {
    // An index can be learned only while its scene is the active one. Until then the cache stays
    // at -1 and each call tries again.
    if (cache < 0 && Scenes::ActiveName() == name) {
        cache = Scenes::ActiveIndex();
    }
    return cache;
}

} // namespace

int EntrenceSceneIndex() { return CachedSceneIndex(gEntrenceSceneIndex, SceneNames::Entrence); }
int MenuSceneIndex() { return CachedSceneIndex(gMenuSceneIndex, SceneNames::Menu); }

bool IsGarageScene() {
    const int active = Scenes::ActiveIndex();
    // The test for a negative index must stay: an active index of -1 would otherwise equal a scene
    // index not yet learned, also -1, and pass for a garage.
    return active >= 0 && (active == 0 || active == EntrenceSceneIndex() || active == MenuSceneIndex() ||
                           active == ScreenShotModeSceneIndex);
}

namespace DrivePoint {

int TotalDistancePoint(float kilometres) { return SaturateToInt(std::ceil(kilometres)); }
int TotalOvertakePoint(int overtakes) { return overtakes; }
int MaxComboPoint(int combo) { return SaturateToInt(100 * float(combo)); }
// Rounds up, so 250 seconds give 2.5 and then 3 points.
int ReverseDirTimePoint(float seconds) { return SaturateToInt(std::ceil(0.01f * seconds)); }
int MultiplayerRaceWinPoint(int wins) { return SaturateToInt(5 * float(wins)); }
int MoneyEarnedPoint(int cash) { return SaturateToInt(std::ceil(0.01f * float(cash))); }
int GoldEarnedPoint(int gold) { return SaturateToInt(50 * float(gold)); }
int CarrierLevelPoint(int level) { return SaturateToInt(200 * float(level)); }

DriverPointComponents CalculateDriverPoint(float totalDistance, int totalOvertake, int maxCombo, float reverseDirTime,
                                           int multiplayerRaceWin, int moneyEarned, int goldEarned, int carrierLevel) {
    DriverPointComponents points{.TotalDistance = TotalDistancePoint(totalDistance),
                                 .TotalOvertake = TotalOvertakePoint(totalOvertake),
                                 .MaxCombo = MaxComboPoint(maxCombo),
                                 .ReverseDirTime = ReverseDirTimePoint(reverseDirTime),
                                 .MultiplayerRaceWins = MultiplayerRaceWinPoint(multiplayerRaceWin),
                                 .MoneyEarned = MoneyEarnedPoint(moneyEarned),
                                 .GoldEarned = GoldEarnedPoint(goldEarned),
                                 .CarrierLevel = CarrierLevelPoint(carrierLevel)};
    // The cast of the first term makes the whole sum a double, so large components cannot overflow
    // int before SaturateToInt gets the result.
    points.Total =
        SaturateToInt(double(points.TotalDistance) + points.TotalOvertake + points.MaxCombo + points.ReverseDirTime +
                      points.MultiplayerRaceWins + points.MoneyEarned + points.GoldEarned + points.CarrierLevel);
    return points;
}

} // namespace DrivePoint
} // namespace GameUtils

namespace Layers {

namespace {

struct Numbers {
    // Needs the full qualification: plain Layers would name the enclosing namespace here.
    int Road = vx::Layers::ByName("Road");
    int RoadBarrier = vx::Layers::ByName("RoadBarrier");
    int Tunnel = vx::Layers::ByName("Tunnel");
    int AIVehicle = vx::Layers::ByName("AIVehicle");
    int PlayerVehicle = vx::Layers::ByName("PlayerVehicle");
    int OpponentVehicle = vx::Layers::ByName("OpponentVehicle");
    int OvertakeCollider = vx::Layers::ByName("OvertakeCollider");
};

const Numbers& Known() {
    // Built on the first call and not at program start; later calls only read it.
    static const Numbers numbers;
    return numbers;
}

} // namespace

int RoadLayer() { return Known().Road; }
int RoadBarrierLayer() { return Known().RoadBarrier; }
int TunnelLayer() { return Known().Tunnel; }
int AIVehicleLayer() { return Known().AIVehicle; }
int PlayerVehicleLayer() { return Known().PlayerVehicle; }
int OpponentVehicleLayer() { return Known().OpponentVehicle; }
int OvertakeColliderLayer() { return Known().OvertakeCollider; }

} // namespace Layers
} // namespace vx::Config
