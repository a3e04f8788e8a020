// The addresses that the game may open or ask, from the settings. All are empty by default.
// The ad units' ids and the remote configuration's address are settings too, read where they are used.
#pragma once

#include "engine/storage/Settings.h"
#include "foundation/Singletons.h"

namespace vx {

class QIVStringKeys final : public QIVSingleManager<QIVStringKeys> {
public:
    std::string CheckInternetConnectionLink = Settings::Text("links.connectivity");
    std::string SecondConnectionLink = Settings::Text("links.connectivity_retry");
    std::string ServerTimeLink = Settings::Text("links.server_time");
    std::string PrivacyPolicyLink = Settings::Text("links.privacy_policy");
    std::string VortaxaAndroidLink = Settings::Text("links.store_page");
    std::string QIVGamesPageLinkAndroid = Settings::Text("links.maker_page");
    /// The other game that the exit dialog recommends, and its picture.
    std::string TarnwickAndroidLink = Settings::Text("links.promoted_game");
    std::string ExitGameTWQTextureLink = Settings::Text("links.promoted_picture");

    void OnCreate() override { Owner().KeepAcrossScenes(); }
};

} // namespace vx
