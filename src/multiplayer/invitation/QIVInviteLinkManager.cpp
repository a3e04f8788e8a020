/*
 * Keeps the pairs of the last link that could be parsed, and turns a room id among them into a
 * request for a race. The launch address is only stored when the manager is made. Later links go
 * through OnDeepLinkActivated, which stores the pairs, starts the race if it may, and then fires
 * OnInviteLinkReceived.
 */
#include "multiplayer/invitation/QIVInviteLinkManager.h"

#include "engine/Engine.h"
#include "engine/storage/Settings.h"
#include "engine/web/Url.h"
#include "foundation/config/GameUtils.h"
#include "multiplayer/MultiplayerManager.h"
#include "platform/links/LinkInbox.h"
#include "player/GameScenario.h"

namespace vx {

// The local type gives this event an instance of its own, apart from other events without
// arguments.
Event<>& QIVInviteLinkManager::OnLoadInvitationRace() {
    struct Request : Event<> {};
    return QIVSingletone<Request>::Instance();
}

void QIVInviteLinkManager::OnCreate() {
    Owner().KeepAcrossScenes();
    LinkInbox::OnLink().Subscribe(this, [this](const std::string& url) { OnDeepLinkActivated(url, true); });
    HandleDeepLink(Engine::LaunchAddress());
}

bool QIVInviteLinkManager::HandleDeepLink(std::string_view url) {
    const std::optional<InviteLinkParameters> parameters = InviteLinkParameters::Parse(url);
    if (parameters) {
        // An address without pairs also replaces the stored ones, although the result is then
        // false.
        mInviteLinks = *parameters;
    }
    return parameters && !parameters->IsEmpty();
}

std::string QIVInviteLinkManager::InviteLink(const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::string link = Settings::Text("online.invite_address");
    char separator = '?';
    for (const auto& [key, value] : parameters) {
        // The exchange yields '?' once and '&' from then on, so a=1 and b=2 append "?a=1&b=2".
        link += std::exchange(separator, '&') + Url::Encode(key) + '=' + Url::Encode(value);
    }
    return link;
}

void QIVInviteLinkManager::OnNativeDeepLinkReceived(std::string_view url) {
    OnDeepLinkActivated(url, CanLoadInvitationRaceImmediately());
}

bool QIVInviteLinkManager::CanLoadInvitationRaceImmediately() {
    return Scenes::ActiveName() != Config::GameUtils::SceneNames::Entrence;
}

void QIVInviteLinkManager::OnDeepLinkActivated(std::string_view url, bool mayLoad) {
    if (!HandleDeepLink(url)) {
        return;
    }
    if (mayLoad) {
        LoadInvitationRaceIfNeeded();
    }
    OnInviteLinkReceived.Fire();
}

void QIVInviteLinkManager::LoadInvitationRaceIfNeeded() const {
    const std::string room = GetInviteLinkParameter(InviteLinkParameters::RoomId);
    if (room.empty()) {
        return;
    }
    // The relay seats nobody twice, so the friend's room could never be joined from inside another.
    if (!MultiplayerManager::IsDestroyed()) {
        MultiplayerManager::Instance().AbandonRoom();
    }
    // Both fields are set before the event fires, so that its subscribers find them filled in.
    GameScenario::Instance().MultiplayerInvitation = true;
    GameScenario::Instance().InviteLinkVariant = room;
    OnLoadInvitationRace().Fire();
}

} // namespace vx
