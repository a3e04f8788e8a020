#include "content/scenes/RaceScenes.h"

#include "content/scenes/RaceWorld.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/GameUtils.h"

namespace vx {

void AddRaceScenes() {
    using namespace Config::GameUtils::SceneNames;
    AddRaceWorldTemplates();
    for (const char* name : {City, Highway, Desert, CityNight, HighwayNight, DesertNight}) {
        Scenes::Add(name, [name] { BuildRaceWorld(name); });
    }
}

} // namespace vx
