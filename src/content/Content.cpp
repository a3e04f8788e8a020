/*
 * Connects the parts of the game to the engine and sets off its first scene. Install needs a
 * running engine and must come before Start, which loads by name a scene that Install has
 * registered.
 */
#include "content/Content.h"

#include "content/scenes/EntryScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/RaceScenes.h"
#include "content/screens/platform/PlatformScreens.h"
#include "content/vehicles/CarTemplates.h"
#include "engine/scene/Scenes.h"
#include "game/GameLoader.h"
#include "game/entry/Entrence.h"
#include "localisation/PlayerTexts.h"
#include "multiplayer/invitation/QIVInviteLinkManager.h"
#include "player/GameSave.h"
#include "services/games/AchievementTable.h"

namespace vx::Content {

namespace {

// The game compares scene indices: the entry scene is 0, the menu 1, and the races follow.
void AddScenes() {
    Scenes::Add("Entrence", BuildEntryScene);

    Scenes::Add("Menu", BuildMenuScene);

    AddRaceScenes();
}

} // namespace

void Install() {
    CheckAchievementIds();
    screens::AddPlatformScreens();
    // The loader is looked up when an invitation calls for a race, not at installation.
    QIVInviteLinkManager::OnLoadInvitationRace().Subscribe([] { GameLoader::Instance().LoadInvitationRace({}); });
    InstallPlayerTexts();
    AddScenes();
    AddCarTemplates();
}

SaveCheck SaveMarks() { return GameSave::Check(); }

void Start() {
    // Runs ahead of the request for the scene, as its preparation.
    Entrence::BeforeSceneLoadMethod();
    Scenes::Load("Entrence");
}

} // namespace vx::Content
